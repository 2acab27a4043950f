// Report projects: loading, parameters and what Execute draws, as recorded.
#include "printing/ReportProject.h"
#include "helpers/AppException.h"
#include "printing/RecordingCanvas.h"
#include "printing/ReportRecording.h"
#include "support/QtPrinters.h"

#include <gtest/gtest.h>

using namespace kovrin;

namespace {

// KOVRIN_TEST_DATA_DIR must be defined by the build as a string literal. Adjacent literals join it
// to the file name.
const QString kSample = QStringLiteral(KOVRIN_TEST_DATA_DIR "/sample.rav");

// Runs the selected report into a fresh memory recording and returns only page 1, the one page
// these reports draw.
std::vector<RecordedItem> execute(const ReportProject &project)
{
    ReportRecording recording;
    RecordingCanvas canvas(recording);
    project.Execute(canvas);
    canvas.Finish();
    recording.Finish();
    return recording.PageItems(1);
}

// Returns the message of the AppException that work throws, or an empty string when it throws
// none. A missing error therefore shows up as a text mismatch. Any other exception type escapes to
// the test.
QString errorOf(const std::function<void()> &work)
{
    try {
        work();
    } catch (const AppException &e) {
        return e.message();
    }
    return QString();
}

} // namespace

TEST(ReportProject, ExecuteDrawsTheFormThenTheParametersInTheirBoxes)
{
    ReportProject project;
    project.Open(kSample);
    EXPECT_EQ(project.ReportNames(), QStringList{QStringLiteral("Sample")});
    // The parameter names SetParam accepts come from the selected report, so SelectReport must
    // come first.
    project.SelectReport(QStringLiteral("Sample"));
    project.SetParam(QStringLiteral("PayerName"), QStringLiteral("ACME STORES"));
    project.SetParam(QStringLiteral("Box1"), QStringLiteral("1,250.50"));
    const auto items = execute(project);

    // Nine items: the form's own elements come first, and the two filled parameters come last at
    // indices 7 and 8.
    ASSERT_EQ(items.size(), 9u);
    EXPECT_EQ(items[0], RecordedItem::Line(0.5, 1.0, 8.0, 1.0, 0.02));
    // A box element records its line width 0.01 and corner radius 0.1 from the project file.
    EXPECT_EQ(items[2], RecordedItem::Box(4.2, 1.2, 8.0, 2.0, 0.01, 0.1));
    // The fill colour is recorded as 24-bit RGB.
    EXPECT_EQ(items[3], RecordedItem::Fill(0.5, 2.2, 8.0, 2.4, 0xd9d9d9));
    EXPECT_EQ(items[5],
              RecordedItem::Text(8.0, 0.8, TextAlign::Right, QStringLiteral("Form 1099-NEC"),
                                 ReportFont{QStringLiteral("Arial"), 12, true, false}));
    const RecordedItem &payer = items[7];
    EXPECT_EQ(payer.text, QStringLiteral("ACME STORES"));
    EXPECT_EQ(payer.align, TextAlign::Left);
    EXPECT_DOUBLE_EQ(payer.x1, 0.6);
    // 12 points is 12/72 ≈ 0.1667 inch, so the baseline sits about 0.0417 inch above the box's
    // bottom at 1.6, at about 1.5583.
    EXPECT_DOUBLE_EQ(payer.y1, 1.6 - 0.25 * 12 / 72.0) << "baseline a quarter of the font above the box's bottom";
    EXPECT_EQ(payer.font.size, 12.0);
    const RecordedItem &amount = items[8];
    EXPECT_EQ(amount.align, TextAlign::Right);
    // A right-aligned parameter gives its right edge as x, here 7.9.
    EXPECT_DOUBLE_EQ(amount.x1, 7.9);
}

TEST(ReportProject, ALongTextShrinksToItsBoxAndEmptyParametersDrawNothing)
{
    ReportProject project;
    project.Open(kSample);
    project.SelectReport(QStringLiteral("Sample"));
    // 40 characters in the payer's 3.2-inch box shrink from 12 to 9.6 points, the same figure as
    // the canvas's PrintFitted row.
    project.SetParam(QStringLiteral("PayerName"), QString(40, u'W')); // 40 characters in 3.2 inches
    // An empty value draws no item, so the count drops from nine to eight.
    project.SetParam(QStringLiteral("Box1"), QString());
    const auto items = execute(project);
    ASSERT_EQ(items.size(), 8u);
    EXPECT_DOUBLE_EQ(items[7].font.size, 9.6);

    // With no parameters set, only the seven form elements are drawn.
    project.ClearParams();
    EXPECT_EQ(execute(project).size(), 7u);
}

TEST(ReportProject, UnknownNamesAreClearErrors)
{
    ReportProject project;
    project.Open(kSample);
    // The error names the project by its file name only, not by the path given to Open.
    EXPECT_EQ(errorOf([&] { project.SelectReport(QStringLiteral("Form1099XYZ")); }),
              QStringLiteral("The report \"Form1099XYZ\" is not in the report project \"sample.rav\""));
    project.SelectReport(QStringLiteral("Sample"));
    EXPECT_EQ(errorOf([&] { project.SetParam(QStringLiteral("Box99"), QStringLiteral("1")); }),
              QStringLiteral("The report \"Sample\" has no parameter \"Box99\""));
    // LblPayer has a box in the report but belongs to a control, so SetParam treats it like an
    // unknown name.
    EXPECT_EQ(errorOf([&] { project.SetParam(QStringLiteral("LblPayer"), QStringLiteral("1")); }),
              QStringLiteral("The report \"Sample\" has no parameter \"LblPayer\""))
        << "a control's box takes no text";
    // The control's box can still be read through Report, with its right edge at 3.8.
    EXPECT_EQ(project.Report(QStringLiteral("Sample")).box(QStringLiteral("LblPayer"))->x2, 3.8);
}

