// Where the form screens lay their labels and entry controls: over named boxes of the form
// drawings in the report project the program ships, one box each, inside the form and apart, with
// the alignment each kind of control needs.
#include "forms/ScreenLayout.h"
#include "printing/ReportProject.h"

#include <QSet>

#include <gtest/gtest.h>

using namespace kovrin;

namespace kovrin {
void PrintTo(TextAlign align, std::ostream *out)
{
    *out << (align == TextAlign::Left ? "left" : align == TextAlign::Right ? "right" : "centre");
}
} // namespace kovrin

namespace {

class ScreenLayoutTest : public ::testing::Test
{
protected:
    void SetUp() override { m_project.Open(QStringLiteral(KOVRIN_REPORT_PROJECT)); }

    const ReportDefinition &reportOf(const ScreenLayout &layout) const { return m_project.Report(layout.report); }

    ReportProject m_project;
};

std::string nameOf(QLatin1String name)
{
    return std::string(name.data(), std::size_t(name.size()));
}

} // namespace

TEST_F(ScreenLayoutTest, EachScreenIsDrawnByItsFormsReport)
{
    const QStringList expected = {
        QStringLiteral("Form1098"),     QStringLiteral("Form1099DIV"), QStringLiteral("Form1099INT"),
        QStringLiteral("Form1099MISC"), QStringLiteral("Form1099NEC"), QStringLiteral("Form1099R"),
        QStringLiteral("Form1099S"),
    };
    for (int type = 0; type < kFormTypeCount; ++type)
        EXPECT_EQ(QString(ScreenLayoutOf(FormType(type)).report), expected[type]);
    EXPECT_EQ(QString(Form1096ScreenLayout().report), QStringLiteral("Form1096"));
    ASSERT_EQ(ScreenLayouts().size(), 8u);
    for (const ScreenLayout &layout : ScreenLayouts())
        EXPECT_TRUE(m_project.ReportNames().contains(QString(layout.report))) << nameOf(layout.report);
}

// Every box a report names is filled or covered on its screen: each printed value shows in the
// place it prints, and no box drawn for the screen is left unused. The outline "Form" is the
// picture itself.
TEST_F(ScreenLayoutTest, EveryNamedBoxHasExactlyOneScreenItem)
{
    for (const ScreenLayout &layout : ScreenLayouts()) {
        SCOPED_TRACE(nameOf(layout.report));
        const ReportDefinition &report = reportOf(layout);
        QSet<QString> names;
        QSet<QString> boxes;
        for (const ScreenItem &item : layout.items) {
            EXPECT_FALSE(names.contains(QString(item.name))) << "two items named " << nameOf(item.name);
            EXPECT_FALSE(boxes.contains(QString(item.box))) << "two items over " << nameOf(item.box);
            EXPECT_NE(report.box(QString(item.box)), nullptr)
                << nameOf(item.name) << " has no box " << nameOf(item.box);
            names.insert(QString(item.name));
            boxes.insert(QString(item.box));
        }
        for (const ReportBox &box : report.boxes) {
            if (box.name != kFormOutlineBox) {
                EXPECT_TRUE(boxes.contains(box.name)) << "no screen item over " << box.name.toStdString();
            }
        }
    }
}

TEST_F(ScreenLayoutTest, ItemsLieInsideTheFormAndApart)
{
    for (const ScreenLayout &layout : ScreenLayouts()) {
        SCOPED_TRACE(nameOf(layout.report));
        const ReportDefinition &report = reportOf(layout);
        const ReportBox *outline = report.box(kFormOutlineBox);
        ASSERT_NE(outline, nullptr);
        std::vector<const ReportBox *> placed;
        for (const ScreenItem &item : layout.items) {
            const ReportBox *box = report.box(QString(item.box));
            ASSERT_NE(box, nullptr) << nameOf(item.box);
            EXPECT_TRUE(outline->contains(*box)) << nameOf(item.name);
            for (const ReportBox *other : placed)
                EXPECT_FALSE(box->overlaps(*other)) << nameOf(item.name) << " and " << other->name.toStdString();
            placed.push_back(box);
        }
    }
}

// The screens take each control's alignment from its box: amounts are right-aligned, check cells
// are small squares with the "X" centred, texts and labels start at the left unless the form's
// box centres them or sets them to the right.
TEST_F(ScreenLayoutTest, ControlsTakeTheAlignmentOfTheirKind)
{
    struct Exception
    {
        const char *report;
        const char *item;
        TextAlign align;
    };
    const Exception exceptions[] = {
        {"Form1099INT", "F1099INT14", TextAlign::Center}, // CUSIP number
        {"Form1099R", "F1099R7", TextAlign::Center},      // distribution codes
        {"Form1099R", "F1099R8a", TextAlign::Right},      // percentages
        {"Form1099R", "F1099R9a", TextAlign::Right},
        {"Form1099R", "F1099R11", TextAlign::Center}, // first year of Roth contributions
        {"Form1099R", "F1099RDOP", TextAlign::Center},
        {"Form1098", "F1098_3", TextAlign::Center}, // dates and number of properties
        {"Form1098", "F1098_9", TextAlign::Center},
        {"Form1098", "F1098_11", TextAlign::Center},
        {"Form1096", "TotalForms", TextAlign::Center},
        {"Form1096", "FITW", TextAlign::Right},
        {"Form1096", "Total", TextAlign::Right},
    };
    for (const ScreenLayout &layout : ScreenLayouts()) {
        SCOPED_TRACE(nameOf(layout.report));
        const ReportDefinition &report = reportOf(layout);
        for (const ScreenItem &item : layout.items) {
            const ReportBox *box = report.box(QString(item.box));
            ASSERT_NE(box, nullptr) << nameOf(item.box);
            TextAlign expected = TextAlign::Left;
            if (item.kind == ScreenItemKind::Amount)
                expected = TextAlign::Right;
            if (item.kind == ScreenItemKind::Check) {
                expected = TextAlign::Center;
                EXPECT_LE(box->width(), 0.2) << nameOf(item.name);
                EXPECT_NEAR(box->width(), box->y2 - box->y1, 0.03) << nameOf(item.name);
            }
            for (const Exception &exception : exceptions) {
                if (layout.report == QLatin1String(exception.report) && item.name == QLatin1String(exception.item))
                    expected = exception.align;
            }
            if (item.kind != ScreenItemKind::Caption && item.kind != ScreenItemKind::Cover) {
                EXPECT_EQ(box->align, expected) << nameOf(item.name);
            }
        }
    }
}
