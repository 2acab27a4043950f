/*
 * Writes report pages into a PDF, using libharu through PdfDocument. Texts go through libharu's
 * text calls. Lines, boxes and bars are raw content-stream operators gathered in a byte buffer.
 * The buffer is flushed into the page's stream before a text object begins and when the page ends,
 * so both kinds of output keep drawing order. The canvas remembers the font, size, fill colour,
 * line width and any open text object or stroke path, and writes an operator only when one
 * changes. beginPage resets this memory to a fresh page's state.
 */
#include "printing/render/PdfCanvas.h"

#include "payers/AnsiText.h"
#include "printing/ReportRecording.h"
#include "printing/render/PdfDocument.h"

#include <hpdf_pages.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace kovrin {

namespace {

// A quarter circle drawn as one Bézier curve: the control points lie this far along the tangents.
constexpr double kArcHandle = 0.5522847498;

// A number of points as a content stream takes it: to a thousandth, without trailing zeros.
void appendReal(QByteArray &out, double value)
{
    // 12.34567 gives "12.346 ", 2.5 gives "2.5 " and 3 gives "3 "; a value rounding to minus zero
    // is written as "0".
    char buffer[32];
    const double rounded = std::round(value * 1000.0) / 1000.0;
    char *end =
        std::to_chars(buffer, buffer + sizeof buffer, rounded == 0.0 ? 0.0 : rounded, std::chars_format::fixed, 3).ptr;
    // Fixed notation with three decimals always has a dot, so trimming stops there at the latest:
    // "0.000" becomes "0".
    while (end[-1] == '0')
        --end;
    if (end[-1] == '.')
        --end;
    out.append(buffer, end - buffer);
    out.append(' ');
}

} // namespace

PdfCanvas::PdfCanvas(PdfDocument &document)
    : m_document(document)
{}

PdfCanvas::EncodedText PdfCanvas::Encode(const QString &text, const ReportFont &font)
{
    QByteArray bytes;
    // One byte per UTF-16 unit is the size when every character fits.
    bytes.reserve(text.size());
    // The first character that does not fit sends the whole text as UTF-8 in the Unicode font.
    for (const QChar c : text) {
        // NUL would end the text early; a surrogate or anything else beyond Windows-1252 needs
        // the Unicode font.
        if (c.unicode() == 0 || c.isSurrogate() || !IsAnsiStorable(c.unicode()))
            return EncodedText{text.toUtf8(), m_document.UnicodeFont(font, text)};
        bytes.append(static_cast<char>(AnsiByteOf(c.unicode())));
    }
    return EncodedText{bytes, m_document.Font(font)};
}

void PdfCanvas::beginPage(int)
{
    m_page = m_document.AddPage(kPageWidth, kPageHeight);
    // A new page starts from the default graphics state.
    m_inText = false;
    m_content.clear();
    m_pathOpen = false;
    m_font = nullptr;
    m_fontSize = 0.0;
    m_fill = 0x000000;
    m_lineWidth = -1.0;
}

void PdfCanvas::endPage()
{
    // The text object is closed and the path stroked before the buffer is flushed, so the page's
    // content ends complete.
    EndText();
    EndPath();
    WriteContent();
    m_document.Check();
}

void PdfCanvas::WriteContent()
{
    if (m_content.isEmpty())
        return;
    // Bytes go straight into the page's content stream after what libharu has written, which keeps
    // the buffered operators in order with its text.
    const auto stream = static_cast<HPDF_PageAttr>(m_page->attr)->stream;
    HPDF_Stream_Write(stream, reinterpret_cast<const HPDF_BYTE *>(m_content.constData()),
                      static_cast<HPDF_UINT>(m_content.size()));
    m_content.clear();
}

void PdfCanvas::EndPath()
{
    if (m_pathOpen) {
        // One "S" strokes every segment added since the last one, so a run of lines of one width
        // is a single stroke.
        m_content.append("S\n");
        m_pathOpen = false;
    }
}

void PdfCanvas::BeginText()
{
    if (!m_inText) {
        // A pending path is stroked and flushed before libharu writes the text object's start, so
        // earlier drawing stays before the text.
        EndPath();
        WriteContent();
        HPDF_Page_BeginText(m_page);
        m_inText = true;
    }
}

void PdfCanvas::EndText()
{
    if (m_inText) {
        HPDF_Page_EndText(m_page);
        m_inText = false;
    }
}

void PdfCanvas::UseFont(HPDF_Font font, double size)
{
    if (font == m_font && size == m_fontSize)
        return;
    // The font is set inside the text object the coming text uses.
    BeginText();
    HPDF_Page_SetFontAndSize(m_page, font, static_cast<HPDF_REAL>(size));
    m_font = font;
    m_fontSize = size;
}

