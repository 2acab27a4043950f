// The outputs of a recording, checked the way a user would look at them: the PDF with
// poppler-utils (pages, sheet size, where each text landed), page images by their pixels, the
// web page by what it holds, and a printer job by its pages.
#include "printing/render/ReportOutput.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"

#include <QFile>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace kovrin {
namespace {

constexpr double kInch = 72.0;      // points
constexpr double kTolerance = 0.01; // inch

// Page 1: texts with each alignment in Courier New 12, a line and a grey bar; page 2: one text.
void drawSample(ReportRecording &recording)
{
    RecordingCanvas canvas(recording);
    canvas.SetFont(QStringLiteral("Courier New"), 12.0);
    canvas.PrintXY(4.0, 1.33, QStringLiteral("EEEE"));
    canvas.GotoXY(0.0, 2.0);
    canvas.PrintRight(QStringLiteral("RIGHTEDGE"), 7.5);
    canvas.GotoXY(0.0, 3.0);
    canvas.PrintCenter(QStringLiteral("MIDDLE"), 4.25);
    canvas.PrintXY(1.0, 4.0, QStringLiteral("MMMMMMMMMM"));
    canvas.SetFont(QStringLiteral("Arial"), 9.0, true);
    canvas.PrintXY(1.0, 4.5, QStringLiteral("ArialBold"));
    canvas.Line(1.0, 5.0, 7.0, 5.0, 0.03);
    canvas.FillRect(1.0, 6.0, 7.0, 6.5, ReportCanvas::GreyLevel(0.5));
    canvas.Rectangle(1.0, 7.0, 3.0, 8.0, 0.02);
    canvas.NewPage();
    canvas.PrintXY(1.0, 1.0, QStringLiteral("SECOND"));
    canvas.Finish();
    recording.Finish();
}

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pdfInfo(const QString &pdf, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

struct Box
{
    double xMin, yMin, xMax, yMax; // points
};

// Every word of page 1 with its box, as pdftotext reads the PDF.
std::map<QString, Box> wordBoxes(const QString &pdf, int page)
{
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                              QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::map<QString, Box> boxes;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        boxes[m.captured(5)] =
            Box{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()};
    }
    return boxes;
}

bool dark(const QImage &image, int x, int y)
{
    return qGray(image.pixel(x, y)) < 128;
}

TEST(ReportOutputTest, PdfHasLetterPagesAndTextsWhereTheyWereDrawn)
{
    QTemporaryDir dir;
    ReportRecording recording;
    drawSample(recording);
    const QString pdf = dir.filePath(QStringLiteral("report.pdf"));
    ReportOutput::WritePdf(recording, pdf, QStringLiteral("Form 1099-NEC"));

    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    EXPECT_TRUE(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792 pts")));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Form 1099-NEC"));
    // Fonts are embedded: every line of pdffonts after the header says "yes" under "emb".
    const QStringList fonts =
        run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts)
        EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << font.toStdString();

    const auto boxes = wordBoxes(pdf, 1);
    const double tolerance = kTolerance * kInch;
    ASSERT_EQ(boxes.count(QStringLiteral("EEEE")), 1u);
    EXPECT_NEAR(boxes.at(QStringLiteral("EEEE")).xMin, 4.0 * kInch, tolerance);
    ASSERT_EQ(boxes.count(QStringLiteral("RIGHTEDGE")), 1u);
    EXPECT_NEAR(boxes.at(QStringLiteral("RIGHTEDGE")).xMax, 7.5 * kInch, tolerance);
    ASSERT_EQ(boxes.count(QStringLiteral("MIDDLE")), 1u);
    const Box middle = boxes.at(QStringLiteral("MIDDLE"));
    EXPECT_NEAR((middle.xMin + middle.xMax) / 2.0, 4.25 * kInch, tolerance);
    // Courier New at 12 points sets ten characters to the inch.
    const Box tenChars = boxes.at(QStringLiteral("MMMMMMMMMM"));
    EXPECT_NEAR(tenChars.xMax - tenChars.xMin, 1.0 * kInch, tolerance);
    // Each baseline lies inside its text's box, below its middle.
    for (const auto &[text, baseline] : std::map<QString, double>{{QStringLiteral("EEEE"), 1.33},
                                                                  {QStringLiteral("RIGHTEDGE"), 2.0},
                                                                  {QStringLiteral("MIDDLE"), 3.0},
                                                                  {QStringLiteral("ArialBold"), 4.5}}) {
        SCOPED_TRACE(text.toStdString());
        const Box box = boxes.at(text);
        EXPECT_LT((box.yMin + box.yMax) / 2.0, baseline * kInch);
        EXPECT_GT(box.yMax, baseline * kInch);
    }
    EXPECT_EQ(wordBoxes(pdf, 2).count(QStringLiteral("SECOND")), 1u);

    // On the printed sheet (rasterised at 600 dpi) the foot of "EEEE" stands on its baseline.
    // Only the area around it is rasterised: x from 3.9 to 4.4 inches, y from 1.1 to 1.5 inches.
    const QString prefix = dir.filePath(QStringLiteral("sheet"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray"), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-x"), QStringLiteral("2340"),
         QStringLiteral("-y"), QStringLiteral("660"), QStringLiteral("-W"), QStringLiteral("300"), QStringLiteral("-H"),
         QStringLiteral("240"), QStringLiteral("-singlefile"), pdf, prefix});
    const QImage sheet(prefix + QStringLiteral(".pgm"));
    ASSERT_EQ(sheet.size(), QSize(300, 240));
    int lowestDark = -1;
    int leftmostDark = sheet.width();
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            if (dark(sheet, x, y)) {
                lowestDark = y;
                leftmostDark = std::min(leftmostDark, x);
            }
        }
    }
    ASSERT_GE(lowestDark, 0);
    EXPECT_NEAR((660 + lowestDark + 1) / 600.0, 1.33, kTolerance);
    // The E's stem starts a little right of x, by the letter's side bearing.
    EXPECT_NEAR((2340 + leftmostDark) / 600.0, 4.0 + 0.05, 0.05);
}

