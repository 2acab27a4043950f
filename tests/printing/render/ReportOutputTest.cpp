// The outputs of a recording, checked the way a user would look at them: the PDF with
// poppler-utils (pages, sheet size, where each text landed), page images by their pixels, the
// web page by what it holds, and a printer job by its pages.
#include "printing/render/ReportOutput.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportProject.h"
#include "printing/ReportRecording.h"
#include "printing/render/FontFiles.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>

namespace kovrin {
namespace {

// Points to the inch: pdftotext and pdfinfo report PDF places in points, so an inch position is
// multiplied by this, e.g. 4.0 inches becomes 288 points.
constexpr double kInch = 72.0;      // points
// A hundredth of an inch; against pdftotext boxes it is first turned into points, 0.01 × 72 =
// 0.72.
constexpr double kTolerance = 0.01; // inch

// Page 1: texts with each alignment in Courier New 12, a line and a grey bar; page 2: one text.
void drawSample(ReportRecording &recording)
{
    RecordingCanvas canvas(recording);
    canvas.SetFont(QStringLiteral("Courier New"), 12.0);
    // (4.0, 1.33) is the left end and baseline that the PDF test and the rasterised check look
    // for.
    canvas.PrintXY(4.0, 1.33, QStringLiteral("EEEE"));
    // GotoXY sets the baseline, 2 inches, for the aligned print that follows; PrintRight takes its
    // right edge, 7.5 inches, as its own argument.
    canvas.GotoXY(0.0, 2.0);
    canvas.PrintRight(QStringLiteral("RIGHTEDGE"), 7.5);
    canvas.GotoXY(0.0, 3.0);
    canvas.PrintCenter(QStringLiteral("MIDDLE"), 4.25);
    // Ten M's in Courier New 12 should span exactly one inch, which the PDF test measures.
    canvas.PrintXY(1.0, 4.0, QStringLiteral("MMMMMMMMMM"));
    canvas.SetFont(QStringLiteral("Arial"), 9.0, true);
    // Bold Arial gives the HTML test its font-weight attribute and the PDF test a second face
    // whose baseline it checks.
    canvas.PrintXY(1.0, 4.5, QStringLiteral("ArialBold"));
    // The 0.03-inch line at y = 5: the HTML test expects it as 72..504 points with stroke 2.16,
    // and the page image as a three-pixel band at 100 dpi.
    canvas.Line(1.0, 5.0, 7.0, 5.0, 0.03);
    // Grey level 0.5 spans 1..7 by 6..6.5 inches: rows 600..650 at 100 dpi (probed at row 625),
    // and in HTML a rect at y 432, 36 points high, filled #808080.
    canvas.FillRect(1.0, 6.0, 7.0, 6.5, ReportCanvas::GreyLevel(0.5));
    // The outline's top edge lies on row 700 at 100 dpi; row 750 is inside it and must stay white.
    canvas.Rectangle(1.0, 7.0, 3.0, 8.0, 0.02);
    // Page 2 holds only "SECOND"; the tests use it to tell the pages apart and to find where each
    // printed copy ends.
    canvas.NewPage();
    canvas.PrintXY(1.0, 1.0, QStringLiteral("SECOND"));
    // The canvas is finished before the recording, the order every test here keeps.
    canvas.Finish();
    recording.Finish();
}

// Waits up to a minute and reports a non-zero exit with the tool's stderr, but still returns
// whatever stdout the tool gave, so a failed tool makes the callers parse an empty or partial
// text.
QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": " << process.readAllStandardError().toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Reads one "Key: value" line of pdfinfo's output; e.g. "Pages:          2" gives "2". A key that
// is not listed gives an empty string.
QString pdfInfo(const QString &pdf, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1:\\s*(.*)$").arg(key), QRegularExpression::MultilineOption);
    return line.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).trimmed();
}

// A word's box as pdftotext -bbox prints it; y grows down the page, which the baseline checks rely
// on (yMax below the baseline).
struct Box
{
    double xMin, yMin, xMax, yMax; // points
};

// Every word of page 1 with its box, as pdftotext reads the PDF.
std::map<QString, Box> wordBoxes(const QString &pdf, int page)
{
    // -f and -l both set to `page` limit the output to that one page; "-" sends the HTML to
    // stdout.
    const QString html = run(QStringLiteral("pdftotext"),
                             {QStringLiteral("-bbox"), QStringLiteral("-f"), QString::number(page),
                              QStringLiteral("-l"), QString::number(page), pdf, QStringLiteral("-")});
    // Captures the four coordinates and the word's text of each word element.
    const QRegularExpression word(
        QStringLiteral(R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">([^<]*)</word>)re"));
    std::map<QString, Box> boxes;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // A word that occurs twice keeps only its last box, so the tests draw each checked word
        // once.
        boxes[m.captured(5)] =
            Box{m.captured(1).toDouble(), m.captured(2).toDouble(), m.captured(3).toDouble(), m.captured(4).toDouble()};
    }
    return boxes;
}

