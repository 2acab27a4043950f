// The recording format on disk: what a file holds, reading it back, random access to pages,
// snapshots, and the refusal of files that are not whole recordings of ours.
#include "printing/ReportRecording.h"
#include "printing/RecordingCanvas.h"

#include "support/TestFiles.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <ostream>

namespace kovrin {

using test::ReadWholeFile;
using test::WriteWholeFile;

// Declared here so that RecordedItem values print readably in this file's failures; the definition
// is in ReportCanvasTest.cpp, in the same namespace.
void PrintTo(const RecordedItem &item, std::ostream *out);

namespace {

// Two pages using every kind of item, with texts that need escaping.
void drawSample(ReportCanvas &canvas)
{
    canvas.SetFont(QStringLiteral("Courier New"), 12.0);
    canvas.PrintXY(4.0, 1.33, QStringLiteral("O'Brien & Sons"));
    canvas.SetFont(QStringLiteral("Arial"), 9.5, true, false);
    // PrintRight reuses the line of the PrintXY above, y 1.33. Its text holds a tab, a backslash,
    // a newline and a non-ASCII letter, all of which the file must escape or encode.
    canvas.PrintRight(QStringLiteral("tab\there\\ line\nend é"), 8.0);
    canvas.Line(0.5, 0.75, 8.0, 0.75, 0.02);
    canvas.NewPage();
    canvas.SetFont(QStringLiteral("Times New Roman"), 10.0, true, true);
    canvas.GotoXY(0.0, 10.5);
    canvas.PrintCenter(QStringLiteral("Page 2"), 4.25);
    // RoundRect takes the radius before the width, while the B line stores the width first and
    // then the radius.
    canvas.RoundRect(0.5, 1.0, 8.0, 3.0, 0.125, 0.01);
    // A width of 0 is kept as given, so a zero-width box must survive the round trip.
    canvas.Rectangle(1.0, 1.5, 2.0, 2.0, 0.0);
    canvas.FillRect(0.5, 4.0, 8.0, 4.25, ReportCanvas::GreyLevel(0.75));
    // Only the canvas is finished here. Each test finishes the recording itself before reading the
    // whole file.
    canvas.Finish();
}

const QByteArray kSampleFile = "KOVRIN-REPORT\t1\n"
                               "P\t1\n"
                               "T\tCourier New\t12\tN\t4\t1.33\tL\tO'Brien & Sons\n"
                               "T\tArial\t9.5\tB\t8\t1.33\tR\ttab\\there\\\\ line\\nend \xC3\xA9\n"
                               "L\t0.5\t0.75\t8\t0.75\t0.02\n"
                               "P\t2\n"
                               "T\tTimes New Roman\t10\tBI\t4.25\t10.5\tC\tPage 2\n"
                               "B\t0.5\t1\t8\t3\t0.01\t0.125\n"
                               "B\t1\t1.5\t2\t2\t0\t0\n"
                               "F\t0.5\t4\t8\t4.25\tbfbfbf\n"
                               "E\t2\n";

TEST(ReportRecordingTest, FileHoldsOneLinePerItemInTheDocumentedFormat)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("Kovrin.RPT"));
    // After the recording's Finish, the file on disk already holds the whole format without any
    // Save call.
    auto recording = ReportRecording::CreateFile(fileName);
    RecordingCanvas canvas(*recording);
    drawSample(canvas);
    recording->Finish();
    EXPECT_EQ(ReadWholeFile(fileName).toStdString(), kSampleFile.toStdString());
    EXPECT_EQ(recording->PageCount(), 2);
}

