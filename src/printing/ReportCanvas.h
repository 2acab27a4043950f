#pragma once

#include "printing/ReportFont.h"

#include <QString>

#include <vector>

namespace kovrin {

// The drawing surface of every report. Positions are in inches from the top-left corner of the
// sheet; the y of a text is its baseline. Print runs draw through these operations only and do
// not know whether the pages are recorded, printed, written to PDF or HTML.
//
// This class keeps what every canvas shares (current line, saved positions and fonts, the
// alignment rules, the page sequence); a concrete canvas implements the few primitives below.
// Page 1 opens with the first drawing operation (or NewPage); Finish closes the last page.
class ReportCanvas
{
public:
    virtual ~ReportCanvas();

    ReportCanvas(const ReportCanvas &) = delete;
    ReportCanvas &operator=(const ReportCanvas &) = delete;

    // Fonts. The size is in points.
    void SetFont(const QString &name, double size, bool bold = false, bool italic = false);
    void SetFont(const ReportFont &font);
    void SetFontSize(double size);
    const ReportFont &Font() const { return m_font; }
    void PushFont();
    void PopFont(); // without a saved font it keeps the current one

    // Texts. PrintXY prints left-aligned at (x, y) and makes y the current line; PrintLeft,
    // PrintRight and PrintCenter print on the current line with x as the text's left end, right
    // end or centre.
    void PrintXY(double x, double y, const QString &text);
    void PrintLeft(const QString &text, double x);
    void PrintRight(const QString &text, double x);
    void PrintCenter(const QString &text, double x);
    // Prints `text` at the size at which it fits `width` (FitFontSize) on the current line. The
    // size stays set afterwards, as the layouts expect.
    void PrintFitted(const QString &text, double x, double width, TextAlign align = TextAlign::Left);

    // The current position. Only its y (the current line) matters to the texts, as every text
    // names its own x.
    void GotoXY(double x, double y);
    double CurrentX() const { return m_x; }
    double CurrentLine() const { return m_y; }
    void PushPos();
    void PopPos(); // without a saved position it keeps the current one

    // Line printing: PrintLine prints left-aligned on the current line and moves the current
    // line down by the line height. The height is the one set, or else the font's own: a sixtieth
    // of an inch per point (Arial 9 pt: 0.15 inch).
    void SetLineHeight(double inches) { m_lineHeight = inches; }
    void ResetLineHeight() { m_lineHeight = 0.0; }
    double LineHeight() const;
    void PrintLine(const QString &text, double x);
    void NewLine();

    // Figures. Widths are in inches; a rounded rectangle's radius too. The colour of a bar is
    // 0xRRGGBB; GreyLevel gives the grey of a level from 0 (black) to 1 (white).
    void Line(double x1, double y1, double x2, double y2, double width = kDefaultLineWidth);
    void Rectangle(double x1, double y1, double x2, double y2, double width = kDefaultLineWidth);
    void RoundRect(double x1, double y1, double x2, double y2, double radius, double width = kDefaultLineWidth);
    void FillRect(double x1, double y1, double x2, double y2, unsigned rgb = 0x000000);
    static unsigned GreyLevel(double level);

    // Pages. NewPage ends the current page (opening it first when nothing was drawn yet, so an
    // empty page is kept) and starts the next one.
    void NewPage();
    // Opens the current page when nothing has been drawn on it yet (a blank page is kept).
    void OpenPage();
    void Finish();
    int PageNumber() const { return m_page; }

    static constexpr double kDefaultLineWidth = 0.01;

protected:
    ReportCanvas() = default;

    // The primitives of a concrete canvas, always called inside an open page.
    virtual void beginPage(int pageNumber) = 0;
    virtual void endPage() = 0;
    virtual void drawText(double x, double baselineY, TextAlign align, const QString &text, const ReportFont &font) = 0;
    virtual void drawLine(double x1, double y1, double x2, double y2, double width) = 0;
    // A box outline; radius 0 gives square corners.
    virtual void drawRect(double x1, double y1, double x2, double y2, double width, double radius) = 0;
    virtual void fillRect(double x1, double y1, double x2, double y2, unsigned rgb) = 0;

private:
    struct Position
    {
        double x;
        double y;
    };

    void printAligned(const QString &text, double x, TextAlign align);

    ReportFont m_font;
    std::vector<ReportFont> m_fonts;
    std::vector<Position> m_positions;
    double m_x = 0.0;
    double m_y = 0.0;
    double m_lineHeight = 0.0;
    int m_page = 0;
    bool m_pageOpen = false;
};

} // namespace kovrin