// Darker than mid grey; ink counts, the 0.5 grey bar (about 128) sits on the edge, which is why
// the image test measures it separately.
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
    // The third argument becomes the document title that pdfinfo reads back.
    ReportOutput::WritePdf(recording, pdf, QStringLiteral("Form 1099-NEC"));

    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("2"));
    // 612 × 792 points is 8.5 × 11 inches at 72 points to the inch, i.e. Letter.
    EXPECT_TRUE(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792 pts")));
    EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Title")), QStringLiteral("Form 1099-NEC"));
    // Fonts are embedded: every line of pdffonts after the header says "yes" under "emb".
    const QStringList fonts =
        run(QStringLiteral("pdffonts"), {pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // The mid(2) above drops pdffonts' heading and its dashed rule; this assert keeps the loop
    // from passing on an empty list.
    ASSERT_FALSE(fonts.isEmpty());
    for (const QString &font : fonts)
        EXPECT_TRUE(font.contains(QStringLiteral(" yes "))) << font.toStdString();

    const auto boxes = wordBoxes(pdf, 1);
    // 0.72 points either way.
    const double tolerance = kTolerance * kInch;
    ASSERT_EQ(boxes.count(QStringLiteral("EEEE")), 1u);
    // Left-aligned: the box starts at x, 288 points.
    EXPECT_NEAR(boxes.at(QStringLiteral("EEEE")).xMin, 4.0 * kInch, tolerance);
    ASSERT_EQ(boxes.count(QStringLiteral("RIGHTEDGE")), 1u);
    // Right-aligned: the box ends at 7.5 × 72 = 540 points.
    EXPECT_NEAR(boxes.at(QStringLiteral("RIGHTEDGE")).xMax, 7.5 * kInch, tolerance);
    ASSERT_EQ(boxes.count(QStringLiteral("MIDDLE")), 1u);
    const Box middle = boxes.at(QStringLiteral("MIDDLE"));
    // Centred: the box's middle is 4.25 × 72 = 306 points.
    EXPECT_NEAR((middle.xMin + middle.xMax) / 2.0, 4.25 * kInch, tolerance);
    // Courier New at 12 points sets ten characters to the inch.
    const Box tenChars = boxes.at(QStringLiteral("MMMMMMMMMM"));
    // 1.0 × 72 = 72 points wide.
    EXPECT_NEAR(tenChars.xMax - tenChars.xMin, 1.0 * kInch, tolerance);
    // Each baseline lies inside its text's box, below its middle.
    for (const auto &[text, baseline] : std::map<QString, double>{{QStringLiteral("EEEE"), 1.33},
                                                                  {QStringLiteral("RIGHTEDGE"), 2.0},
                                                                  {QStringLiteral("MIDDLE"), 3.0},
                                                                  {QStringLiteral("ArialBold"), 4.5}}) {
        SCOPED_TRACE(text.toStdString());
        const Box box = boxes.at(text);
        // e.g. "EEEE" at 1.33 inches: the baseline is 95.76 points, so the box's middle must lie
        // above it and its bottom below it (descent).
        EXPECT_LT((box.yMin + box.yMax) / 2.0, baseline * kInch);
        EXPECT_GT(box.yMax, baseline * kInch);
    }
    // Page 2 must carry its own text, proving NewPage started a second sheet.
    EXPECT_EQ(wordBoxes(pdf, 2).count(QStringLiteral("SECOND")), 1u);

    // On the printed sheet (rasterised at 600 dpi) the foot of "EEEE" stands on its baseline.
    // Only the area around it is rasterised: x from 3.9 to 4.4 inches, y from 1.1 to 1.5 inches.
    const QString prefix = dir.filePath(QStringLiteral("sheet"));
    // The window in pixels at 600 dpi: -x 2340 = 3.9 × 600, -y 660 = 1.1 × 600, -W 300 = 0.5 inch,
    // -H 240 = 0.4 inch; -singlefile writes prefix.pgm without a page suffix.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("600"), QStringLiteral("-gray"), QStringLiteral("-f"),
         QStringLiteral("1"), QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-x"), QStringLiteral("2340"),
         QStringLiteral("-y"), QStringLiteral("660"), QStringLiteral("-W"), QStringLiteral("300"), QStringLiteral("-H"),
         QStringLiteral("240"), QStringLiteral("-singlefile"), pdf, prefix});
    // -gray makes pdftoppm write a PGM file, hence the suffix.
    const QImage sheet(prefix + QStringLiteral(".pgm"));
    ASSERT_EQ(sheet.size(), QSize(300, 240));
    // -1 means no dark pixel found yet; leftmostDark starts past the last column so any dark pixel
    // lowers it.
    int lowestDark = -1;
    int leftmostDark = sheet.width();
    for (int y = 0; y < sheet.height(); ++y) {
        for (int x = 0; x < sheet.width(); ++x) {
            if (dark(sheet, x, y)) {
                // Rows are scanned top to bottom, so the last dark row seen is the lowest.
                lowestDark = y;
                leftmostDark = std::min(leftmostDark, x);
            }
        }
    }
    ASSERT_GE(lowestDark, 0);
    // The lowest dark row's bottom edge is row + 1 below the window's top; e.g. row 137 gives (660
    // + 138) / 600 = 1.33 inches.
    EXPECT_NEAR((660 + lowestDark + 1) / 600.0, 1.33, kTolerance);
    // The E's stem starts a little right of x, by the letter's side bearing.
    EXPECT_NEAR((2340 + leftmostDark) / 600.0, 4.0 + 0.05, 0.05);
}

