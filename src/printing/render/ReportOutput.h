#pragma once

#include <QImage>
#include <QString>

class QPrinter;

namespace kovrin {

class ReportRecording;

// Where a recorded report goes: a PDF file, an image of one page, a web page or a printer.
// Every output replays the recording page by page, so none holds the whole report in memory.
// Failures throw ERecordingException naming the file.
class ReportOutput
{
public:
    ReportOutput() = delete;

    // A PDF of Letter pages, portrait, without margins, at 1200 dots per inch, fonts embedded.
    static void WritePdf(const ReportRecording &recording, const QString &fileName, const QString &title = {});

    // Page `page` (from 1) as an image of the whole sheet at `dpi`, on white.
    static QImage RenderPageImage(const ReportRecording &recording, int page, double dpi);

    // A web page showing every page of the recording (see HtmlCanvas).
    static void WriteHtml(const ReportRecording &recording, const QString &fileName, const QString &title = {});

    // Prints the recording on `printer` (Letter, portrait, positions from the sheet's corner)
    // as one job. When the printer makes copies itself it is asked for `copies` once; otherwise
    // the recording is sent as many times as copies are wanted.
    static void PrintRecording(const ReportRecording &recording, QPrinter &printer, int copies);
};

} // namespace kovrin
