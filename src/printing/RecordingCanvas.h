#pragma once

#include "printing/ReportCanvas.h"

namespace kovrin {

class ReportRecording;

// A canvas that records every drawing into a ReportRecording (not owned), exactly as asked:
// texts keep their x, baseline and alignment and are never measured.
class RecordingCanvas final : public ReportCanvas
{
public:
    explicit RecordingCanvas(ReportRecording &recording);

protected:
    void beginPage(int pageNumber) override;
    void endPage() override;
    void drawText(double x, double baselineY, TextAlign align, const QString &text, const ReportFont &font) override;
    void drawLine(double x1, double y1, double x2, double y2, double width) override;
    void drawRect(double x1, double y1, double x2, double y2, double width, double radius) override;
    void fillRect(double x1, double y1, double x2, double y2, unsigned rgb) override;

private:
    ReportRecording &m_recording;
};

} // namespace kovrin
