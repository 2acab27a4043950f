// The printer and the PDF writer are two drawings of one report: the same texts must land at the
// same places on both. The printer here is a real CUPS queue that writes each job as a PDF
// (started for these tests: tests/tools/cups-pdf-queue.sh, tests/CMakeLists.txt); its text comes
// back as glyph drawings, so both sheets are compared as pixels: the ink of each text, row by row.
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"
#include "printing/render/ReportOutput.h"
#include "support/PrintedSheets.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kovrin {
namespace {

using namespace test;

constexpr int kDpi = 300;
constexpr double kTolerance = 0.01; // inch

struct TextRow
{
    const char *font;
    double size;
    bool bold;
    TextAlign align;
    double x;
    double baseline;
    const char *text;
};

// One text a row, far enough apart that each row's ink is that text's alone.
const TextRow kRows[] = {
    {"Courier New", 12, false, TextAlign::Left, 4.0, 1.33, "EEEE"},
    {"Arial", 10, false, TextAlign::Right, 7.5, 2.0, "1,250.50"},
    {"Arial", 7, true, TextAlign::Center, 4.25, 2.7, "Nonemployee Compensation"},
    {"Courier New", 12, false, TextAlign::Right, 6.0, 3.4, "2,500.00"},
    {"Arial", 9, false, TextAlign::Left, 0.5, 4.1, "Coastal Supply LLC, 12 Wharf St, Bath ME 04530"},
};

void drawRows(ReportRecording &recording)
{
    RecordingCanvas canvas(recording);
    for (const TextRow &row : kRows) {
        canvas.SetFont(QString::fromLatin1(row.font), row.size, row.bold);
        canvas.GotoXY(0.0, row.baseline);
        const QString text = QString::fromLatin1(row.text);
        switch (row.align) {
        case TextAlign::Left:
            canvas.PrintLeft(text, row.x);
            break;
        case TextAlign::Right:
            canvas.PrintRight(text, row.x);
            break;
        case TextAlign::Center:
            canvas.PrintCenter(text, row.x);
            break;
        }
    }
    canvas.Finish();
    recording.Finish();
}

TEST(PrinterPdfAgreementTest, PrinterAndPdfPutEveryTextInThePlace)
{
    const QString queue = QStringLiteral(KOVRIN_CUPS_QUEUE);
    const QString output = QStringLiteral(KOVRIN_CUPS_OUTPUT);
    ASSERT_TRUE(QPrinterInfo::printerInfo(queue).printerName() == queue) << "no print queue " << queue.toStdString();
    ClearPrintJobs(output);

    QTemporaryDir dir;
    ReportRecording recording;
    drawRows(recording);
    const QString pdf = dir.filePath(QStringLiteral("written.pdf"));
    ReportOutput::WritePdf(recording, pdf);
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setPrinterName(queue);
        printer.setDocName(QStringLiteral("agreement"));
        ReportOutput::PrintRecording(recording, printer, 1);
    }
    const QString printed = WaitForPrintJob(output);
    ASSERT_FALSE(printed.isEmpty()) << "the print queue wrote no job into " << output.toStdString();

    const QImage written = PdfSheet(pdf, dir.filePath(QStringLiteral("written")), kDpi);
    const QImage paper = PdfSheet(printed, dir.filePath(QStringLiteral("printed")), kDpi);
    ASSERT_EQ(written.size(), QSize(int(8.5 * kDpi), 11 * kDpi));
    ASSERT_EQ(paper.size(), written.size()) << "the printer's sheet is not Letter";
    for (const TextRow &row : kRows) {
        SCOPED_TRACE(row.text);
        const auto fromPdf = InkOfRow(written, row.baseline, kDpi);
        const auto fromPrinter = InkOfRow(paper, row.baseline, kDpi);
        ASSERT_TRUE(fromPdf && fromPrinter);
        EXPECT_NEAR(fromPrinter->left, fromPdf->left, kTolerance);
        EXPECT_NEAR(fromPrinter->right, fromPdf->right, kTolerance);
        EXPECT_NEAR(fromPrinter->bottom, fromPdf->bottom, kTolerance);
    }
}

} // namespace
} // namespace kovrin