TEST(ReportOutputTest, PageImageShowsLinesBarsAndBoxesOnWhite)
{
    ReportRecording recording;
    drawSample(recording);
    const QImage image = ReportOutput::RenderPageImage(recording, 1, 100.0);
    ASSERT_EQ(image.size(), QSize(850, 1100));
    // The 0.03-inch line at y = 5 inches from x = 1 to 7 inches.
    EXPECT_TRUE(dark(image, 400, 500));
    EXPECT_TRUE(dark(image, 101, 500));
    EXPECT_FALSE(dark(image, 97, 500));
    EXPECT_FALSE(dark(image, 703, 500));
    EXPECT_FALSE(dark(image, 400, 503));
    EXPECT_FALSE(dark(image, 400, 497));
    // The bar is mid grey, the paper white, the box outline black and its inside white.
    EXPECT_NEAR(qGray(image.pixel(400, 625)), 128, 2);
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    EXPECT_TRUE(dark(image, 200, 700));
    EXPECT_EQ(image.pixel(200, 750), qRgb(255, 255, 255));
    // Page 2 holds only its text.
    const QImage second = ReportOutput::RenderPageImage(recording, 2, 100.0);
    EXPECT_EQ(second.pixel(400, 500), qRgb(255, 255, 255));
}

TEST(ReportOutputTest, HtmlHoldsEveryPageAsALetterSheetWithItsTextsAtTheirBaselines)
{
    QTemporaryDir dir;
    ReportRecording recording;
    drawSample(recording);
    const QString fileName = dir.filePath(QStringLiteral("report.html"));
    ReportOutput::WriteHtml(recording, fileName, QStringLiteral("Form 1099-NEC & more"));
    QFile file(fileName);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());

    EXPECT_EQ(html.count(QStringLiteral("<div class=\"page\"")), 2);
    EXPECT_EQ(html.count(QStringLiteral("width=\"8.5in\" height=\"11in\"")), 2);
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Form 1099-NEC &amp; more</title>")));
    // In points: (4, 1.33) inches is (288, 95.76), 7.5 inches is 540.
    EXPECT_TRUE(html.contains(QStringLiteral("<text x=\"288\" y=\"95.76\" font-family=\"'Courier New', "
                                             "'Liberation Mono', monospace\" font-size=\"12\" "
                                             "text-anchor=\"start\" xml:space=\"preserve\">EEEE</text>")));
    EXPECT_TRUE(html.contains(QStringLiteral("<text x=\"540\" y=\"144\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("text-anchor=\"end\" xml:space=\"preserve\">RIGHTEDGE</text>")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("font-weight=\"bold\" text-anchor=\"start\" xml:space=\"preserve\">ArialBold")));
    EXPECT_TRUE(html.contains(QStringLiteral("<line x1=\"72\" y1=\"360\" x2=\"504\" y2=\"360\" stroke=\"#000000\" "
                                             "stroke-width=\"2.16\"/>")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("<rect x=\"72\" y=\"432\" width=\"432\" height=\"36\" fill=\"#808080\"/>")));
    EXPECT_TRUE(html.trimmed().endsWith(QStringLiteral("</html>")));
}

TEST(ReportOutputTest, PrinterGetsLetterPagesAndEveryCopy)
{
    QTemporaryDir dir;
    ReportRecording recording;
    drawSample(recording);
    for (int copies : {1, 3}) {
        SCOPED_TRACE(copies);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.filePath(QStringLiteral("printed%1.pdf").arg(copies));
        printer.setOutputFileName(pdf);
        const bool printerCopies = printer.supportsMultipleCopies();
        ReportOutput::PrintRecording(recording, printer, copies);
        const int expectedPages = printerCopies ? 2 : 2 * copies;
        EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QString::number(expectedPages));
        EXPECT_TRUE(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792 pts")));
        // The copies repeat the whole report, page 1 first each time.
        EXPECT_EQ(wordBoxes(pdf, expectedPages).count(QStringLiteral("SECOND")), 1u);
        const auto boxes = wordBoxes(pdf, 1);
        ASSERT_EQ(boxes.count(QStringLiteral("EEEE")), 1u);
        EXPECT_NEAR(boxes.at(QStringLiteral("EEEE")).xMin, 4.0 * kInch, kTolerance * kInch);
    }
}

} // namespace
} // namespace kovrin
