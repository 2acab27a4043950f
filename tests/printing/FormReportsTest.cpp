// The drawings of the eight forms in the report project the program ships: every report exists,
// takes exactly its parameters, keeps them inside the form and apart, and shrinks long texts.
#include "printing/RecordingCanvas.h"
#include "printing/ReportProject.h"
#include "printing/ReportRecording.h"
#include "support/QtPrinters.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace kovrin;

namespace kovrin {
// A recorded item in failure messages, as its line of the recording format.
void PrintTo(const RecordedItem &item, std::ostream *out)
{
    *out << item.ToLine().toStdString();
}
} // namespace kovrin

namespace {

// Builds names with a number running from first to last inclusive. For example, numbered("Box", 1,
// 3) gives Box1, Box2, Box3, and numbered("Box8_", 1, 2) gives Box8_1, Box8_2. If first is greater
// than last, the list is empty.
QStringList numbered(const QString &prefix, int first, int last, const QString &suffix = QString())
{
    QStringList names;
    for (int i = first; i <= last; ++i)
        names << prefix + QString::number(i) + suffix;
    return names;
}

QStringList split(const char *names)
{
    // Splits on spaces and drops empty pieces, so a doubled space in the tables below adds no
    // empty name.
    return QString::fromLatin1(names).split(u' ', Qt::SkipEmptyParts);
}

// Payer and recipient parameters shared by most 1099 forms. Forms that differ spell their own
// lists out: 1099-R uses PayerPhoneNum, 1099-S has no PayerName2, and the 1098 and 1096 use other
// names.
const QStringList kPayer = split("PayerName1 PayerName2 PayerAddress PayerCityStateZip PayerTelephone PayerFIDN");
const QStringList kRecipient = split("Corrected RecipientFIDN RecipientName1 RecipientName2 RecipientAddress1 "
                                     "RecipientAddress2 AcctNum");

struct FormParameters
{
    const char *report;
    QStringList parameters;
};

// The parameters each report must take, as the program-generated run sets them.
std::vector<FormParameters> expectedParameters()
{
    return {
        {"Form1099NEC", kPayer + kRecipient + split("Box6a Box6b Box1 Box2 Box4 Box5a Box5b Box7a Box7b SecTINnot")},
        {"Form1099MISC",
         kPayer + kRecipient + split("Box17a Box17b") + numbered(QStringLiteral("Box"), 1, 12)
             + split("Box14 Box15 Box16a Box16b Box18a Box18b FATCA SecTINnot")},
        {"Form1099INT",
         kPayer + kRecipient + split("PayerRTN Box15_1 Box15_2 Box16_1 Box16_2")
             + numbered(QStringLiteral("Box"), 1, 14) + split("Box17_1 Box17_2 FATCA SecTINnot")},
        {"Form1099DIV",
         kPayer + kRecipient
             + split("Box14_1 Box14_2 Box15_1 Box15_2 Box1a Box1b Box2a Box2b Box2c Box2d Box2e Box2f "
                     "Box3 Box4 Box5 Box6 Box7 Box8 Box9 Box10 Box12 Box13 Box16_1 Box16_2 FATCA SecTINnot")},
        {"Form1099R",
         split("PayerName1 PayerName2 PayerAddress PayerCityStateZip PayerPhoneNum PayerFIDN Box15a Box15b "
               "Box18a Box18b")
             + kRecipient
             + split("Box1 Box2 Box3 Box4 Box5 Box6 Box2b1 Box2b2 Box7 Box7a Box8 Box8a Box9a Box9b Box10 "
                     "Box11 FATCA Box14a Box14b Box16a Box16b DOP Box17a Box17b Box19a Box19b")},
        {"Form1099S",
         split("PayerName1 PayerAddress PayerCityStateZip PayerTelephone PayerFIDN") + kRecipient
             + split("Box1 Box2 Box3_1 Box3_2 Box3_3 Box4 Box5 Box6")},
        {"Form1098",
         split("RecipientName1 RecipientName2 RecipientAddress RecipientCityStateZip RecipientTelephone "
               "RecipientID Corrected PayerID PayerName1 PayerName2 PayerAddress1 PayerAddress2 AcctNum "
               "Box1 Box2 Box3 Box4 Box5 Box6 Box7")
             + numbered(QStringLiteral("Box8_"), 1, 7) + split("Box9 Box10 Box11")},
        {"Form1096",
         split("FilerName1 FilerName2 FilerAddress1 FilerAddress2 FilerCityStateZip ContactPerson Email "
               "TelNum FaxNum EIN SSN TotalForms FITW Total CB1098 CB1099DIV CB1099INT CB1099MISC "
               "CB1099NEC CB1099R CB1099S")},
    };
}

class FormReportsTest : public ::testing::Test
{
protected:
    // Every test reads its reports from the project opened at the build-given path before it runs.
    void SetUp() override { m_project.Open(QStringLiteral(KOVRIN_REPORT_PROJECT)); }
    ReportProject m_project;
};

} // namespace

