// The printer and the PDF writer are two drawings of one report: the same texts must land at the
// same places on both. The printer here is a real CUPS queue that writes each job as a PDF
// (started for these tests: tests/tools/cups-pdf-queue.sh, tests/CMakeLists.txt); its text comes
// back as glyph drawings, so both sheets are compared as pixels: the ink of each text, row by row.
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"
#include "printing/render/ReportOutput.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace kovrin {
namespace {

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

// Page 1 of `pdf` as a grey image at kDpi.
QImage sheet(const QString &pdf, const QString &prefix)
{
    QProcess raster;
    raster.start(QStringLiteral("pdftoppm"),
                 {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-gray"), QStringLiteral("-f"),
                  QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-singlefile"), pdf,
                  prefix});
    EXPECT_TRUE(raster.waitForFinished(60000));
    return QImage(prefix + QStringLiteral(".pgm"));
}

// The ink of the row whose baseline is `baseline`, in inches: left, right and lowest point.
struct Ink
{
    double left;
    double right;
    double bottom;
};

std::optional<Ink> inkOfRow(const QImage &image, double baseline)
{
    const int top = int((baseline - 0.25) * kDpi);
    const int bottom = std::min(int((baseline + 0.08) * kDpi), image.height() - 1);
    int left = image.width();
    int right = -1;
    int lowest = -1;
    for (int y = top; y <= bottom; ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qGray(image.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                lowest = y;
            }
        }
    }
    if (right < 0)
        return std::nullopt;
    return Ink{double(left) / kDpi, double(right + 1) / kDpi, double(lowest + 1) / kDpi};
}

// The job CUPS writes into `folder`, once it is there whole.
QString waitForJob(const QString &folder)
{
    const QDeadlineTimer deadline(60000);
    qint64 lastSize = -1;
    while (!deadline.hasExpired()) {
        const QFileInfoList jobs = QDir(folder).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Time);
        if (!jobs.isEmpty()) {
            const qint64 size = jobs.first().size();
            if (size > 0 && size == lastSize)
                return jobs.first().absoluteFilePath();
            lastSize = size;
        }
        QThread::msleep(250);
    }
    return {};
}

TEST(PrinterPdfAgreementTest, PrinterAndPdfPutEveryTextInThePlace)
{
    const QString queue = QStringLiteral(KOVRIN_CUPS_QUEUE);
    const QString output = QStringLiteral(KOVRIN_CUPS_OUTPUT);
    ASSERT_TRUE(QPrinterInfo::printerInfo(queue).printerName() == queue) << "no print queue " << queue.toStdString();
    for (const QFileInfo &old : QDir(output).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
        QFile::remove(old.absoluteFilePath());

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
    const QString printed = waitForJob(output);
    ASSERT_FALSE(printed.isEmpty()) << "the print queue wrote no job into " << output.toStdString();

    const QImage written = sheet(pdf, dir.filePath(QStringLiteral("written")));
    const QImage paper = sheet(printed, dir.filePath(QStringLiteral("printed")));
    ASSERT_EQ(written.size(), QSize(int(8.5 * kDpi), 11 * kDpi));
    ASSERT_EQ(paper.size(), written.size()) << "the printer's sheet is not Letter";
    for (const TextRow &row : kRows) {
        SCOPED_TRACE(row.text);
        const auto fromPdf = inkOfRow(written, row.baseline);
        const auto fromPrinter = inkOfRow(paper, row.baseline);
        ASSERT_TRUE(fromPdf && fromPrinter);
        EXPECT_NEAR(fromPrinter->left, fromPdf->left, kTolerance);
        EXPECT_NEAR(fromPrinter->right, fromPdf->right, kTolerance);
        EXPECT_NEAR(fromPrinter->bottom, fromPdf->bottom, kTolerance);
    }
}

} // namespace
} // namespace kovrin