// The faces a PDF is set in are the files fontconfig gives for the layouts' names, embedded.
TEST(ReportOutputTest, PdfEmbedsTheFacesFontconfigGivesForTheLayoutsFonts)
{
    struct FaceCase
    {
        ReportFont font;
        const char *file;    // the file's name
        const char *pdfName; // as pdffonts lists the embedded face
        // Whether pdffonts must list the face as subset (its "sub" column).
        bool subset;
    };
    // The sans and mono layout names must resolve to TrueType files, Coronet to a Type 1 file
    // embedded whole.
    const FaceCase faces[] = {
        {{QStringLiteral("Arial"), 9, false, false}, "LiberationSans-Regular.ttf", "LiberationSans", true},
        {{QStringLiteral("Arial"), 9, true, false}, "LiberationSans-Bold.ttf", "LiberationSans-Bold", true},
        {{QStringLiteral("Courier New"), 12, false, false}, "LiberationMono-Regular.ttf", "LiberationMono", true},
        {{QStringLiteral("Coronet"), 22, false, false}, "Z003-MediumItalic.t1", "Z003-MediumItalic", false},
    };
    QTemporaryDir dir;
    ReportRecording recording;
    {
        RecordingCanvas canvas(recording);
        // Incremented before each print, so the faces sit on baselines 1.5, 2.0, 2.5 and 3.0
        // inches.
        double y = 1.0;
        for (const FaceCase &face : faces) {
            SCOPED_TRACE(face.file);
            // The lookup is checked before the face is used, so a wrong file fails here rather
            // than only in the PDF.
            EXPECT_EQ(QFileInfo(FindFontFile(face.font).path).fileName(), QString::fromLatin1(face.file));
            canvas.SetFont(face.font);
            canvas.PrintXY(1.0, y += 0.5, QStringLiteral("Lee Park"));
        }
        canvas.Finish();
    }
    recording.Finish();
    const QString pdf = dir.filePath(QStringLiteral("faces.pdf"));
    ReportOutput::WritePdf(recording, pdf);
    const QString fonts = run(QStringLiteral("pdffonts"), {pdf});
    for (const FaceCase &face : faces) {
        SCOPED_TRACE(face.pdfName);
        // name, type, encoding, emb, sub: "HPDFAA+LiberationSans TrueType Custom yes yes ...".
        const QRegularExpression row(
            QStringLiteral(R"(^(HPDF[A-Z]{2}\+)?%1(,\w+)?\s+(TrueType|Type 1)\s+\S+\s+yes\s+(yes|no))")
                .arg(QRegularExpression::escape(QString::fromLatin1(face.pdfName))),
            QRegularExpression::MultilineOption);
        // The pattern allows an optional subset tag ("HPDF", two capitals, "+") and an optional
        // ",Style" suffix, requires the type and "yes" under emb, and captures the sub column as
        // group 4.
        const auto match = row.match(fonts);
        ASSERT_TRUE(match.hasMatch()) << fonts.toStdString();
        // Group 4 is "yes" only for a subset face.
        EXPECT_EQ(match.captured(4) == QStringLiteral("yes"), face.subset);
    }
}

