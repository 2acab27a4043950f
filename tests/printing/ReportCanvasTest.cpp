// The drawing operations as the recorder sees them: positions, fonts and texts exactly as the
// print runs ask for them, by the alignment, baseline and current-line rules.
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <ostream>

namespace kovrin {

// Google Test finds this printer by argument-dependent lookup in the namespace of RecordedItem and
// uses it in failure messages. The tab-separated fields of ToLine are shown with " | " between
// them, so a mismatched item reads as one row.
void PrintTo(const RecordedItem &item, std::ostream *out)
{
    *out << item.ToLine().replace('\t', " | ").toStdString();
}

namespace {

// The base font for every row of RecordsEachOperationByTheCanvasRules, because the test loop sets
// it before each draw. Expected items that give no font mean this one.
const ReportFont kCourier12{QStringLiteral("Courier New"), 12.0, false, false};
const ReportFont kArial9{QStringLiteral("Arial"), 9.0, false, false};

// One table row: draw runs against a fresh RecordingCanvas, and expected must equal that page's
// items in order.
struct CanvasCase
{
    const char *name;
    std::function<void(ReportCanvas &)> draw;
    std::vector<RecordedItem> expected; // all on page 1
};

// Builds an expected text item. Its default font is the one the test loop sets, so only rows that
// change the font pass one.
RecordedItem text(double x, double y, TextAlign align, const char *s, const ReportFont &font = kCourier12)
{
    return RecordedItem::Text(x, y, align, QString::fromUtf8(s), font);
}

// At 12 points, 32 of these monospaced characters fill 3.2 inches, so 40 of them need 12 × 32 / 40
// = 9.6 points in the same width. The PrintFitted row relies on these two lengths.
const QString kForty = QString(40, QLatin1Char('N'));
const QString kThirtyTwo = QString(32, QLatin1Char('N'));

std::vector<CanvasCase> canvasCases()
{
    return {
        {"PrintXY is left-aligned at x on baseline y",
         [](ReportCanvas &c) { c.PrintXY(4.0, 1.33, QStringLiteral("ABC")); },
         {text(4.0, 1.33, TextAlign::Left, "ABC")}},
        {"PrintLeft, PrintRight and PrintCenter use the line of the last PrintXY",
         [](ReportCanvas &c) {
             // Makes y 2.25 the current line. The three calls after it pass only x and text, and
             // all land on that baseline.
             c.PrintXY(0.5, 2.25, QStringLiteral("a"));
             c.PrintLeft(QStringLiteral("b"), 1.0);
             // x is the right edge of the text for PrintRight and its middle for PrintCenter, as
             // the expected alignments record.
             c.PrintRight(QStringLiteral("1234.50"), 3.75);
             c.PrintCenter(QStringLiteral("X"), 5.0);
         },
         {text(0.5, 2.25, TextAlign::Left, "a"), text(1.0, 2.25, TextAlign::Left, "b"),
          text(3.75, 2.25, TextAlign::Right, "1234.50"), text(5.0, 2.25, TextAlign::Center, "X")}},
        {"GotoXY sets the line; its x does not matter",
         [](ReportCanvas &c) {
             // Only y 4.2 becomes the current line and nothing is drawn, so the right-aligned "22"
             // is the sole item.
             c.GotoXY(7.9, 4.2);
             c.PrintRight(QStringLiteral("22"), 1.5);
         },
         {text(1.5, 4.2, TextAlign::Right, "22")}},
        {"PopPos restores the line saved by PushPos",
         [](ReportCanvas &c) {
             c.GotoXY(0.0, 1.0);
             c.PushPos();
             // PrintXY moves the current line to 3.0 inside the saved section, and PopPos then
             // brings back 1.0 for "outer".
             c.PrintXY(2.0, 3.0, QStringLiteral("inner"));
             c.PopPos();
             c.PrintLeft(QStringLiteral("outer"), 2.0);
             // This PopPos finds the saved stack empty and must neither throw nor move the line,
             // so "still" also lands on y 1.0.
             c.PopPos(); // nothing saved: the line stays
             c.PrintLeft(QStringLiteral("still"), 2.0);
         },
         {text(2.0, 3.0, TextAlign::Left, "inner"), text(2.0, 1.0, TextAlign::Left, "outer"),
          text(2.0, 1.0, TextAlign::Left, "still")}},
        {"PopFont restores name, size and style saved by PushFont",
         [](ReportCanvas &c) {
             c.PushFont();
             // Bold and italic are both set, so PopFont is checked to undo the style as well as
             // the name and size.
             c.SetFont(QStringLiteral("Arial"), 9.0, true, true);
             c.PrintXY(1.0, 1.0, QStringLiteral("bold italic"));
             c.PopFont();
             c.PrintLeft(QStringLiteral("plain"), 1.0);
         },
         {text(1.0, 1.0, TextAlign::Left, "bold italic", ReportFont{QStringLiteral("Arial"), 9.0, true, true}),
          text(1.0, 1.0, TextAlign::Left, "plain")}},
        {"SetFontSize keeps the name and style",
         [](ReportCanvas &c) {
             c.SetFont(QStringLiteral("Arial"), 10.0, true);
             // Only the size changes. The recorded font stays Arial bold, with italic false as
             // this three-argument SetFont left it.
             c.SetFontSize(7.5);
             c.PrintXY(1.0, 1.0, QStringLiteral("small"));
         },
         {text(1.0, 1.0, TextAlign::Left, "small", ReportFont{QStringLiteral("Arial"), 7.5, true, false})}},
        {"PrintLine steps down by the font's line height (Arial 9 pt: 0.15 inch) or the one set",
         [](ReportCanvas &c) {
             c.SetFont(QStringLiteral("Arial"), 9.0);
             c.GotoXY(0.0, 1.0);
             // PrintLine draws on the current line and then steps down: "one" at 1.0, "two" at
             // 1.15, and afterwards the line is at 1.30.
             c.PrintLine(QStringLiteral("one"), 0.5);
             c.PrintLine(QStringLiteral("two"), 0.5);
             // From here on, the set height replaces the font's. NewLine moves from 1.30 to 1.80,
             // which is the y expected for "three".
             c.SetLineHeight(0.5);
             c.NewLine();
             c.PrintLeft(QStringLiteral("three"), 0.5);
         },
         {text(0.5, 1.0, TextAlign::Left, "one", kArial9), text(0.5, 1.15, TextAlign::Left, "two", kArial9),
          text(0.5, 1.15 + 0.15 + 0.5, TextAlign::Left, "three", kArial9)}},
        {"PrintFitted: 40 characters in 3.2 inches at 9.6 points, 32 at 12, and the size stays",
         [](ReportCanvas &c) {
             c.GotoXY(0.0, 2.0);
             // 40 characters do not fit 3.2 inches at 12 points, so the text is drawn at 9.6. The
             // canvas keeps that size for the next call, as "after" shows.
             c.PrintFitted(kForty, 0.5, 3.2);
             c.PrintLeft(QStringLiteral("after"), 4.0);
             // The expected item is at 12 points even though the current size was 9.6 before this
             // call. It is right-aligned at x 0.5, as asked.
             c.PrintFitted(kThirtyTwo, 0.5, 3.2, TextAlign::Right);
         },
         {RecordedItem::Text(0.5, 2.0, TextAlign::Left, kForty, ReportFont{QStringLiteral("Courier New"), 9.6}),
          text(4.0, 2.0, TextAlign::Left, "after", ReportFont{QStringLiteral("Courier New"), 9.6}),
          RecordedItem::Text(0.5, 2.0, TextAlign::Right, kThirtyTwo, kCourier12)}},
        {"figures keep their corners, widths, radius and colour",
         [](ReportCanvas &c) {
             c.Line(0.5, 1.0, 8.0, 1.0, 0.02);
             // With no width given, Rectangle records kDefaultLineWidth and radius 0 as a Box
             // item, the same kind RoundRect records.
             c.Rectangle(0.5, 1.0, 4.0, 2.5);
             c.RoundRect(1.0, 1.0, 2.0, 2.0, 0.1, 0.03);
             // GreyLevel(0.5) is expected to record as 0x808080.
             c.FillRect(0.5, 3.0, 8.0, 3.25, ReportCanvas::GreyLevel(0.5));
             // The colour passed has its top byte set. The recorded fill keeps only the low 24
             // bits, 0x000080.
             c.FillRect(0.5, 4.0, 8.0, 4.25, 0xFF000080);
         },
         {RecordedItem::Line(0.5, 1.0, 8.0, 1.0, 0.02),
          RecordedItem::Box(0.5, 1.0, 4.0, 2.5, ReportCanvas::kDefaultLineWidth, 0.0),
          RecordedItem::Box(1.0, 1.0, 2.0, 2.0, 0.03, 0.1), RecordedItem::Fill(0.5, 3.0, 8.0, 3.25, 0x808080),
          RecordedItem::Fill(0.5, 4.0, 8.0, 4.25, 0x000080)}},
    };
}

TEST(ReportCanvasTest, RecordsEachOperationByTheCanvasRules)
{
    // Each row gets a fresh recording and canvas, so no line, font or page state carries over.
    // SCOPED_TRACE names the row when it fails.
    for (const CanvasCase &c : canvasCases()) {
        SCOPED_TRACE(c.name);
        ReportRecording recording;
        RecordingCanvas canvas(recording);
        canvas.SetFont(kCourier12);
        c.draw(canvas);
        // Both are finished before any page is read: the canvas first, then the recording.
        canvas.Finish();
        recording.Finish();
        // This is an ASSERT so that a row without its page stops before PageItems(1) is compared.
        ASSERT_EQ(recording.PageCount(), 1);
        EXPECT_EQ(recording.PageItems(1), c.expected);
    }
}

TEST(ReportCanvasTest, PagesOpenWithTheFirstDrawingAndNewPageKeepsEmptyPages)
{
    {
        ReportRecording recording;
        RecordingCanvas canvas(recording);
        canvas.SetFont(kCourier12);
        // Setting a font draws nothing, so no page opens and the count stays 0.
        canvas.Finish();
        EXPECT_EQ(recording.PageCount(), 0);
    }
    ReportRecording recording;
    RecordingCanvas canvas(recording);
    canvas.SetFont(kCourier12);
    // NewPage before anything is drawn still opens page 1 and leaves it empty, so "two" lands on
    // page 2.
    canvas.NewPage(); // page 1 stays empty
    canvas.PrintXY(1.0, 1.0, QStringLiteral("two"));
    canvas.NewPage();
    canvas.PrintXY(1.0, 2.0, QStringLiteral("three"));
    canvas.NewPage(); // an empty last page, as a run whose last slot filled its sheet leaves
    canvas.Finish();
    recording.Finish();
    ASSERT_EQ(recording.PageCount(), 4);
    // The canvas's page number follows the last NewPage and matches the recording's count of 4.
    EXPECT_EQ(canvas.PageNumber(), 4);
    EXPECT_TRUE(recording.PageItems(1).empty());
    EXPECT_EQ(recording.PageItems(2), std::vector<RecordedItem>{text(1.0, 1.0, TextAlign::Left, "two")});
    EXPECT_EQ(recording.PageItems(3), std::vector<RecordedItem>{text(1.0, 2.0, TextAlign::Left, "three")});
    EXPECT_TRUE(recording.PageItems(4).empty());
    // A page number outside 1..PageCount, such as 5 past the end or 0, gives an empty list rather
    // than an error.
    EXPECT_TRUE(recording.PageItems(5).empty());
    EXPECT_TRUE(recording.PageItems(0).empty());
}

} // namespace
} // namespace kovrin