TEST_F(FormReportsTest, EveryFormTakesExactlyItsParameters)
{
    for (const FormParameters &form : expectedParameters()) {
        SCOPED_TRACE(form.report);
        const QString name = QString::fromLatin1(form.report);
        // ASSERT stops this form if the report is absent, because Report(name) below needs it.
        ASSERT_TRUE(m_project.ReportNames().contains(name));
        QStringList actual = m_project.Report(name).parameterNames();
        QStringList expected = form.parameters;
        // Sorting both lists makes the check ignore order while still catching a missing, extra or
        // repeated name.
        actual.sort();
        expected.sort();
        EXPECT_EQ(actual, expected);
    }
}

TEST_F(FormReportsTest, ParameterBoxesLieInsideTheFormAndApart)
{
    for (const FormParameters &form : expectedParameters()) {
        SCOPED_TRACE(form.report);
        const ReportDefinition &report = m_project.Report(QString::fromLatin1(form.report));
        // The outline box must exist and lie within the page; every printed box is then measured
        // against it.
        const ReportBox *outline = report.box(kFormOutlineBox);
        ASSERT_NE(outline, nullptr) << "the form's outline";
        EXPECT_LE(outline->x2, report.pageWidth);
        EXPECT_LE(outline->y2, report.pageHeight);
        std::vector<const ReportBox *> printed;
        // Each printed box must lie inside the outline and must not overlap any printed box
        // checked before it, so every pair is compared once. Boxes that are not printed are
        // skipped.
        for (const ReportBox &box : report.boxes) {
            if (!box.printed)
                continue;
            EXPECT_TRUE(outline->contains(box)) << box.name.toStdString();
            for (const ReportBox *other : printed)
                EXPECT_FALSE(box.overlaps(*other)) << box.name.toStdString() << " and " << other->name.toStdString();
            printed.push_back(&box);
        }
    }
}

TEST_F(FormReportsTest, ALongTextShrinksToItsBox)
{
    for (const FormParameters &form : expectedParameters()) {
        SCOPED_TRACE(form.report);
        const QString name = QString::fromLatin1(form.report);
        m_project.SelectReport(name);
        // Sixty W's go into every parameter of the form, a text too wide for a box to hold at full
        // size.
        const QString longText(60, u'W');
        for (const QString &parameter : form.parameters)
            m_project.SetParam(parameter, longText);
        ReportRecording recording;
        RecordingCanvas canvas(recording);
        m_project.Execute(canvas);
        canvas.Finish();
        recording.Finish();
        for (const RecordedItem &item : recording.PageItems(1)) {
            // Only text items equal to the long text are parameter texts; the form's own printed
            // labels are skipped.
            if (item.kind != RecordedItem::Kind::Text || item.text != longText)
                continue;
            // Courier sets 120 / size characters an inch: the text's width at its size.
            const double width = longText.size() * item.font.size / 120.0;
            const ReportBox *box = nullptr;
            // A box is found by its anchor: the text's x1 must equal the box's x2 for
            // right-aligned text, its midpoint for centred text and its x1 otherwise, within 1e-9.
            // The text's y1 must also lie strictly between the box's top and bottom. If several
            // boxes match, the last one wins.
            for (const ReportBox &b : m_project.Report(name).boxes) {
                if (b.printed
                    && std::abs((b.align == TextAlign::Right        ? b.x2
                                     : b.align == TextAlign::Center ? (b.x1 + b.x2) / 2
                                                                    : b.x1)
                                - item.x1)
                        < 1e-9
                    && item.y1 > b.y1 && item.y1 < b.y2)
                    box = &b;
            }
            ASSERT_NE(box, nullptr) << "a parameter text outside every box at " << item.x1 << ", " << item.y1;
            // The small tolerance lets a text that exactly fills its box pass despite rounding.
            EXPECT_LE(width, box->width() + 1e-6) << box->name.toStdString();
        }
    }
}

// Each form drawn with every parameter set to its own name, compared item by item with the
// recording kept in tests/printing/golden/. After an intended change of a drawing, write the
// recordings again with KOVRIN_UPDATE_GOLDEN=1 and look at them (kovrinctl replay ... --png).
TEST_F(FormReportsTest, DrawingsMatchTheirGoldenRecordings)
{
    // Only the value 1 turns on writing; any other value, or none, compares instead.
    const bool update = qEnvironmentVariableIntValue("KOVRIN_UPDATE_GOLDEN") == 1;
    for (const FormParameters &form : expectedParameters()) {
        SCOPED_TRACE(form.report);
        const QString name = QString::fromLatin1(form.report);
        m_project.SelectReport(name);
        // Each parameter's text is its own name, so every filled box in the recording can be told
        // apart.
        for (const QString &parameter : form.parameters)
            m_project.SetParam(parameter, parameter);
        ReportRecording recording;
        RecordingCanvas canvas(recording);
        m_project.Execute(canvas);
        canvas.Finish();
        recording.Finish();

        const QString golden = QStringLiteral(KOVRIN_TEST_DATA_DIR "/") + name + QStringLiteral(".ndr");
        if (update) {
            recording.Save(golden);
            // In update mode the recording is saved and the comparison for this form is skipped.
            continue;
        }
        const auto expected = ReportRecording::Open(golden);
        // A golden recording must hold exactly one page, and only page 1 is compared.
        ASSERT_EQ(expected->PageCount(), 1);
        EXPECT_EQ(recording.PageItems(1), expected->PageItems(1));
    }
}