// Outside a text object only: texts and bars set their colour before they begin.
void PdfCanvas::UseFill(unsigned rgb)
{
    // 0x336699 writes "0.2 0.4 0.6 rg".
    if (rgb == m_fill)
        return;
    EndText();
    // A colour operator may not come between path building and painting, so an open path is
    // stroked first.
    EndPath();
    for (const int shift : {16, 8, 0})
        appendReal(m_content, static_cast<double>((rgb >> shift) & 0xFF) / 255.0);
    m_content.append("rg\n");
    m_fill = rgb;
}

// Ends a text object; a new width ends the path drawn so far.
void PdfCanvas::UseStroke(double width)
{
    // Buffered path operators must land after the text object's end when flushed. With the same
    // width, the open path keeps growing.
    EndText();
    if (width == m_lineWidth)
        return;
    EndPath();
    appendReal(m_content, Points(width));
    m_content.append("w\n");
    m_lineWidth = width;
}

void PdfCanvas::AppendPoint(double x, double y)
{
    appendReal(m_content, Points(x));
    appendReal(m_content, FromTop(y));
}

void PdfCanvas::drawText(double x, double baselineY, TextAlign align, const QString &text, const ReportFont &font)
{
    // An empty text opens no text object and sets no font.
    if (text.isEmpty())
        return;
    const EncodedText encoded = Encode(text, font);
    // Texts are black; the colour is set first because setting it closes any text object.
    UseFill(0x000000);
    UseFont(encoded.font, font.size);
    double left = Points(x);
    if (align != TextAlign::Left) {
        const HPDF_TextWidth width =
            HPDF_Font_TextWidth(encoded.font, reinterpret_cast<const HPDF_BYTE *>(encoded.bytes.constData()),
                                static_cast<HPDF_UINT>(encoded.bytes.size()));
        // Glyph widths are in thousandths of the font size.
        const double advance = width.width * font.size / 1000.0;
        // An advance of 500 thousandths at 10 points is 5 points: right alignment moves the start
        // 5 points left, centring 2.5.
        left -= align == TextAlign::Right ? advance : advance / 2.0;
    }
    BeginText();
    // Encode never passes a NUL byte, so the NUL-terminated string is the whole text.
    HPDF_Page_TextOut(m_page, static_cast<HPDF_REAL>(left), static_cast<HPDF_REAL>(FromTop(baselineY)),
                      encoded.bytes.constData());
}

void PdfCanvas::drawLine(double x1, double y1, double x2, double y2, double width)
{
    UseStroke(width);
    AppendPoint(x1, y1);
    m_content.append("m ");
    AppendPoint(x2, y2);
    m_content.append("l\n");
    // The line stays in the open path and is stroked later, with others of its width.
    m_pathOpen = true;
}

void PdfCanvas::drawRect(double x1, double y1, double x2, double y2, double width, double radius)
{
    UseStroke(width);
    const double left = Points(std::min(x1, x2));
    const double right = Points(std::max(x1, x2));
    const double bottom = FromTop(std::max(y1, y2));
    const double top = FromTop(std::min(y1, y2));
    // The radius is capped at half the width and half the height: a box 0.5 inch high with radius
    // 0.5 gets 0.25.
    const double r = std::min({Points(radius), (right - left) / 2.0, (top - bottom) / 2.0});
    m_pathOpen = true;
    // A zero radius, or a box with no width or height, gives a plain rectangle.
    if (r <= 0.0) {
        for (const double v : {left, bottom, right - left, top - bottom})
            appendReal(m_content, v);
        m_content.append("re\n");
        return;
    }
    // Control points placed 0.5523 of the radius along the tangents make each corner close to a
    // quarter circle.
    const double k = kArcHandle * r;
    const auto op = [this](std::initializer_list<double> values, const char *name) {
        for (const double v : values)
            appendReal(m_content, v);
        m_content.append(name);
    };
    // Counter-clockwise from the bottom edge, a quarter circle at each corner.
    op({left + r, bottom}, "m ");
    op({right - r, bottom}, "l ");
    op({right - r + k, bottom, right, bottom + r - k, right, bottom + r}, "c ");
    op({right, top - r}, "l ");
    op({right, top - r + k, right - r + k, top, right - r, top}, "c ");
    op({left + r, top}, "l ");
    op({left + r - k, top, left, top - r + k, left, top - r}, "c ");
    op({left, bottom + r}, "l ");
    // "h" closes the outline back to its start; the stroke comes when the path ends.
    op({left, bottom + r - k, left + r - k, bottom, left + r, bottom}, "c h\n");
}

void PdfCanvas::fillRect(double x1, double y1, double x2, double y2, unsigned rgb)
{
    // A bar is painted at once with "re f", so it may not join an open path or a text object.
    EndText();
    EndPath();
    UseFill(rgb);
    const double left = Points(std::min(x1, x2));
    // The larger y is the lower edge; width and height come from abs, whichever corner is given
    // first.
    const double bottom = FromTop(std::max(y1, y2));
    for (const double v : {left, bottom, std::abs(Points(x2 - x1)), std::abs(Points(y2 - y1))})
        appendReal(m_content, v);
    m_content.append("re f\n");
}

} // namespace kovrin
