#pragma once

#include "printing/ReportCanvas.h"

#include <QFont>
#include <QFontMetricsF>

#include <functional>
#include <optional>

class QPainter;

namespace kovrin {

// A canvas that draws on a QPainter (printer, PDF writer, page image). Inches become device
// pixels at the given resolution; texts are measured with the device's own font metrics, so a
// right-aligned or centred text lands where it would on paper.
class PainterCanvas final : public ReportCanvas
{
public:
    // `painter` is active on a device of `dpiX` by `dpiY` pixels per inch whose origin is the
    // sheet's top-left corner. `newPage` turns the device to a fresh page (a printer's or PDF
    // writer's newPage); without it every page is drawn over the first.
    PainterCanvas(QPainter &painter, double dpiX, double dpiY, std::function<void()> newPage = {});

    // The Qt face for a report font on `device`: the names the layouts use map to the faces
    // fontconfig substitutes, and hinting is off so widths scale exactly with the size.
    static QFont QtFont(const ReportFont &font);

protected:
    void beginPage(int pageNumber) override;
    void endPage() override;
    void drawText(double x, double baselineY, TextAlign align, const QString &text, const ReportFont &font) override;
    void drawLine(double x1, double y1, double x2, double y2, double width) override;
    void drawRect(double x1, double y1, double x2, double y2, double width, double radius) override;
    void fillRect(double x1, double y1, double x2, double y2, unsigned rgb) override;

private:
    void useFont(const ReportFont &font);
    double px(double inches) const { return inches * m_dpiX; }
    double py(double inches) const { return inches * m_dpiY; }

    QPainter &m_painter;
    double m_dpiX;
    double m_dpiY;
    std::function<void()> m_newPage;
    // The last font used, kept with its metrics: a page sets few fonts and many texts.
    std::optional<ReportFont> m_lastFont;
    QFont m_qfont;
    std::optional<QFontMetricsF> m_metrics;
};

} // namespace kovrin
