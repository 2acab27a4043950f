#pragma once

#include "printing/ReportCanvas.h"

#include <QByteArray>

#include <hpdf.h>

#include <optional>

namespace kovrin {

class PdfDocument;

// A canvas that writes Letter pages into a PDF document (libharu). Inches become points from the
// sheet's top-left corner; texts are set in the document's embedded fonts and measured with the
// same fonts' widths, so a right-aligned amount ends exactly at its x. Consecutive texts share one
// text object, consecutive lines and boxes of one width one path, and a font, colour or width is
// set only when it changes, which keeps pages small.
//
// Texts go through libharu's text operators (they choose the fonts' resources and the glyphs a
// subset keeps). Lines, boxes and bars are written into the page's content stream by the canvas
// itself: libharu's path operators clear a 512-byte buffer byte by byte on every call and print
// numbers through float arithmetic ("262.79999"), which made them the largest cost of a form page;
// ours print points to a thousandth, shortest form.
class PdfCanvas final : public ReportCanvas
{
public:
    explicit PdfCanvas(PdfDocument &document);

    // How wide `text` is in `font`, in inches, as the PDF sets it.
    double TextWidth(const QString &text, const ReportFont &font);

    // The Windows-1252 bytes of `text`, as the fonts are encoded; a character the encoding
    // cannot carry throws ERecordingException naming it.
    static QByteArray EncodeText(const QString &text);

    static constexpr double kPageWidth = 612.0;  // points: 8.5 inches
    static constexpr double kPageHeight = 792.0; // points: 11 inches

protected:
    void beginPage(int pageNumber) override;
    void endPage() override;
    void drawText(double x, double baselineY, TextAlign align, const QString &text, const ReportFont &font) override;
    void drawLine(double x1, double y1, double x2, double y2, double width) override;
    void drawRect(double x1, double y1, double x2, double y2, double width, double radius) override;
    void fillRect(double x1, double y1, double x2, double y2, unsigned rgb) override;

private:
    void writeContent();
    void endPath();
    void beginText();
    void endText();
    void useFont(const ReportFont &font);
    void useFill(unsigned rgb);
    void useStroke(double width);
    void appendPoint(double x, double y);
    static double points(double inches) { return inches * 72.0; }
    static double fromTop(double inches) { return kPageHeight - inches * 72.0; }

    PdfDocument &m_document;
    HPDF_Page m_page = nullptr;
    bool m_inText = false;
    // Path and colour operators not yet in the page's content stream, and whether the open path
    // still waits for its stroke.
    QByteArray m_content;
    bool m_pathOpen = false;
    // What the page has set, so that it is set again only when it changes.
    std::optional<ReportFont> m_font;
    HPDF_Font m_pdfFont = nullptr;
    unsigned m_fill = 0x000000;
    double m_lineWidth = -1.0;
};

} // namespace kovrin
