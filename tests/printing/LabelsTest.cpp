// Payee labels on the Avery 5160 grid and their POSTNET bar codes, as recorded.
#include "printing/LabelShell.h"
#include "printing/Postnet.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"
#include "support/RecordFiles.h"

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Prints one payee's label at the origin of grid slot `index` and returns what page 1 recorded.
// The canvas is finished before the recording, so the page holds every item when it is read.
std::vector<RecordedItem> labelItems(const TPayeeRecord &payee, int index)
{
    ReportRecording recording;
    RecordingCanvas canvas(recording);
    LabelShell::PrintLabel(canvas, payee, LabelShell::OriginOf(index));
    canvas.Finish();
    recording.Finish();
    return recording.PageItems(1);
}

// Starts from Business(name) with a fixed street, so only the city line varies. Its ZIP decides
// whether the label gets bars and which baselines its lines take.
TPayeeRecord payeeWithCityLine(const QString &name, const QString &cityLine)
{
    TPayeeRecord payee = Business(name);
    payee.setText(PayeeField::Address1, QStringLiteral("1 Main St"));
    payee.setText(PayeeField::CityStZip, cityLine);
    return payee;
}

} // namespace

TEST(Postnet, ZipPlus4IsFramedNineDigitsAndTheCheckDigitWorkedOutByHand)
{
    // 1+2+...+9 = 45, so the check digit is 5. USPS table: 1=00011 2=00101 3=00110 4=01001
    // 5=01010 6=01100 7=10001 8=10010 9=10100 0=11000 (1 = full bar).
    const std::string expected = "1"
                                 "00011"
                                 "00101"
                                 "00110"
                                 "01001"
                                 "01010"
                                 "01100"
                                 "10001"
                                 "10010"
                                 "10100"
                                 "01010"
                                 "1";
    // Turns the bar sequence into digits, tall bars as 1, so the whole frame compares as one
    // string.
    std::string bars;
    for (bool tall : Postnet::Bars(QStringLiteral("12345-6789")))
        bars += tall ? '1' : '0';
    EXPECT_EQ(bars, expected);
    // Nine zeros sum to 0, already a multiple of ten, so the check digit is 0. In the next check,
    // 1+2+2+0+7+0+0+0+1 = 13, and 7 brings it to 20.
    EXPECT_EQ(Postnet::CheckDigit(QStringLiteral("000000000")), 0);
    EXPECT_EQ(Postnet::CheckDigit(QStringLiteral("122070001")), 7);
}

TEST(Labels, GridFillsRowsThirtyToASheet)
{
    struct Case
    {
        int index, sheet;
        double left, top;
    };
    // Three labels to a row, 2.75 inches apart, with rows 1 inch apart. Index 4 is row 4/3 = 1 and
    // column 4%3 = 1, so its left is 0.188 + 2.75 and its top 0.5 + 1.0. Index 29 is the last
    // label of the tenth row, and 30 starts sheet 1 at the top left again.
    const Case cases[] = {
        {0, 0, 0.188, 0.5},  {2, 0, 0.188 + 2 * 2.75, 0.5}, {4, 0, 0.188 + 2.75, 1.5}, {29, 0, 0.188 + 2 * 2.75, 9.5},
        {30, 1, 0.188, 0.5},
    };
    for (const Case &c : cases) {
        const LabelShell::Origin o = LabelShell::OriginOf(c.index);
        // Streaming the index names the failing case in the message.
        EXPECT_EQ(o.sheet, c.sheet) << c.index;
        EXPECT_DOUBLE_EQ(o.left, c.left) << c.index;
        EXPECT_DOUBLE_EQ(o.top, c.top) << c.index;
    }
}

TEST(Labels, CompleteZipPlus4GetsTheBarCodeAndTheHigherLines)
{
    const auto items = labelItems(payeeWithCityLine(QStringLiteral("A name of forty characters for the label"),
                                                    QStringLiteral("Albany NY 12207-1234")),
                                  0);
    // Three text lines come first, then 52 bars: a frame bar at each end and five bars for each of
    // the nine ZIP digits and the check digit.
    ASSERT_EQ(items.size(), 3u + 52u);
    const double baselines[] = {0.25, 0.40, 0.55};
    // The 40-character name is cut to its first 30 characters.
    const QString texts[] = {QStringLiteral("A name of forty characters for"), QStringLiteral("1 Main St"),
                             QStringLiteral("Albany NY 12207-1234")};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(items[i].kind, RecordedItem::Kind::Text);
        EXPECT_EQ(items[i].text, texts[i]);
        // Text starts 0.13 inch in from the label's left edge. With bars to follow, the baselines
        // sit 0.25, 0.40 and 0.55 below the label's top.
        EXPECT_NEAR(items[i].x1, 0.188 + 0.13, 1e-9);
        EXPECT_NEAR(items[i].y1, 0.5 + baselines[i], 1e-9);
        EXPECT_EQ(items[i].font.name, QStringLiteral("Arial"));
        EXPECT_EQ(items[i].font.size, 9.0);
    }
    const RecordedItem &firstBar = items[3];
    EXPECT_EQ(firstBar.kind, RecordedItem::Kind::Fill);
    EXPECT_NEAR(firstBar.x1, 0.188 + 0.13, 1e-9);
    // A bar is 0.02 inch wide. A tall bar is 0.13 inch high and a short one 0.052, which is 0.4 of
    // a tall one.
    EXPECT_NEAR(firstBar.x2 - firstBar.x1, 0.02, 1e-9);
    EXPECT_NEAR(firstBar.y2, 0.5 + 0.83, 1e-9) << "the bars stand 0.13 inch below the baseline after the third line";
    EXPECT_NEAR(firstBar.y2 - firstBar.y1, 0.13, 1e-9);
    // items[4] is the first bar of the digit 1, whose pattern begins with a short bar.
    EXPECT_NEAR(items[4].y2 - items[4].y1, 0.052, 1e-9) << "the digit 1 starts with a short bar";
}

