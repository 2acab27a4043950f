/*
 * Writes a report as one HTML document made of one section per page. The constructor writes the
 * head, whose stylesheet sizes each page div to a Letter sheet. beginPage opens a div holding an
 * SVG whose viewBox is 612 by 792 points. Each draw call appends one SVG element with inches
 * turned into points, and endPage closes the SVG and the div. EndDocument finishes the canvas and
 * closes the body. Every piece goes to the device as soon as it is made, with nothing buffered
 * here.
 */
#include "printing/render/HtmlCanvas.h"

#include <QIODevice>

#include <algorithm>
#include <cmath>

namespace kovrin {

namespace {

// Inches to points, the SVG drawing's unit, written without needless digits.
QString pt(double inches)
{
    // Nine significant digits drop needless ones: 1.5 inches gives "108" and 0.1 inches gives
    // "7.2".
    return QString::number(inches * 72.0, 'g', 9);
}

QString escaped(const QString &text)
{
    // Used for both attribute values and element text, so a quote in a name cannot end an
    // attribute.
    return text.toHtmlEscaped();
}

QString colour(unsigned rgb)
{
    // Only the low 24 bits are kept, padded to six hexadecimal digits: 0xFF00 gives "#00ff00".
    return QStringLiteral("#%1").arg(rgb & 0xFFFFFFu, 6, 16, QLatin1Char('0'));
}

// A hairline (width 0) still shows: a quarter point, about one printer dot.
QString strokeWidth(double width)
{
    // A width of 0.01 inch gives 0.72 points; 0 or 0.002 inch (0.144 points) gives 0.25.
    return QString::number(std::max(width * 72.0, 0.25), 'g', 9);
}

} // namespace

HtmlCanvas::HtmlCanvas(QIODevice &out, const QString &title)
    : m_out(out)
{
    // The page box matches the SVG's size, so a viewBox point is a printed point. In print, each
    // page breaks after itself and @page removes the margins.
    write(QStringLiteral("<!DOCTYPE html>\n<html>\n<head>\n<meta charset=\"utf-8\">\n<title>%1</title>\n<style>\n"
                         "body { background: #808080; margin: 0; padding: 0.25in 0; }\n"
                         ".page { position: relative; width: 8.5in; height: 11in; margin: 0 auto 0.25in auto; "
                         "background: #ffffff; overflow: hidden; }\n"
                         ".page svg { position: absolute; left: 0; top: 0; width: 8.5in; height: 11in; }\n"
                         ".page text { white-space: pre; }\n"
                         "@media print { body { background: none; padding: 0; } "
                         ".page { margin: 0; page-break-after: always; } }\n"
                         "@page { size: 8.5in 11in; margin: 0; }\n"
                         "</style>\n</head>\n<body>\n")
              .arg(escaped(title)));
}

void HtmlCanvas::EndDocument()
{
    // A second call writes nothing, so the closing tags appear only once.
    if (m_ended)
        return;
    // Finish runs before the body closes, so whatever it writes stays inside the body.
    Finish();
    write(QStringLiteral("</body>\n</html>\n"));
    m_ended = true;
}

QString HtmlCanvas::FontFamilies(const QString &name)
{
    // Single quotes are removed rather than escaped, so a name cannot end its quoted CSS string:
    // "O'Brien" becomes 'OBrien'.
    const QString quoted = QLatin1Char('\'') + QString(name).remove(QLatin1Char('\'')) + QLatin1Char('\'');
    if (name.compare(QStringLiteral("Courier New"), Qt::CaseInsensitive) == 0)
        return quoted + QStringLiteral(", 'Liberation Mono', monospace");
    if (name.compare(QStringLiteral("Arial"), Qt::CaseInsensitive) == 0)
        return quoted + QStringLiteral(", 'Liberation Sans', sans-serif");
    if (name.compare(QStringLiteral("Times New Roman"), Qt::CaseInsensitive) == 0)
        return quoted + QStringLiteral(", 'Liberation Serif', serif");
    if (name.compare(QStringLiteral("Coronet"), Qt::CaseInsensitive) == 0)
        return quoted + QStringLiteral(", 'Z003', cursive");
    // Any other name is followed only by the generic sans-serif family.
    return quoted + QStringLiteral(", sans-serif");
}

void HtmlCanvas::beginPage(int pageNumber)
{
    // 612 by 792 is 8.5 by 11 inches at 72 points an inch, the unit pt writes. The id, such as
    // "page3", lets a link reach a page.
    write(QStringLiteral("<div class=\"page\" id=\"page%1\"><svg xmlns=\"http://www.w3.org/2000/svg\" "
                         "viewBox=\"0 0 612 792\" width=\"8.5in\" height=\"11in\">\n")
              .arg(pageNumber));
}

void HtmlCanvas::endPage()
{
    write(QStringLiteral("</svg></div>\n"));
}

void HtmlCanvas::drawText(double x, double baselineY, TextAlign align, const QString &text, const ReportFont &font)
{
    // Left maps to start and Right to end; any other alignment is centred on x.
    const QString anchor = align == TextAlign::Left ? QStringLiteral("start")
        : align == TextAlign::Right                 ? QStringLiteral("end")
                                                    : QStringLiteral("middle");
    QString style;
    if (font.bold)
        style += QStringLiteral(" font-weight=\"bold\"");
    if (font.italic)
        style += QStringLiteral(" font-style=\"italic\"");
    // The font size is already in points, so it is written as given rather than through pt;
    // xml:space keeps runs of spaces.
    write(QStringLiteral("<text x=\"%1\" y=\"%2\" font-family=\"%3\" font-size=\"%4\"%5 text-anchor=\"%6\" "
                         "xml:space=\"preserve\">%7</text>\n")
              .arg(pt(x), pt(baselineY), escaped(FontFamilies(font.name)), QString::number(font.size, 'g', 9), style,
                   anchor, escaped(text)));
}

void HtmlCanvas::drawLine(double x1, double y1, double x2, double y2, double width)
{
    write(QStringLiteral("<line x1=\"%1\" y1=\"%2\" x2=\"%3\" y2=\"%4\" stroke=\"#000000\" stroke-width=\"%5\"/>\n")
              .arg(pt(x1), pt(y1), pt(x2), pt(y2), strokeWidth(width)));
}

void HtmlCanvas::drawRect(double x1, double y1, double x2, double y2, double width, double radius)
{
    QString corners;
    if (radius > 0.0)
        corners = QStringLiteral(" rx=\"%1\" ry=\"%1\"").arg(pt(radius));
    // An SVG rect grows from its top-left corner, so corners come from min and sizes from abs:
    // (2,3)-(1,1) inches becomes x 72, y 72, width 72, height 144.
    write(QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\"%5 fill=\"none\" stroke=\"#000000\" "
                         "stroke-width=\"%6\"/>\n")
              .arg(pt(std::min(x1, x2)), pt(std::min(y1, y2)), pt(std::abs(x2 - x1)), pt(std::abs(y2 - y1)), corners,
                   strokeWidth(width)));
}

void HtmlCanvas::fillRect(double x1, double y1, double x2, double y2, unsigned rgb)
{
    // Without a stroke, the fill covers exactly the rectangle.
    write(QStringLiteral("<rect x=\"%1\" y=\"%2\" width=\"%3\" height=\"%4\" fill=\"%5\"/>\n")
              .arg(pt(std::min(x1, x2)), pt(std::min(y1, y2)), pt(std::abs(x2 - x1)), pt(std::abs(y2 - y1)),
                   colour(rgb)));
}

void HtmlCanvas::write(const QString &text)
{
    // UTF-8 matches the charset the head declares.
    m_out.write(text.toUtf8());
}

} // namespace kovrin