// A right-aligned amount ends exactly at its x and a centred text is centred on it, because
// the widths used to place texts are the embedded fonts' own.
TEST(ReportOutputTest, PdfPlacesAlignedTextsWithItsOwnFontWidths)
{
    QTemporaryDir dir;
    ReportRecording recording;
    {
        RecordingCanvas canvas(recording);
        canvas.SetFont(QStringLiteral("Arial"), 10.0);
        canvas.GotoXY(0.0, 2.0);
        // Its right edge must land on 540 points.
        canvas.PrintRight(QStringLiteral("1,250.50"), 7.5);
        canvas.SetFont(QStringLiteral("Arial"), 7.0, true);
        canvas.GotoXY(0.0, 3.0);
        canvas.PrintCenter(QStringLiteral("Nonemployee"), 4.25);
        canvas.SetFont(QStringLiteral("Courier New"), 12.0);
        canvas.GotoXY(0.0, 4.0);
        canvas.PrintRight(QStringLiteral("2,500.00"), 6.0);
        // Beyond Windows-1252 (a drawing's arrow, a name in a report project): the face's
        // Unicode font, measured the same way.
        canvas.SetFont(QStringLiteral("Arial"), 8.0);
        canvas.GotoXY(0.0, 5.0);
        // ► and ś lie outside Windows-1252, so these go through the face's Unicode font.
        canvas.PrintRight(QStringLiteral("Date►"), 7.0);
        canvas.PrintXY(1.0, 6.0, QStringLiteral("Wiśniewski"));
        canvas.Finish();
    }
    recording.Finish();
    const QString pdf = dir.filePath(QStringLiteral("aligned.pdf"));
    ReportOutput::WritePdf(recording, pdf);
    const auto boxes = wordBoxes(pdf, 1);
    // 0.144 points, five times tighter than kTolerance: only the embedded fonts' own advance
    // widths place texts this closely.
    constexpr double kExact = 0.002 * kInch;
    EXPECT_NEAR(boxes.at(QStringLiteral("1,250.50")).xMax, 7.5 * kInch, kExact);
    const Box centred = boxes.at(QStringLiteral("Nonemployee"));
    EXPECT_NEAR((centred.xMin + centred.xMax) / 2.0, 4.25 * kInch, kExact);
    EXPECT_NEAR(boxes.at(QStringLiteral("2,500.00")).xMax, 6.0 * kInch, kExact);
    EXPECT_NEAR(boxes.at(QStringLiteral("Date►")).xMax, 7.0 * kInch, kExact);
    EXPECT_NEAR(boxes.at(QStringLiteral("Wiśniewski")).xMin, 1.0 * kInch, kExact);
}