TEST(ReportRecordingTest, OpenedSavedAndReplayedRecordingsGiveTheSamePages)
{
    QTemporaryDir dir;
    ReportRecording memory;
    {
        // The canvas is scoped so that it is gone before the recording is finished.
        RecordingCanvas canvas(memory);
        drawSample(canvas);
    }
    memory.Finish();

    // Saving the memory recording writes the same bytes as recording into a file.
    const QString snapshot = dir.filePath(QStringLiteral("saved.ndr"));
    // Saving a memory recording must write exactly the bytes a file recording writes.
    memory.Save(snapshot);
    EXPECT_EQ(ReadWholeFile(snapshot).toStdString(), kSampleFile.toStdString());

    auto opened = ReportRecording::Open(snapshot);
    ASSERT_EQ(opened->PageCount(), 2);
    // A file that has its end mark opens as finished.
    EXPECT_TRUE(opened->IsFinished());
    // Random access: the last page first.
    for (int page : {2, 1}) {
        SCOPED_TRACE(page);
        EXPECT_EQ(opened->PageItems(page), memory.PageItems(page));
    }
    // Page 2 holds one text, one rounded box, one plain box and one fill.
    EXPECT_EQ(opened->PageItems(2).size(), 4u);

    // Replaying onto another recorder reproduces every item, page by page.
    ReportRecording copy;
    {
        RecordingCanvas canvas(copy);
        // ReplayAll drives the canvas's drawing calls, so the copy passes through the recorder's
        // rules again and must still save to identical bytes.
        opened->ReplayAll(canvas);
    }
    copy.Finish();
    const QString copyFile = dir.filePath(QStringLiteral("copy.ndr"));
    copy.Save(copyFile);
    EXPECT_EQ(ReadWholeFile(copyFile).toStdString(), kSampleFile.toStdString());

    // Replaying the file in one pass, without opening it first, draws the same.
    ReportRecording streamed;
    {
        RecordingCanvas canvas(streamed);
        // ReplaySnapshot reads the file as it goes instead of opening it through Open.
        ReportRecording::ReplaySnapshot(snapshot, canvas);
    }
    streamed.Finish();
    const QString streamedFile = dir.filePath(QStringLiteral("streamed.ndr"));
    streamed.Save(streamedFile);
    EXPECT_EQ(ReadWholeFile(streamedFile).toStdString(), kSampleFile.toStdString());

    // A snapshot of a snapshot, and an unfinished recording saved with its end mark.
    const QString again = dir.filePath(QStringLiteral("again.ndr"));
    opened->Save(again);
    EXPECT_EQ(ReadWholeFile(again).toStdString(), kSampleFile.toStdString());
    // Saving an opened snapshot over the file it was opened from throws ERecordingException.
    // Saving it under a new name, as just above, copies it byte for byte.
    EXPECT_THROW(opened->Save(snapshot), ERecordingException);

    ReportRecording unfinished;
    RecordingCanvas canvas(unfinished);
    canvas.PrintXY(1.0, 1.0, QStringLiteral("x"));
    const QString partial = dir.filePath(QStringLiteral("partial.ndr"));
    // Save without Finish still writes an end mark, so the file opens with its single page.
    unfinished.Save(partial);
    EXPECT_EQ(ReportRecording::Open(partial)->PageCount(), 1);
}

TEST(ReportRecordingTest, FileRecordingReadsPagesWhileItIsStillRecording)
{
    QTemporaryDir dir;
    auto recording = ReportRecording::CreateFile(dir.filePath(QStringLiteral("Kovrin.RPT")));
    RecordingCanvas canvas(*recording);
    canvas.PrintXY(1.0, 1.0, QStringLiteral("first"));
    canvas.NewPage();
    canvas.PrintXY(1.0, 2.0, QStringLiteral("second"));
    // Pages are counted while recording goes on. Page 2 is counted although nothing has ended it.
    ASSERT_EQ(recording->PageCount(), 2);
    EXPECT_EQ(recording->PageItems(1).at(0).text, QStringLiteral("first"));
    // Recording goes on after a read, at the end of the file.
    canvas.PrintXY(1.0, 3.0, QStringLiteral("third"));
    canvas.Finish();
    recording->Finish();
    const auto page2 = recording->PageItems(2);
    ASSERT_EQ(page2.size(), 2u);
    EXPECT_EQ(page2[1].text, QStringLiteral("third"));
    // Once finished, the recording refuses further items.
    EXPECT_THROW(recording->AddItem(page2[0]), ERecordingException);
}

TEST(ReportRecordingTest, RefusesToRecordWhatItCouldNotReadBack)
{
    ReportRecording recording;
    RecordingCanvas canvas(recording);
    EXPECT_THROW(canvas.PrintXY(1.0, std::nan(""), QStringLiteral("x")), ERecordingException);
    EXPECT_THROW(canvas.Line(0.0, 0.0, 1e6, 0.0), ERecordingException);
    EXPECT_THROW(canvas.Rectangle(0.0, 0.0, 1.0, 1.0, -0.01), ERecordingException);
    // SetFontSize itself accepts 0. The refusal comes only when a text is drawn at that size.
    canvas.SetFontSize(0.0);
    EXPECT_THROW(canvas.PrintXY(1.0, 1.0, QStringLiteral("x")), ERecordingException);
    canvas.SetFont(QStringLiteral("Arial"), 9.0);
    // After the refusals the recording still takes items. The reopened file holds only this one,
    // so none of the refused calls left a partial item behind.
    canvas.PrintXY(1.0, 1.0, QStringLiteral("kept"));
    recording.Finish();
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("report.ndr"));
    recording.Save(fileName);
    const auto opened = ReportRecording::Open(fileName);
    ASSERT_EQ(opened->PageCount(), 1);
    ASSERT_EQ(opened->PageItems(1).size(), 1u);
    EXPECT_EQ(opened->PageItems(1)[0].text, QStringLiteral("kept"));
}

