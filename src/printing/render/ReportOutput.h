#pragma once

#include <QImage>
#include <QString>

#include <functional>
#include <memory>

class QPrinter;

namespace kovrin {

class ReportCanvas;
class ReportDocument;
class ReportRecording;

// Where a recorded report goes: a PDF file, an image of one page, a web page or a printer.
// Every output replays the recording page by page; a snapshot file is read, checked and drawn in
// one pass. A file is written whole or not at all. Failures throw ERecordingException naming the
// file.
class ReportOutput
{
public:
    ReportOutput() = delete;

    // A PDF of Letter pages, portrait, written with libharu (PdfCanvas): fonts embedded, texts in
    // Windows-1252.
    static void WritePdf(const ReportRecording &recording, const QString &fileName, const QString &title = {});
    static void WriteSnapshotPdf(const QString &snapshot, const QString &fileName, const QString &title = {});
    // A PDF to draw into and then save as a new file: a file named `fileName` that exists by the
    // time it is saved is never replaced (ERecordingException naming it). The recipients' copies
    // are written so.
    static std::unique_ptr<ReportDocument> CreateNewPdf(const QString &fileName, const QString &title);

    // Page `page` (from 1) as an image of the whole sheet at `dpi`, on white; `overlay` draws over
    // it what only the screen shows (the label outlines).
    static QImage RenderPageImage(const ReportRecording &recording, int page, double dpi,
                                  const std::function<void(ReportCanvas &)> &overlay = {});

    // A web page showing every page of the recording (see HtmlCanvas).
    static void WriteHtml(const ReportRecording &recording, const QString &fileName, const QString &title = {});
    static void WriteSnapshotHtml(const QString &snapshot, const QString &fileName, const QString &title = {});

    // Prints the recording on `printer` (Letter, portrait, positions from the sheet's corner)
    // as one job. `beforePrint` may change the job before its first page (the saved printer
    // setup: printer, paper, copies). When the printer makes copies itself it is asked for them
    // once; otherwise the recording is sent as many times as copies are wanted.
    static void PrintRecording(const ReportRecording &recording, QPrinter &printer, int copies,
                               const std::function<void(QPrinter &)> &beforePrint = {});
};

} // namespace kovrin
