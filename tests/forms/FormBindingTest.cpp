// The form screens' binding tables: each screen lays its labels and entry controls over named
// boxes of the form drawings in the report project the program ships, one box each, inside the
// form and apart, with the alignment each kind of control needs; and each entry control of a payee
// form stores one field of that form in the payee record, every such field exactly once.
#include "forms/FormBinding.h"
#include "controls/ValidCharsPattern.h"
#include "payers/PayeeRecord.h"
#include "printing/ReportProject.h"
#include "support/QtPrinters.h"

#include <QHash>
#include <QSet>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace Qt::Literals::StringLiterals;

namespace kovrin {
void PrintTo(TextAlign align, std::ostream *out)
{
    *out << (align == TextAlign::Left ? "left" : align == TextAlign::Right ? "right" : "centre");
}
} // namespace kovrin

namespace {

class FormBindingTest : public ::testing::Test
{
protected:
    void SetUp() override { m_project.Open(QStringLiteral(KOVRIN_REPORT_PROJECT)); }

    const ReportDefinition &ReportOf(const FormBinding &binding) const { return m_project.Report(binding.report); }

    ReportProject m_project;
};

std::string nameOf(QLatin1String name)
{
    return std::string(name.data(), std::size_t(name.size()));
}

} // namespace

TEST_F(FormBindingTest, EachScreenIsDrawnByItsFormsReport)
{
    const QStringList expected = {
        QStringLiteral("Form1098"),     QStringLiteral("Form1099DIV"), QStringLiteral("Form1099INT"),
        QStringLiteral("Form1099MISC"), QStringLiteral("Form1099NEC"), QStringLiteral("Form1099R"),
        QStringLiteral("Form1099S"),
    };
    for (int type = 0; type < kFormTypeCount; ++type)
        EXPECT_EQ(QString(FormBindingOf(FormType(type)).report), expected[type]);
    EXPECT_EQ(QString(Form1096Binding().report), QStringLiteral("Form1096"));
    ASSERT_EQ(FormBindings().size(), 8u);
    for (const FormBinding &binding : FormBindings())
        EXPECT_TRUE(m_project.ReportNames().contains(QString(binding.report))) << nameOf(binding.report);
}

// Every box a report names is filled or covered on its screen: each printed value shows in the
// place it prints, and no box drawn for the screen is left unused. The outline "Form" is the
// picture itself.
TEST_F(FormBindingTest, EveryNamedBoxHasExactlyOneScreenItem)
{
    for (const FormBinding &binding : FormBindings()) {
        SCOPED_TRACE(nameOf(binding.report));
        const ReportDefinition &report = ReportOf(binding);
        QSet<QString> names;
        QSet<QString> boxes;
        for (const ControlBinding &item : binding.controls) {
            EXPECT_FALSE(names.contains(QString(item.control))) << "two items named " << nameOf(item.control);
            EXPECT_FALSE(boxes.contains(QString(item.box))) << "two items over " << nameOf(item.box);
            EXPECT_NE(report.box(QString(item.box)), nullptr)
                << nameOf(item.control) << " has no box " << nameOf(item.box);
            names.insert(QString(item.control));
            boxes.insert(QString(item.box));
        }
        for (const ReportBox &box : report.boxes) {
            if (box.name != kFormOutlineBox) {
                EXPECT_TRUE(boxes.contains(box.name)) << "no screen item over " << box.name.toStdString();
            }
        }
    }
}

TEST_F(FormBindingTest, ItemsLieInsideTheFormAndApart)
{
    for (const FormBinding &binding : FormBindings()) {
        SCOPED_TRACE(nameOf(binding.report));
        const ReportDefinition &report = ReportOf(binding);
        const ReportBox *outline = report.box(kFormOutlineBox);
        ASSERT_NE(outline, nullptr);
        std::vector<const ReportBox *> placed;
        for (const ControlBinding &item : binding.controls) {
            const ReportBox *box = report.box(QString(item.box));
            ASSERT_NE(box, nullptr) << nameOf(item.box);
            EXPECT_TRUE(outline->contains(*box)) << nameOf(item.control);
            for (const ReportBox *other : placed)
                EXPECT_FALSE(box->overlaps(*other)) << nameOf(item.control) << " and " << other->name.toStdString();
            placed.push_back(box);
        }
    }
}