// A PDF is written whole or not at all: a text its font cannot show, or a snapshot damaged on
// its second page, leaves no new file and an earlier file as it was.
TEST(ReportOutputTest, PdfThatCannotBeFinishedLeavesNothingBehind)
{
    QTemporaryDir dir;
    const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
    const QString earlier = dir.filePath(QStringLiteral("earlier.pdf"));
    test::WriteWholeFile(earlier, "the earlier report");

    // Holds a text with a character Arial cannot show in a PDF, so writing it fails mid-way.
    ReportRecording chinese;
    {
        RecordingCanvas canvas(chinese);
        canvas.PrintXY(1.0, 1.0, QStringLiteral("Łódź 漢"));
        canvas.Finish();
    }
    chinese.Finish();
    const QString snapshot = dir.filePath(QStringLiteral("damaged.ndr"));
    test::WriteWholeFile(snapshot, "KOVRIN-REPORT\t1\nP\t1\nT\tArial\t9\tN\t1\t1\tL\tfirst page\nP\t2\nT\tArial\n");

    struct Failure
    {
        const char *name;
        std::function<void(const QString &)> write;
        QString message;
    };
    // Each failure pairs a way of writing with the exact message it must raise.
    const Failure failures[] = {
        {"a character the face has no glyph for",
         [&chinese](const QString &pdf) { ReportOutput::WritePdf(chinese, pdf); },
         QStringLiteral("The text \"Łódź 漢\" has the character \"漢\" (U+6F22), which the font \"Arial\" cannot show "
                        "in a PDF.")},
        {"a damaged snapshot", [&snapshot](const QString &pdf) { ReportOutput::WriteSnapshotPdf(snapshot, pdf); },
         QStringLiteral("The report snapshot \"%1\" is damaged at line 5: a text needs 8 fields, this line has 2.")
             .arg(snapshot)},
    };
    for (const Failure &failure : failures) {
        SCOPED_TRACE(failure.name);
        // Each failure is tried on a new path and on one holding an earlier file, since a failed
        // write must leave both as they were.
        for (const QString &target : {fresh, earlier}) {
            try {
                failure.write(target);
                ADD_FAILURE() << "the PDF was written";
            } catch (const ERecordingException &e) {
                EXPECT_EQ(e.message(), failure.message);
            }
        }
        // Checked after both targets so the second attempt cannot leave a file either.
        EXPECT_FALSE(QFileInfo::exists(fresh));
        EXPECT_EQ(test::ReadWholeFile(earlier), QByteArray("the earlier report"));
        // Nor any half-written file beside them.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden),
                  QStringList({QStringLiteral("damaged.ndr"), QStringLiteral("earlier.pdf")}));
    }
}

// A folder that is not there is named in the message.
TEST(ReportOutputTest, PdfIntoAMissingFolderSaysWhere)
{
    // The "gone" folder is never made, so the write must fail; only the message's start, naming
    // the path, is fixed, the reason after the colon is not checked.
    QTemporaryDir dir;
    ReportRecording recording;
    drawSample(recording);
    const QString pdf = dir.filePath(QStringLiteral("gone/report.pdf"));
    try {
        ReportOutput::WritePdf(recording, pdf);
        ADD_FAILURE() << "the PDF was written";
    } catch (const ERecordingException &e) {
        EXPECT_TRUE(e.message().startsWith(QStringLiteral("The report cannot be written to \"%1\": ").arg(pdf)))
            << e.message().toStdString();
    }
}

// A new PDF can be read by others, as any new document; one written over an earlier file keeps
// that file's permissions.
TEST(ReportOutputTest, PdfHasTheModeOfANewFileOrOfTheFileItReplaces)
{
    QTemporaryDir dir;
    ReportRecording recording;
    drawSample(recording);
    const QString fresh = dir.filePath(QStringLiteral("fresh.pdf"));
    const QString shared = dir.filePath(QStringLiteral("shared.pdf"));
    test::WriteWholeFile(shared, "the earlier report");
    // Owner read and write, group read and write, others read: a mode a new file does not get, so
    // keeping it shows it came from the replaced file.
    const auto groupWritable = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
        | QFileDevice::WriteGroup | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(shared, groupWritable));

    ReportOutput::WritePdf(recording, fresh);
    ReportOutput::WritePdf(recording, shared);
    // Drops the ReadUser, WriteUser and ExeUser flags, which describe the running user's access
    // rather than the file's owner, group and other bits.
    const auto mode = [](const QString &file) {
        return QFileInfo(file).permissions() & ~(QFileDevice::ReadUser | QFileDevice::WriteUser | QFileDevice::ExeUser);
    };
    // A new file: owner read and write, group and others read only.
    EXPECT_EQ(mode(fresh),
              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    EXPECT_EQ(mode(shared), groupWritable);
    // Two pages prove the earlier content was really replaced, not merely left with its mode.
    EXPECT_EQ(pdfInfo(shared, QStringLiteral("Pages")), QStringLiteral("2"));
}

