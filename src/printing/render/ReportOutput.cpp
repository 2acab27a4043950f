/*
 * Sends a recorded report or a snapshot to a PDF, a page image, a web page or a printer. Each
 * output wraps a canvas around its target and hands it to a drawing callback, which replays the
 * recording or snapshot onto it. The file writers only save or commit after drawing returns, so an
 * exception thrown while drawing leaves no file. NewPdf keeps the document and canvas together for
 * callers that draw first and save later, saving only as a new file.
 */
#include "printing/render/ReportOutput.h"

#include "printing/RecipientCopies.h"
#include "printing/ReportRecording.h"
#include "printing/render/HtmlCanvas.h"
#include "printing/render/PainterCanvas.h"
#include "printing/render/PdfCanvas.h"
#include "printing/render/PdfDocument.h"

#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>

#include <algorithm>
#include <cmath>
#include <functional>

namespace kovrin {

namespace {

// Writes the PDF that `draw` draws (it finishes the canvas) to `fileName`, whole or not at all:
// a failure on the way leaves no file behind.
void writePdf(const QString &fileName, const QString &title, const std::function<void(ReportCanvas &)> &draw)
{
    // The document is declared before the canvas that references it, so it outlives the canvas; if
    // draw throws, Save is skipped and the document is freed unwritten.
    PdfDocument document(fileName);
    document.SetInfo(title, QStringLiteral("Kovrin 2022"));
    PdfCanvas canvas(document);
    draw(canvas);
    document.Save();
}

// Writes the web page that `draw` draws to `fileName`, whole or not at all.
void writeHtml(const QString &fileName, const QString &title, const std::function<void(ReportCanvas &)> &draw)
{
    // QSaveFile writes to a temporary file and commit moves it into place; if draw throws, the
    // destructor discards it.
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw ERecordingException::CannotWriteOutput(fileName, file.errorString());
    HtmlCanvas canvas(file, title);
    draw(canvas);
    // The document's end is written before the commit so the committed file is complete.
    canvas.EndDocument();
    if (!file.commit())
        throw ERecordingException::CannotWriteOutput(fileName, file.errorString());
}

// A PDF document with its canvas, saved only as a new file.
class NewPdf final : public ReportDocument
{
public:
    // Members are initialised in declaration order, so m_document exists before m_canvas takes a
    // reference to it; swapping the two declarations below would hand the canvas an unbuilt
    // document.
    NewPdf(const QString &fileName, const QString &title)
        : m_document(fileName)
        , m_canvas(m_document)
    {
        m_document.SetInfo(title, QStringLiteral("Kovrin 2022"));
    }
    ReportCanvas &Canvas() override { return m_canvas; }
    void Save() override { m_document.SaveAsNew(); }

private:
    PdfDocument m_document;
    PdfCanvas m_canvas;
};

} // namespace

std::unique_ptr<ReportDocument> ReportOutput::CreateNewPdf(const QString &fileName, const QString &title)
{
    return std::make_unique<NewPdf>(fileName, title);
}

void ReportOutput::WritePdf(const ReportRecording &recording, const QString &fileName, const QString &title)
{
    writePdf(fileName, title, [&recording](ReportCanvas &canvas) { recording.ReplayAll(canvas); });
}

void ReportOutput::WriteSnapshotPdf(const QString &snapshot, const QString &fileName, const QString &title)
{
    writePdf(fileName, title, [&snapshot](ReportCanvas &canvas) { ReportRecording::ReplaySnapshot(snapshot, canvas); });
}

QImage ReportOutput::RenderPageImage(const ReportRecording &recording, int page, double dpi,
                                     const std::function<void(ReportCanvas &)> &overlay)
{
    // At 96 dpi the sheet is 816 by 1056 pixels.
    const QSize size(static_cast<int>(std::lround(8.5 * dpi)), static_cast<int>(std::lround(11.0 * dpi)));
    QImage image(size, QImage::Format_RGB32);
    // 96 dpi is 96 / 0.0254 ≈ 3779.5 dots per metre, rounded to 3780.
    const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
    image.setDotsPerMeterX(dotsPerMeter);
    image.setDotsPerMeterY(dotsPerMeter);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    PainterCanvas canvas(painter, dpi, dpi);
    recording.Replay(page, canvas);
    if (overlay)
        overlay(canvas);
    // The overlay is drawn into the same canvas after the page, so it lands on top, and Finish
    // comes after both.
    canvas.Finish();
    return image;
}

void ReportOutput::WriteHtml(const ReportRecording &recording, const QString &fileName, const QString &title)
{
    writeHtml(fileName, title, [&recording](ReportCanvas &canvas) { recording.ReplayAll(canvas); });
}

void ReportOutput::WriteSnapshotHtml(const QString &snapshot, const QString &fileName, const QString &title)
{
    writeHtml(fileName, title,
              [&snapshot](ReportCanvas &canvas) { ReportRecording::ReplaySnapshot(snapshot, canvas); });
}

void ReportOutput::PrintRecording(const ReportRecording &recording, QPrinter &printer, int copies,
                                  const std::function<void(QPrinter &)> &beforePrint)
{
    // CUPS and the PDF engine fall back to A4 unless the size is given; positions count from
    // the sheet's corner, not from the printable area.
    printer.setPageSize(QPageSize(QPageSize::Letter));
    // These defaults are set before beforePrint so a saved setup can override them; the copy count
    // is reset to 1 so that afterwards it holds only what beforePrint chose.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    printer.setCopyCount(1);
    if (beforePrint)
        beforePrint(printer);
    // The largest of the requested count, the setup's count and 1 wins: copies 0 with a setup of 3
    // gives 3.
    copies = std::max({copies, printer.copyCount(), 1});

    // When the printer cannot make copies itself it is asked for one and the pages are sent once
    // per copy: 3 copies gives three runs.
    const bool printerCopies = copies == 1 || printer.supportsMultipleCopies();
    printer.setCopyCount(printerCopies ? copies : 1);
    const int runs = printerCopies ? 1 : copies;

    QPainter painter;
    if (!painter.begin(&printer))
        throw ERecordingException(QStringLiteral("The report cannot be printed on \"%1\".").arg(printer.printerName()));
    const double dpi = printer.resolution();
    // The canvas calls printer.newPage() whenever it starts a new sheet.
    PainterCanvas canvas(painter, dpi, dpi, [&printer] { printer.newPage(); });
    for (int run = 0; run < runs; ++run) {
        for (int page = 1; page <= recording.PageCount(); ++page) {
            // The first sheet is already open once painter.begin succeeds; every later page,
            // including the first page of each further run, needs a new one.
            if (run > 0 || page > 1)
                canvas.NewPage();
            recording.Replay(page, canvas);
        }
    }
    canvas.Finish();
    // Ending the painter finishes the job and sends it.
    painter.end();
}

} // namespace kovrin
