#pragma once

#include "printing/ReportCanvas.h"

#include <QByteArray>

#include <hpdf.h>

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

    static constexpr double kPageWidth = 612.0;  // Points: 8.5 inches
    static constexpr double kPageHeight = 792.0; // Points: 11 inches

protected:
    void beginPage(int pageNumber) override;
    void endPage() override;
    void drawText(double x, double baselineY, TextAlign align, const QString &text, const ReportFont &font) override;
    void drawLine(double x1, double y1, double x2, double y2, double width) override;
    void drawRect(double x1, double y1, double x2, double y2, double width, double radius) override;
    void fillRect(double x1, double y1, double x2, double y2, unsigned rgb) override;

private:
    // A text as the PDF sets it: its bytes and the font object that reads them.
    struct EncodedText
    {
        QByteArray bytes;
        HPDF_Font font;
    };
    // Windows-1252 in the face's plain font when the text fits it (every text of our records
    // does); otherwise UTF-8 in the face's Unicode font, or ERecordingException naming a
    // character the face cannot show.
    EncodedText Encode(const QString &text, const ReportFont &font);

    void WriteContent();
    void EndPath();
    void BeginText();
    void EndText();
    void UseFont(HPDF_Font font, double size);
    void UseFill(unsigned rgb);
    void UseStroke(double width);
    void AppendPoint(double x, double y);
    static double Points(double inches) { return inches * 72.0; }
    static double FromTop(double inches) { return kPageHeight - inches * 72.0; }

    PdfDocument &m_document;
    HPDF_Page m_page = nullptr;
    bool m_inText = false;
    // Path and colour operators not yet in the page's content stream, and whether the open path
    // still waits for its stroke.
    QByteArray m_content;
    bool m_pathOpen = false;
    // What the page has set, so that it is set again only when it changes.
    HPDF_Font m_font = nullptr;
    double m_fontSize = 0.0;
    unsigned m_fill = 0x000000;
    double m_lineWidth = -1.0;
};

} // namespace kovrin