// Lines of two widths, texts, bars and boxes interleaved, as a form mixes them; both the PDF (as
// poppler draws it) and the page image must show each where it was drawn, at its width, colour and
// shape.
TEST(ReportOutputTest, PdfAndPageImageDrawEveryFigureWhereItWasDrawn)
{
    ReportRecording recording;
    {
        RecordingCanvas canvas(recording);
        // 0.1 inch thick around y = 1, it covers 0.95..1.05, so 1.07 must be paper.
        canvas.Line(1.0, 1.0, 7.0, 1.0, 0.1);
        canvas.PrintXY(1.0, 1.3, QStringLiteral("between"));
        // 0.02 inch thick, it covers 1.49..1.51; 1.53 is paper here but a 0.1-inch line would
        // reach 1.55 and cover it.
        canvas.Line(1.0, 1.5, 7.0, 1.5, 0.02);
        canvas.Line(1.0, 2.0, 1.0, 4.0, 0.1);
        // 0xD00000 is a strong red; the probe wants red above 180 with green and blue below 60.
        canvas.FillRect(2.0, 2.0, 4.0, 2.5, 0xD00000);
        canvas.Line(5.0, 2.0, 7.0, 2.0, 0.1);
        canvas.Rectangle(2.0, 3.0, 4.0, 4.0, 0.03);
        // Corner radius 0.25 inch, so the square corner point (5, 3) lies outside the rounded
        // outline and must be paper.
        canvas.RoundRect(5.0, 3.0, 7.0, 4.0, 0.25, 0.03);
        canvas.FillRect(1.0, 5.0, 7.0, 5.5, ReportCanvas::GreyLevel(0.5));
        canvas.PrintXY(1.0, 6.0, QStringLiteral("after"));
        canvas.Finish();
    }
    recording.Finish();

    enum class Seen { Ink, Paper, Red, Grey };
    struct Probe
    {
        const char *what;
        double x, y; // inches
        Seen seen;
    };
    const Probe probes[] = {
        {"thick line", 4.0, 1.0, Seen::Ink},
        {"beside the thick line", 4.0, 1.07, Seen::Paper},
        {"thin line after a text", 4.0, 1.5, Seen::Ink},
        {"beside the thin line (where a thick one would reach)", 4.0, 1.53, Seen::Paper},
        {"thick line again", 1.0, 3.0, Seen::Ink},
        {"beside it", 1.07, 3.0, Seen::Paper},
        {"red bar", 3.0, 2.25, Seen::Red},
        {"line after the bar", 6.0, 2.0, Seen::Ink},
        {"box corner", 2.0, 3.0, Seen::Ink},
        {"inside the box", 3.0, 3.5, Seen::Paper},
        {"rounded box's top", 6.0, 3.0, Seen::Ink},
        {"rounded box's side", 5.0, 3.5, Seen::Ink},
        {"rounded box's cut corner", 5.0, 3.0, Seen::Paper},
        {"inside the rounded box", 6.0, 3.5, Seen::Paper},
        {"grey bar", 4.0, 5.25, Seen::Grey},
    };
    // Grey requires red equal to blue, so a tinted pixel fails even when its grey level is in
    // range.
    const auto matches = [](QRgb pixel, Seen seen) {
        switch (seen) {
        case Seen::Ink:
            return qGray(pixel) < 100;
        case Seen::Paper:
            return qGray(pixel) > 240;
        case Seen::Red:
            return qRed(pixel) > 180 && qGreen(pixel) < 60 && qBlue(pixel) < 60;
        case Seen::Grey:
            return qGray(pixel) > 100 && qGray(pixel) < 160 && qRed(pixel) == qBlue(pixel);
        }
        return false;
    };

    // At 100 dpi a Letter sheet is 850 × 1100 pixels, the size both images are checked against.
    constexpr int kDpi = 100;
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("figures.pdf"));
    ReportOutput::WritePdf(recording, pdf);
    const QString prefix = dir.filePath(QStringLiteral("figures"));
    // Without -gray pdftoppm writes a colour PPM, needed for the red probe.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QString::number(kDpi), QStringLiteral("-singlefile"), pdf, prefix});
    // The same probes test poppler's drawing of the PDF and the directly rendered page image.
    const QImage sheets[] = {QImage(prefix + QStringLiteral(".ppm")),
                             ReportOutput::RenderPageImage(recording, 1, kDpi)};
    for (const QImage &sheet : sheets) {
        ASSERT_EQ(sheet.size(), QSize(850, 1100));
        for (const Probe &probe : probes) {
            // Inches times dpi, truncated: e.g. (4.0, 1.07) is pixel (400, 107).
            const QRgb pixel = sheet.pixel(int(probe.x * kDpi), int(probe.y * kDpi));
            EXPECT_TRUE(matches(pixel, probe.seen))
                << (&sheet == &sheets[0] ? "PDF: " : "image: ") << probe.what << " is #" << std::hex << pixel;
        }
    }
    // Only "between" and "after"; no figure may produce text of its own.
    EXPECT_EQ(wordBoxes(pdf, 1).size(), 2u);
}

