/*
 * Records each canvas primitive as one RecordedItem in the ReportRecording it was given, unchanged
 * and unmeasured, and adds a page to the recording at each page start.
 */
#include "printing/RecordingCanvas.h"

#include "printing/ReportRecording.h"

namespace kovrin {

RecordingCanvas::RecordingCanvas(ReportRecording &recording)
    : m_recording(recording)
{}

// The page number is not used; each call adds one page.
void RecordingCanvas::beginPage(int)
{
    m_recording.AddPage();
}

// A page's end leaves nothing in the recording.
void RecordingCanvas::endPage() {}

void RecordingCanvas::drawText(double x, double baselineY, TextAlign align, const QString &text, const ReportFont &font)
{
    m_recording.AddItem(RecordedItem::Text(x, baselineY, align, text, font));
}

void RecordingCanvas::drawLine(double x1, double y1, double x2, double y2, double width)
{
    m_recording.AddItem(RecordedItem::Line(x1, y1, x2, y2, width));
}

void RecordingCanvas::drawRect(double x1, double y1, double x2, double y2, double width, double radius)
{
    m_recording.AddItem(RecordedItem::Box(x1, y1, x2, y2, width, radius));
}

void RecordingCanvas::fillRect(double x1, double y1, double x2, double y2, unsigned rgb)
{
    m_recording.AddItem(RecordedItem::Fill(x1, y1, x2, y2, rgb));
}

} // namespace kovrin