TEST(ReportProject, MalformedProjectsNameTheirFault)
{
    // The start of a project with one report "A" and an open elements list. A row inserts one
    // element and closes it with kEnd.
    const QByteArray kElement =
        R"({"format": "kovrin-report-project", "version": 1, "reports": [{"name": "A", "elements": [)";
    const QByteArray kEnd = "]}]}";
    struct Case
    {
        QByteArray json;
        QString message;
    };
    // Each row pairs a project text with the start of the message it must raise. The check uses
    // startsWith, so the message may go on after the fault. Range rows show the limits: a font
    // size must be from 0 to 200, a radius from 0 to 40, and a huge position is named as written,
    // -1e+09.
    const Case cases[] = {
        {"{ not json", QStringLiteral("The report project \"bad.rav\": not a report project")},
        {R"({"format": "other", "version": 1})",
         QStringLiteral("The report project \"bad.rav\": not a report project of this program")},
        {R"({"format": "kovrin-report-project", "version": 1, "reports": [{"name": "A", "elements": [{"line": [1, 2]}]}]})",
         QStringLiteral("The report project \"bad.rav\", report \"A\", element 1: \"line\" must be four numbers")},
        {R"({"format": "kovrin-report-project", "version": 1, "reports": [{"name": "A", "boxes": [{"param": "X", "box": [2, 1, 1, 2]}]}]})",
         QStringLiteral("The report project \"bad.rav\", report \"A\", box 1: the box of \"X\" is empty")},
        {R"({"format": "kovrin-report-project", "version": 1, "reports": [{"name": "A"}, {"name": "A"}]})",
         QStringLiteral("The report project \"bad.rav\", report \"A\": the name is used twice")},
        // A value of the wrong type is named, never read as a default.
        {kElement + R"({"text": 5, "at": [1, 1]})" + kEnd,
         QStringLiteral("The report project \"bad.rav\", report \"A\", element 1: \"text\" must be a text")},
        {kElement + R"({"text": "T", "at": [1, 1], "bold": "yes"})" + kEnd,
         QStringLiteral("The report project \"bad.rav\", report \"A\", element 1: \"bold\" must be true or false")},
        {kElement + R"({"text": "T", "at": [1, 1], "align": 7})" + kEnd,
         QStringLiteral("The report project \"bad.rav\", report \"A\", element 1: \"align\" must be a text")},
        {kElement + R"({"fill": [1, 1, 2, 2], "rgb": 255})" + kEnd,
         QStringLiteral("The report project \"bad.rav\", report \"A\", element 1: \"rgb\" must be a text")},
        {R"({"format": "kovrin-report-project", "version": 1, "reports": [{"name": "A", "boxes": [{"param": "X", "box": [1, 1, 2, 2], "fit": "no"}]}]})",
         QStringLiteral("The report project \"bad.rav\", report \"A\", box 1: \"fit\" must be true or false")},
        {R"({"format": "kovrin-report-project", "version": 1, "reports": [{"name": "A", "elements": 3}]})",
         QStringLiteral("The report project \"bad.rav\", report \"A\": \"elements\" must be a list")},
        // Figures beyond any sheet or type.
        {kElement + R"({"box": [-1e9, -1e9, 1e9, 1e9]})" + kEnd,
         QStringLiteral("The report project \"bad.rav\", report \"A\", element 1: \"box\" holds -1e+09, which is not a "
                        "position on a sheet")},
        {R"({"format": "kovrin-report-project", "version": 1, "reports": [{"name": "A", "page": [300, 300]}]})",
         QStringLiteral("The report project \"bad.rav\", report \"A\": \"page\" holds 300")},
        {kElement + R"({"text": "T", "at": [1, 1], "size": 5000})" + kEnd,
         QStringLiteral("The report project \"bad.rav\", report \"A\", element 1: \"size\" must be from 0 to 200")},
        {kElement + R"({"box": [1, 1, 2, 2], "radius": -1})" + kEnd,
         QStringLiteral("The report project \"bad.rav\", report \"A\", element 1: \"radius\" must be from 0 to 40")},
    };
    for (const Case &c : cases) {
        ReportProject project;
        // The path passed includes a folder, but every expected message names only "bad.rav".
        const QString message = errorOf([&] { project.OpenText(c.json, QStringLiteral("/x/bad.rav")); });
        EXPECT_TRUE(message.startsWith(c.message)) << message.toStdString();
        // A project that failed to load must not count as open.
        EXPECT_FALSE(project.IsOpen());
    }
    // Only "cannot be opened" is checked, because the rest of the message depends on the system's
    // reason.
    EXPECT_TRUE(errorOf([] {
                    ReportProject().Open(QStringLiteral("/no/such/TaxForms.RAV"));
                }).contains(QStringLiteral("cannot be opened")));
}