// Every form the program draws becomes a one-page PDF holding every caption of its drawing
// (the 1096's and 1099-S's arrows included).
TEST(ReportOutputTest, EveryFormOfTheReportProjectBecomesAPdfWithAllItsCaptions)
{
    ReportProject project;
    project.Open(QStringLiteral(KOVRIN_REPORT_PROJECT));
    QTemporaryDir dir;
    // All whitespace is removed on both sides, so a caption's spacing and its line breaks in
    // pdftotext's output do not matter.
    const auto withoutSpaces = [](QString text) { return text.remove(QRegularExpression(QStringLiteral("\\s"))); };
    for (const QString &name : project.ReportNames()) {
        SCOPED_TRACE(name.toStdString());
        // Execute draws the selected report, so each name is selected first.
        project.SelectReport(name);
        ReportRecording recording;
        {
            RecordingCanvas canvas(recording);
            project.Execute(canvas);
            canvas.Finish();
        }
        recording.Finish();
        const QString pdf = dir.filePath(name + QStringLiteral(".pdf"));
        ReportOutput::WritePdf(recording, pdf);
        // Every form fits on one sheet.
        EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QStringLiteral("1"));
        const QString text =
            withoutSpaces(run(QStringLiteral("pdftotext"), {QStringLiteral("-raw"), pdf, QStringLiteral("-")}));
        // Only the report's text elements are captions; lines and boxes have no text to look for.
        for (const RecordedItem &element : project.Report(name).elements) {
            if (element.kind == RecordedItem::Kind::Text)
                EXPECT_TRUE(text.contains(withoutSpaces(element.text))) << element.text.toStdString();
        }
    }
}

// A snapshot drawn in one pass gives the PDF its recording gives.
TEST(ReportOutputTest, SnapshotPdfIsTheRecordingsPdf)
{
    QTemporaryDir dir;
    ReportRecording recording;
    drawSample(recording);
    const QString snapshot = dir.filePath(QStringLiteral("sample.ndr"));
    // The snapshot file is written from the finished recording, then turned into a PDF without it.
    recording.Save(snapshot);
    const QString direct = dir.filePath(QStringLiteral("direct.pdf"));
    const QString streamed = dir.filePath(QStringLiteral("streamed.pdf"));
    ReportOutput::WritePdf(recording, direct);
    ReportOutput::WriteSnapshotPdf(snapshot, streamed);
    EXPECT_EQ(pdfInfo(streamed, QStringLiteral("Pages")), QStringLiteral("2"));
    for (int page : {1, 2}) {
        const auto expected = wordBoxes(direct, page);
        const auto got = wordBoxes(streamed, page);
        ASSERT_EQ(got.size(), expected.size());
        for (const auto &[word, box] : expected) {
            SCOPED_TRACE(word.toStdString());
            ASSERT_EQ(got.count(word), 1u);
            // Exact equality, not a tolerance: both paths must set the words at the same
            // coordinates.
            EXPECT_EQ(got.at(word).xMin, box.xMin);
            EXPECT_EQ(got.at(word).yMax, box.yMax);
        }
    }
}

