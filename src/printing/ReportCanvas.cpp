/*
 * Implements the state that all canvases share, on top of the primitives a concrete canvas
 * overrides. Fonts and positions are plain fields with save stacks; texts use only the current
 * line's y and name their own x. Every drawing operation calls OpenPage first, so the first one
 * opens page 1 and a derived canvas only sees drawing between beginPage and endPage.
 */
#include "printing/ReportCanvas.h"

#include "helpers/NumberHelpers.h"

#include <algorithm>
#include <cmath>

namespace kovrin {

ReportCanvas::~ReportCanvas() = default;

void ReportCanvas::SetFont(const QString &name, double size, bool bold, bool italic)
{
    m_font = ReportFont{name, size, bold, italic};
}

void ReportCanvas::SetFont(const ReportFont &font)
{
    m_font = font;
}

void ReportCanvas::SetFontSize(double size)
{
    m_font.size = size;
}

void ReportCanvas::PushFont()
{
    m_fonts.push_back(m_font);
}

void ReportCanvas::PopFont()
{
    // An unmatched pop does nothing, so an extra PopFont cannot empty the stack or throw.
    if (m_fonts.empty())
        return;
    m_font = m_fonts.back();
    m_fonts.pop_back();
}

void ReportCanvas::PrintXY(double x, double y, const QString &text)
{
    GotoXY(x, y);
    printAligned(text, x, TextAlign::Left);
}

void ReportCanvas::PrintLeft(const QString &text, double x)
{
    printAligned(text, x, TextAlign::Left);
}

void ReportCanvas::PrintRight(const QString &text, double x)
{
    printAligned(text, x, TextAlign::Right);
}

void ReportCanvas::PrintCenter(const QString &text, double x)
{
    printAligned(text, x, TextAlign::Center);
}

void ReportCanvas::PrintFitted(const QString &text, double x, double width, TextAlign align)
{
    SetFontSize(FitFontSize(text, width));
    printAligned(text, x, align);
}

void ReportCanvas::GotoXY(double x, double y)
{
    m_x = x;
    m_y = y;
}

void ReportCanvas::PushPos()
{
    m_positions.push_back(Position{m_x, m_y});
}

void ReportCanvas::PopPos()
{
    if (m_positions.empty())
        return;
    m_x = m_positions.back().x;
    m_y = m_positions.back().y;
    m_positions.pop_back();
}

double ReportCanvas::LineHeight() const
{
    // A set height of 0 or less means none: 9 pt gives 9 / 60 = 0.15 inch, 12 pt gives 0.2 inch.
    return m_lineHeight > 0.0 ? m_lineHeight : m_font.size / 60.0;
}

void ReportCanvas::PrintLine(const QString &text, double x)
{
    printAligned(text, x, TextAlign::Left);
    NewLine();
}

void ReportCanvas::NewLine()
{
    m_y += LineHeight();
}

void ReportCanvas::Line(double x1, double y1, double x2, double y2, double width)
{
    OpenPage();
    drawLine(x1, y1, x2, y2, width);
}

void ReportCanvas::Rectangle(double x1, double y1, double x2, double y2, double width)
{
    OpenPage();
    drawRect(x1, y1, x2, y2, width, 0.0);
}

void ReportCanvas::RoundRect(double x1, double y1, double x2, double y2, double radius, double width)
{
    OpenPage();
    drawRect(x1, y1, x2, y2, width, radius);
}

void ReportCanvas::FillRect(double x1, double y1, double x2, double y2, unsigned rgb)
{
    OpenPage();
    fillRect(x1, y1, x2, y2, rgb & 0xFFFFFFu);
}

unsigned ReportCanvas::GreyLevel(double level)
{
    // The level is clamped to 0..1 and rounded to one 0..255 channel repeated three times: 0.5
    // gives lround(127.5) = 128, so 0x808080.
    const auto v = static_cast<unsigned>(std::lround(std::clamp(level, 0.0, 1.0) * 255.0));
    return (v << 16) | (v << 8) | v;
}

void ReportCanvas::NewPage()
{
    // Opening first makes endPage always follow a beginPage, even when nothing was drawn on the
    // page being ended.
    OpenPage();
    endPage();
    // The new page stays open, so the next drawing does not call beginPage again.
    ++m_page;
    beginPage(m_page);
}

void ReportCanvas::Finish()
{
    // Only an open page is ended, so calling Finish twice or on an empty canvas calls endPage at
    // most once.
    if (!m_pageOpen)
        return;
    endPage();
    m_pageOpen = false;
}

void ReportCanvas::OpenPage()
{
    // Once open, the page stays open until Finish; NewPage moves to the next page without closing.
    if (m_pageOpen)
        return;
    m_pageOpen = true;
    ++m_page;
    beginPage(m_page);
}

void ReportCanvas::printAligned(const QString &text, double x, TextAlign align)
{
    OpenPage();
    // The text's y is the current line, not the y passed to any earlier call, so GotoXY or PrintXY
    // must set it first.
    drawText(x, m_y, align, text, m_font);
}

} // namespace kovrin
