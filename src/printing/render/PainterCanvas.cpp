/*
 * Draws report items with a QPainter, multiplying inches by the horizontal or vertical resolution
 * given. beginPage asks for a new device page, through the callback, for each page after the
 * first. Texts share one cached QFont and its metrics, rebuilt only when the report font changes.
 * A right or centred text is shifted left by its measured advance before it is drawn at its
 * baseline.
 */
#include "printing/render/PainterCanvas.h"

#include <QPaintDevice>
#include <QPainter>
#include <QPen>

namespace kovrin {

PainterCanvas::PainterCanvas(QPainter &painter, double dpiX, double dpiY, std::function<void()> newPage)
    : m_painter(painter)
    , m_dpiX(dpiX)
    , m_dpiY(dpiY)
    , m_newPage(std::move(newPage))
{}

QFont PainterCanvas::QtFont(const ReportFont &font)
{
    // The family list lets Qt fall back to Z003 when Coronet is not installed.
    QFont qfont;
    // Coronet is a script face; where it is missing the URW script face stands in.
    if (font.name.compare(QStringLiteral("Coronet"), Qt::CaseInsensitive) == 0)
        qfont.setFamilies({font.name, QStringLiteral("Z003")});
    else
        qfont.setFamilies({font.name});
    qfont.setPointSizeF(font.size);
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    // Unhinted glyphs keep widths proportional to size, so measured advances match those at other
    // resolutions.
    qfont.setHintingPreference(QFont::PreferNoHinting);
    return qfont;
}

void PainterCanvas::beginPage(int pageNumber)
{
    // The device already shows page 1, so only later pages ask for a fresh one.
    if (pageNumber > 1 && m_newPage)
        m_newPage();
}

void PainterCanvas::endPage() {}

void PainterCanvas::useFont(const ReportFont &font)
{
    // A text in the same report font as the last one reuses the resolved font and its metrics.
    if (m_lastFont && *m_lastFont == font)
        return;
    QFont qfont = QtFont(font);
    // Point sizes are turned into pixels by the device's own resolution, which may be a rounded
    // figure (an image's): scale so that a point is 1/72 of this canvas's inch.
    const int deviceDpi = m_painter.device() ? m_painter.device()->logicalDpiY() : 72;
    if (deviceDpi > 0)
        qfont.setPointSizeF(font.size * m_dpiY / deviceDpi);
    // The font is resolved for this device and measured on it, so the measured widths match what
    // is drawn.
    m_qfont = QFont(qfont, m_painter.device());
    m_metrics.emplace(m_qfont, m_painter.device());
    m_lastFont = font;
}

void PainterCanvas::drawText(double x, double baselineY, TextAlign align, const QString &text, const ReportFont &font)
{
    useFont(font);
    double left = px(x);
    if (align != TextAlign::Left) {
        // A right-aligned text 120 pixels wide at x 600 starts at 480; centred, it starts at 540.
        const double width = m_metrics->horizontalAdvance(text);
        left -= align == TextAlign::Right ? width : width / 2.0;
    }
    m_painter.setFont(m_qfont);
    m_painter.setPen(Qt::black);
    m_painter.drawText(QPointF(left, py(baselineY)), text);
}

void PainterCanvas::drawLine(double x1, double y1, double x2, double y2, double width)
{
    // Flat caps end a line exactly at its end points; in Qt, width 0 gives a one-pixel cosmetic
    // pen.
    m_painter.setPen(QPen(Qt::black, px(width), Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
    m_painter.drawLine(QPointF(px(x1), py(y1)), QPointF(px(x2), py(y2)));
}

void PainterCanvas::drawRect(double x1, double y1, double x2, double y2, double width, double radius)
{
    // Square caps and miter joins keep the outline's corners solid.
    m_painter.setPen(QPen(Qt::black, px(width), Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
    m_painter.setBrush(Qt::NoBrush);
    const QRectF rect = QRectF(QPointF(px(x1), py(y1)), QPointF(px(x2), py(y2))).normalized();
    if (radius > 0.0)
        m_painter.drawRoundedRect(rect, px(radius), py(radius), Qt::AbsoluteSize);
    else
        m_painter.drawRect(rect);
}

void PainterCanvas::fillRect(double x1, double y1, double x2, double y2, unsigned rgb)
{
    const QRectF rect = QRectF(QPointF(px(x1), py(y1)), QPointF(px(x2), py(y2))).normalized();
    // A QRgb-based colour ignores the top byte, so a plain 0xRRGGBB value comes out opaque.
    m_painter.fillRect(rect, QColor::fromRgb(static_cast<QRgb>(rgb)));
}

} // namespace kovrin