// One damaged file. The test requires its message to contain the file's path and to end with
// message.
struct DamagedCase
{
    const char *name;
    QByteArray content;
    const char *message; // after the file's name
};

std::vector<DamagedCase> damagedCases()
{
    // 5000 bytes from a fixed formula, the same on every run, so a failure repeats exactly.
    QByteArray garbage;
    for (int i = 0; i < 5000; ++i)
        garbage += static_cast<char>((i * 7919 + 13) % 256);
    const QByteArray header = "KOVRIN-REPORT\t1\n";
    return {
        {"empty file", QByteArray(), "\" is not a report snapshot (line 1)."},
        {"foreign file", "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n1 0 obj\n", "\" is not a report snapshot (line 1)."},
        {"binary garbage", garbage, "\" is not a report snapshot (line 1)."},
        {"other version", "KOVRIN-REPORT\t2\nP\t1\nE\t1\n", "\" was made by another version of the program (line 1)."},
        {"only the header, cut", "KOVRIN-REPORT\t1", "\" is damaged at line 2: the file ends before its end mark."},
        {"cut before the end mark", kSampleFile.left(kSampleFile.indexOf("E\t2")),
         "\" is damaged at line 11: the file ends before its end mark."},
        {"cut inside a line", kSampleFile.left(kSampleFile.indexOf("Sons") + 2),
         "\" is damaged at line 3: the file ends in the middle of the line."},
        {"garbage after a valid start", header + "P\t1\n" + garbage, "\" is damaged at line 3: unknown item."},
        {"text with a missing field", header + "P\t1\nT\tArial\t9\tN\t1\t1\tHello\nE\t1\n",
         "\" is damaged at line 3: a text needs 8 fields, this line has 7."},
        {"size not a number", header + "P\t1\nT\tArial\tnine\tN\t1\t1\tL\tHello\nE\t1\n",
         "\" is damaged at line 3: the font size is not a positive number of points."},
        {"position not finite", header + "P\t1\nL\t1\tinf\t2\t2\t0.01\nE\t1\n",
         "\" is damaged at line 3: a coordinate or width is not a number of inches."},
        {"position far off any sheet", header + "P\t1\nT\tArial\t9\tN\t1e300\t1\tL\tHello\nE\t1\n",
         "\" is damaged at line 3: a position is not a number of inches."},
        {"colour with a prefix", header + "P\t1\nF\t1\t1\t2\t2\t0x8080\nE\t1\n",
         "\" is damaged at line 3: the colour is not six hexadecimal digits."},
        {"bad escape", header + "P\t1\nT\tArial\t9\tN\t1\t1\tL\tbad\\q\nE\t1\n",
         "\" is damaged at line 3: the text is not valid."},
        {"invalid UTF-8", header + "P\t1\nT\tArial\t9\tN\t1\t1\tL\t\xFF\xFE\nE\t1\n",
         "\" is damaged at line 3: the text is not valid."},
        {"UTF-8 cut at the end of a text", header + "P\t1\nT\tArial\t9\tN\t1\t1\tL\tCaf\xC3\nE\t1\n",
         "\" is damaged at line 3: the text is not valid."},
        {"a line too long that ends inside a block that was read",
         header + "P\t1\nT\tArial\t9\tN\t1\t1\tL\t" + QByteArray((1 << 20) + 100, 'x') + "\nE\t1\n",
         "\" is damaged at line 3: the line is too long."},
        {"bad colour", header + "P\t1\nF\t1\t1\t2\t2\tgrey\nE\t1\n",
         "\" is damaged at line 3: the colour is not six hexadecimal digits."},
        {"item before the first page", header + "L\t1\t1\t2\t2\t0.01\nE\t0\n",
         "\" is damaged at line 2: an item comes before the first page."},
        {"pages out of order", header + "P\t1\nP\t3\nE\t2\n", "\" is damaged at line 3: page 2 was expected."},
        {"wrong page count", header + "P\t1\nE\t5\n",
         "\" is damaged at line 3: the end mark does not give the number of pages (1)."},
        {"a line too long to be ours", header + "P\t1\n" + QByteArray(3 << 20, 'x'),
         "\" is damaged at line 3: the line is too long."},
        {"more after the end", header + "P\t1\nE\t1\nP\t2\n",
         "\" is damaged at line 4: there is more after the end mark."},
    };
}