TEST(ReportOutputTest, PageImageShowsLinesBarsAndBoxesOnWhite)
{
    ReportRecording recording;
    drawSample(recording);
    const QImage image = ReportOutput::RenderPageImage(recording, 1, 100.0);
    ASSERT_EQ(image.size(), QSize(850, 1100));
    // The 0.03-inch line at y = 5 inches from x = 1 to 7 inches.
    EXPECT_TRUE(dark(image, 400, 500));
    // Column 100 is x = 1 inch, so 101 lies on the line and 97 before its start; 703 is past its
    // end at column 700.
    EXPECT_TRUE(dark(image, 101, 500));
    EXPECT_FALSE(dark(image, 97, 500));
    EXPECT_FALSE(dark(image, 703, 500));
    // Three pixels thick around row 500, so rows 497 and 503 stay light.
    EXPECT_FALSE(dark(image, 400, 503));
    EXPECT_FALSE(dark(image, 400, 497));
    // The bar is mid grey, the paper white, the box outline black and its inside white.
    EXPECT_NEAR(qGray(image.pixel(400, 625)), 128, 2);
    EXPECT_EQ(image.pixel(10, 10), qRgb(255, 255, 255));
    // Row 700 is the box's top edge at 7 inches; row 750 is inside it.
    EXPECT_TRUE(dark(image, 200, 700));
    EXPECT_EQ(image.pixel(200, 750), qRgb(255, 255, 255));
    // Page 2 holds only its text.
    const QImage second = ReportOutput::RenderPageImage(recording, 2, 100.0);
    // Where page 1 has its line, page 2 is blank.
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

    // One page element per page of the recording, two here.
    EXPECT_EQ(html.count(QStringLiteral("<div class=\"page\"")), 2);
    EXPECT_EQ(html.count(QStringLiteral("width=\"8.5in\" height=\"11in\"")), 2);
    // The & in the title must be escaped in the HTML.
    EXPECT_TRUE(html.contains(QStringLiteral("<title>Form 1099-NEC &amp; more</title>")));
    // In points: (4, 1.33) inches is (288, 95.76), 7.5 inches is 540.
    EXPECT_TRUE(html.contains(QStringLiteral("<text x=\"288\" y=\"95.76\" font-family=\"'Courier New', "
                                             "'Liberation Mono', monospace\" font-size=\"12\" "
                                             "text-anchor=\"start\" xml:space=\"preserve\">EEEE</text>")));
    // 7.5 × 72 = 540 and 2 × 72 = 144 points.
    EXPECT_TRUE(html.contains(QStringLiteral("<text x=\"540\" y=\"144\"")));
    EXPECT_TRUE(html.contains(QStringLiteral("text-anchor=\"end\" xml:space=\"preserve\">RIGHTEDGE</text>")));
    EXPECT_TRUE(
        html.contains(QStringLiteral("font-weight=\"bold\" text-anchor=\"start\" xml:space=\"preserve\">ArialBold")));
    // 1, 5 and 7 inches are 72, 360 and 504 points; the 0.03-inch stroke is 0.03 × 72 = 2.16.
    EXPECT_TRUE(html.contains(QStringLiteral("<line x1=\"72\" y1=\"360\" x2=\"504\" y2=\"360\" stroke=\"#000000\" "
                                             "stroke-width=\"2.16\"/>")));
    // 6 × 72 = 432 for y and width, 0.5 × 72 = 36 for height; grey 0.5 is #808080.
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
        // PDF output sends the job to a file, so no printer is needed.
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString pdf = dir.filePath(QStringLiteral("printed%1.pdf").arg(copies));
        printer.setOutputFileName(pdf);
        // When the printer makes the copies itself the file holds the report once; otherwise the
        // test expects the pages repeated, two per copy.
        const bool printerCopies = printer.supportsMultipleCopies();
        ReportOutput::PrintRecording(recording, printer, copies);
        const int expectedPages = printerCopies ? 2 : 2 * copies;
        EXPECT_EQ(pdfInfo(pdf, QStringLiteral("Pages")), QString::number(expectedPages));
        EXPECT_TRUE(pdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("612 x 792 pts")));
        // The copies repeat the whole report, page 1 first each time.
        EXPECT_EQ(wordBoxes(pdf, expectedPages).count(QStringLiteral("SECOND")), 1u);
        const auto boxes = wordBoxes(pdf, 1);
        ASSERT_EQ(boxes.count(QStringLiteral("EEEE")), 1u);
        // Page 1 still places "EEEE" at 288 points, as the PDF writer does.
        EXPECT_NEAR(boxes.at(QStringLiteral("EEEE")).xMin, 4.0 * kInch, kTolerance * kInch);
    }
}

} // namespace
} // namespace kovrin