TEST(Labels, FiveDigitZipGetsNoBarCodeAndTheLowerLines)
{
    // Index 4 is the middle label of the second row. Without bars the lines sit lower: the first
    // at 0.38 and the third at 0.68 below the top.
    const auto items = labelItems(payeeWithCityLine(QStringLiteral("Baker"), QStringLiteral("Albany NY 12207")), 4);
    ASSERT_EQ(items.size(), 3u);
    EXPECT_NEAR(items[0].x1, 0.188 + 2.75 + 0.13, 1e-9);
    EXPECT_NEAR(items[0].y1, 1.5 + 0.38, 1e-9);
    EXPECT_NEAR(items[2].y1, 1.5 + 0.68, 1e-9);
}

TEST(Labels, OutlinesAreThirtyRoundedBoxes)
{
    ReportRecording recording;
    RecordingCanvas canvas(recording);
    LabelShell::DrawOutlines(canvas);
    canvas.Finish();
    recording.Finish();
    const auto items = recording.PageItems(1);
    // One box for each label of a sheet, each with a 0.1 inch corner radius.
    ASSERT_EQ(items.size(), 30u);
    EXPECT_EQ(items[0].kind, RecordedItem::Kind::Box);
    EXPECT_NEAR(items[0].radius, 0.1, 1e-9);
    // The last box, index 29, ends 2.625 inches right of its left edge and 1.0 inch below its top,
    // the size of one label.
    EXPECT_NEAR(items[29].x2, 0.188 + 2 * 2.75 + 2.625, 1e-9);
    EXPECT_NEAR(items[29].y2, 9.5 + 1.0, 1e-9);
}

// A run of 31 payees: one label each in the order given, the 31st at the top left of a second
// sheet, no outline on paper (the preview draws those over the pages), a blank street still a
// line of its own.
TEST(Labels, ARunFillsASheetThenStartsTheNext)
{
    std::vector<TPayeeRecord> payees;
    // Each payee gets a distinct name so its label can be found. Every city line has a five-digit
    // ZIP, so no bars join the texts.
    for (int i = 1; i <= 31; ++i)
        payees.push_back(payeeWithCityLine(QStringLiteral("Payee %1").arg(i), QStringLiteral("Bath ME 04530")));
    // The 31st payee's street is cleared, to show that a blank line still takes its place.
    payees[30].setText(PayeeField::Address1, QString());
    ReportRecording recording;
    {
        RecordingCanvas canvas(recording);
        std::size_t next = 0;
        // The generator hands out the payees in order, then nullptr when none are left. DrawLabels
        // returns how many labels it drew.
        EXPECT_EQ(
            LabelShell::DrawLabels(
                canvas, [&]() -> const TPayeeRecord * { return next < payees.size() ? &payees[next++] : nullptr; }),
            31);
        canvas.Finish();
    }
    recording.Finish();
    ASSERT_EQ(recording.PageCount(), 2);
    const auto first = recording.PageItems(1);
    EXPECT_EQ(first.size(), 90u) << "three lines a label, nothing else";
    EXPECT_EQ(first.front().text, QStringLiteral("Payee 1"));
    for (const RecordedItem &item : first)
        EXPECT_EQ(item.kind, RecordedItem::Kind::Text);
    const auto second = recording.PageItems(2);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].text, QStringLiteral("Payee 31"));
    EXPECT_DOUBLE_EQ(second[0].x1, 0.188 + 0.13);
    EXPECT_DOUBLE_EQ(second[0].y1, 0.5 + 0.38);
    // The blank street is recorded as an empty text item, and the city line keeps the third
    // baseline, 0.3 inch below the first.
    EXPECT_EQ(second[1].text, QString());
    EXPECT_DOUBLE_EQ(second[2].y1, 0.5 + 0.38 + 0.3);
    EXPECT_EQ(second[2].text, QStringLiteral("Bath ME 04530"));
}