// Opening a file and showing each of its pages, and replaying it in one pass, refuse it alike:
// opening finds what is wrong with the file's structure, a page what is wrong with its items.
TEST(ReportRecordingTest, RefusesForeignDamagedAndIncompleteFilesNamingFileAndLine)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("report.ndr"));
    // Each damaged file goes through both ways of reading, and each must throw ERecordingException
    // with the same ending.
    const std::pair<const char *, std::function<void()>> readers[] = {
        {"open and show every page",
         [&fileName] {
             const auto opened = ReportRecording::Open(fileName);
             // Every page is read, because some damage is found only when a page's items are read.
             for (int page = 1; page <= opened->PageCount(); ++page)
                 opened->PageItems(page);
         }},
        {"replay in one pass",
         [&fileName] {
             ReportRecording target;
             RecordingCanvas canvas(target);
             ReportRecording::ReplaySnapshot(fileName, canvas);
         }},
    };
    for (const auto &[how, read] : readers) {
        for (const DamagedCase &c : damagedCases()) {
            SCOPED_TRACE(std::string(how) + ": " + c.name);
            // One file name serves every row, each overwriting the last, so the expected path is
            // the same throughout.
            WriteWholeFile(fileName, c.content);
            try {
                read();
                // Reached only when reading finished without an exception.
                ADD_FAILURE() << "the file was accepted";
            } catch (const ERecordingException &e) {
                // The message must contain the full path as passed, not just the file's name.
                EXPECT_TRUE(e.message().contains(fileName)) << e.what();
                EXPECT_TRUE(e.message().endsWith(QString::fromUtf8(c.message))) << e.what();
            }
        }
    }
}

// A damaged item does not keep the pages before it from being shown: opening finds the pages, and
// only the page holding the damage refuses, naming its line.
TEST(ReportRecordingTest, ADamagedPageIsReportedWhenItIsReached)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("report.ndr"));
    WriteWholeFile(fileName,
                   "KOVRIN-REPORT\t1\nP\t1\nT\tArial\t9\tN\t1\t1\tL\tfine\nP\t2\n"
                   "T\tArial\tnine\tN\t1\t1\tL\tbroken\nE\t2\n");
    // Open succeeds and counts both pages, because the bad size is inside an item and not in the
    // page structure.
    const auto opened = ReportRecording::Open(fileName);
    ASSERT_EQ(opened->PageCount(), 2);
    ASSERT_EQ(opened->PageItems(1).size(), 1u);
    EXPECT_EQ(opened->PageItems(1).front().text, QStringLiteral("fine"));
    try {
        opened->PageItems(2);
        ADD_FAILURE() << "the damaged page was shown";
    } catch (const ERecordingException &e) {
        // The whole message is compared here, showing the full form that the table above matches
        // only by its path and ending.
        EXPECT_EQ(e.message(),
                  QStringLiteral("The report snapshot \"%1\" is damaged at line 5: the font size is not a "
                                 "positive number of points.")
                      .arg(fileName));
    }
}

TEST(ReportRecordingTest, MissingFileAndUnwritableFolderAreClearErrors)
{
    QTemporaryDir dir;
    const QString missing = dir.filePath(QStringLiteral("missing.ndr"));
    try {
        // The message must start with the path followed by "cannot be opened: ". The reason after
        // it is left unchecked.
        ReportRecording::Open(missing);
        ADD_FAILURE() << "a missing file was opened";
    } catch (const ERecordingException &e) {
        EXPECT_TRUE(
            e.message().startsWith(QStringLiteral("The report snapshot \"%1\" cannot be opened: ").arg(missing)))
            << e.what();
    }
    // CreateFile throws at once when the folder does not exist.
    EXPECT_THROW(ReportRecording::CreateFile(dir.filePath(QStringLiteral("no/such/folder/Kovrin.RPT"))),
                 ERecordingException);
}

} // namespace
} // namespace kovrin