// The screens take each control's alignment from its box: amounts are right-aligned, check cells
// are small squares with the "X" centred, texts and labels start at the left unless the form's
// box centres them or sets them to the right.
TEST_F(FormBindingTest, ControlsTakeTheAlignmentOfTheirKind)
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
    for (const FormBinding &binding : FormBindings()) {
        SCOPED_TRACE(nameOf(binding.report));
        const ReportDefinition &report = ReportOf(binding);
        for (const ControlBinding &item : binding.controls) {
            const ReportBox *box = report.box(QString(item.box));
            ASSERT_NE(box, nullptr) << nameOf(item.box);
            TextAlign expected = TextAlign::Left;
            if (item.kind == ControlKind::Amount)
                expected = TextAlign::Right;
            if (item.kind == ControlKind::CheckCell) {
                expected = TextAlign::Center;
                EXPECT_LE(box->width(), 0.2) << nameOf(item.control);
                EXPECT_NEAR(box->width(), box->y2 - box->y1, 0.03) << nameOf(item.control);
            }
            for (const Exception &exception : exceptions) {
                if (binding.report == QLatin1String(exception.report) && item.control == QLatin1String(exception.item))
                    expected = exception.align;
            }
            if (item.kind != ControlKind::Caption && item.kind != ControlKind::Cover) {
                EXPECT_EQ(box->align, expected) << nameOf(item.control);
            }
        }
    }
}

TEST_F(FormBindingTest, ControlIsFoundByName)
{
    const FormBinding &binding = FormBindingOf(FormType::Form1099NEC);
    const ControlBinding *control = binding.Control("SecTINnot"_L1);
    ASSERT_NE(control, nullptr);
    EXPECT_EQ(QString(control->field), QStringLiteral("SecTINnot1099NEC"));
    EXPECT_EQ(QString(control->box), QStringLiteral("SecTINnot"));
    EXPECT_EQ(binding.Control("F1099MISC1"_L1), nullptr);
    EXPECT_EQ(Form1096Binding().Control("CB1099R"_L1)->kind, ControlKind::CheckCell);
}

namespace {

// A payee form and its section of the payee record: the box fields named "F" and the form
// ("F1099NEC1") and the form's own CORRECTED, 2nd TIN notice, FATCA and account number fields,
// named with the form at the end ("Corrected1099NEC").
struct FormSection
{
    FormType type;
    QLatin1String form;
};

const FormSection kSections[] = {
    {FormType::Form1098, "1098"_L1},       {FormType::Form1099DIV, "1099DIV"_L1},
    {FormType::Form1099INT, "1099INT"_L1}, {FormType::Form1099MISC, "1099MISC"_L1},
    {FormType::Form1099NEC, "1099NEC"_L1}, {FormType::Form1099R, "1099R"_L1},
    {FormType::Form1099S, "1099S"_L1},
};

bool inSection(const FieldDef &field, QLatin1String form)
{
    const QString name = QString::fromLatin1(field.name);
    return field.type != FieldType::Reserved && (name.startsWith(u'F' + QString(form)) || name.endsWith(form));
}

} // namespace

// A payee form screen stores every field of its section of the payee record, each in exactly one
// entry control of a kind that can show it and with room for no more than the field holds; labels
// and the Form 1096 store nothing.
TEST_F(FormBindingTest, EachFieldOfAFormIsStoredByOneControlOfItsScreen)
{
    for (const FormSection &section : kSections) {
        const FormBinding &binding = FormBindingOf(section.type);
        SCOPED_TRACE(nameOf(binding.report));
        QHash<QString, int> stores;
        for (const ControlBinding &item : binding.controls) {
            const QString field(item.field);
            if (!IsEntryKind(item.kind)) {
                EXPECT_TRUE(field.isEmpty()) << nameOf(item.control) << " is read-only";
                continue;
            }
            ASSERT_EQ(BindingFault(item, PayeeFields()), QString());
            const FieldDef *def = FindField(PayeeFields(), field);
            EXPECT_TRUE(inSection(*def, section.form)) << nameOf(item.control) << " stores " << def->name;
            EXPECT_FALSE(stores.contains(field)) << "two controls store " << def->name;
            ++stores[field];
            if (def->type == FieldType::Int32) { // every number the user can type fits
                EXPECT_GT(item.width, 0) << nameOf(item.control);
                EXPECT_LE(item.width, 9) << nameOf(item.control);
            }
            if (item.kind == ControlKind::Text) {
                EXPECT_TRUE(ParseValidChars(QString(item.chars))) << nameOf(item.control);
            } else {
                EXPECT_TRUE(item.chars.isEmpty()) << nameOf(item.control);
            }
        }
        for (const FieldDef &def : PayeeFields()) {
            if (inSection(def, section.form)) {
                EXPECT_EQ(stores.value(QString::fromLatin1(def.name)), 1) << def.name;
            }
        }
    }
    for (const ControlBinding &item : Form1096Binding().controls)
        EXPECT_TRUE(item.field.isEmpty()) << nameOf(item.control);
}
