// The seven form screens driven for real under the offscreen platform: what they show, their tab
// order, every rule through the window, what reaches the payee file, the navigator, Print, Help
// and the browse-only session.
#include "forms/ui/FrmFormScreen.h"
#include "controls/ui/CheckBoxEdit.h"
#include "forms/FormScreen.h"
#include "forms/ui/FormScreenFixture.h"
#include "forms/ui/Frm1099R.h"
#include "printing/ui/FrmSelectFormType.h"
#include "storage/ui/RSNavigator.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include <functional>
#include <memory>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Drives the seven form screens as real windows over a payer file that the fixture writes into a
// temporary folder, then checks what each action leaves on screen, in the recorded messages and on
// disk. MakeScreen builds a window for a form type; each test fills its controls with SetControl,
// clicks buttons or sends keys, and compares focus, ScriptedUser's messages and OnDisk() with what
// it expects. The table tests loop over kTabCases, kWindowRules or fullScreen's values, closing
// and reopening the payer file between cases so that each case starts from freshly written
// records. The browse-only test opens a second data module on the same file, and asserts that this
// module browses only, before checking that it shows and moves without writing.
class FormScreenTest : public FormScreenFixture
{
protected:
    // Returns both kinds of window through the TFrmFormScreen base, so tests need not care which
    // class they got. The report is found by the name in the form's binding, and the screen is
    // handed a reference to a report held by the fixture's project.
    std::unique_ptr<TFrmFormScreen> MakeScreen(FormType type)
    {
        const ReportDefinition &report = m_reports.Report(QString(FormScreenOf(type).binding.report));
        // Only the 1099-R has a window class of its own, which adds the box 7 hint and the code
        // list; every other type gets the general screen with its type passed in.
        if (type == FormType::Form1099R)
            return std::make_unique<TFrm1099R>(m_data, m_settings, m_folders, report);
        return std::make_unique<TFrmFormScreen>(m_data, m_settings, m_folders, report, type);
    }
};

// The entry controls in the order Tab visits them, from the first box onwards.
QStringList tabOrder(const TFrmFormScreen &screen)
{
    // The walk needs a focus widget to start from, so the screen must already be shown and active
    // (ShowActive); with no focus widget there is nothing to walk.
    QStringList names;
    QWidget *first = screen.focusWidget();
    QWidget *widget = first;
    // The do-while lets the starting widget count too; the walk ends when the chain runs out or
    // comes back round to where it began.
    do {
        // Only enabled controls inside the form picture that accept Tab are kept, so the buttons,
        // the navigator and disabled boxes drop out; the CORRECTED cell drops out because it takes
        // no Tab focus.
        if (screen.Picture->isAncestorOf(widget) && (widget->focusPolicy() & Qt::TabFocus) && widget->isEnabled())
            names << widget->objectName();
        widget = widget->nextInFocusChain();
    } while (widget && widget != first);
    return names;
}

// One row per screen: the form type, its expected window title, and the expected tab order.
struct TabCase
{
    FormType form;
    const char *caption;
    const char *order; // the entry controls after the CORRECTED mark, as Tab visits them
};

// The store-and-reload test also walks these seven rows, so they set the order in which the
// screens are tried there. Each order string must equal tabOrder(...).join(u' ') exactly, names
// separated by single spaces.
const TabCase kTabCases[] = {
    {FormType::Form1099NEC, "Form 1099-NEC Nonemployee Compensation",
     "F1099NEC1 F1099NEC2 F1099NEC4 AcctNum1099NEC SecTINnot F1099NEC5_1 F1099NEC7_1 F1099NEC5_2 F1099NEC7_2"},
    {FormType::Form1099MISC, "Form 1099-MISC Miscellaneous Information",
     "F1099MISC1 F1099MISC2 F1099MISC3 F1099MISC4 F1099MISC5 F1099MISC6 F1099MISC7 F1099MISC8 F1099MISC9 "
     "F1099MISC10 F1099MISC11 F1099MISC12 AcctNum1099MISC FATCA SecTINnot F1099MISC14 F1099MISC15 F1099MISC16_1 "
     "F1099MISC18_1 F1099MISC16_2 F1099MISC18_2"},
    {FormType::Form1099INT, "Form 1099-INT Interest Income",
     "F1099INT1 F1099INT2 F1099INT3 F1099INT4 F1099INT5 F1099INT6 F1099INT7 F1099INT8 F1099INT9 F1099INT10 "
     "F1099INT11 FATCA F1099INT12 F1099INT13 AcctNum1099INT SecTINnot F1099INT14 F1099INT17_1 F1099INT17_2"},
    {FormType::Form1099DIV, "Form 1099-DIV Dividends and Distributions",
     "F1099DIV1a F1099DIV1b F1099DIV2a F1099DIV2b F1099DIV2c F1099DIV2d F1099DIV2e F1099DIV2f F1099DIV3 "
     "F1099DIV4 F1099DIV5 F1099DIV6 F1099DIV7 F1099DIV8 F1099DIV9 F1099DIV10 FATCA F1099DIV12 F1099DIV13 "
     "AcctNum1099DIV SecTINnot F1099DIV16_1 F1099DIV16_2"},
    {FormType::Form1099R,
     "Form 1099-R Distributions From Pensions, Annuities, Retirement or Profit Sharing Plans, IRAs. Insurance "
     "Contracts, etc.",
     "F1099R1 F1099R2 F1099R2b1 F1099R2b2 F1099R3 F1099R4 F1099R5 F1099R6 F1099R7 F1099R7a F1099R8 F1099R8a "
     "F1099R9a F1099R9b F1099R10 F1099R11 FATCA F1099R14_1 F1099R16_1 F1099R14_2 F1099R16_2 AcctNum1099R F1099RDOP "
     "F1099R17_1 F1099R19_1 F1099R17_2 F1099R19_2"},
    {FormType::Form1098, "Form 1098 Mortgage Interest Statement",
     "F1098_1 F1098_2 F1098_3 F1098_4 F1098_5 F1098_6 F1098_7 F1098_8_1 F1098_8_2 F1098_8_3 F1098_8_4 F1098_8_5 "
     "F1098_8_6 F1098_8_7 F1098_9 F1098_10 AcctNum1098 F1098_11"},
    {FormType::Form1099S, "Form 1099-S Proceeds From Real Estate Transactions",
     "F1099S1 F1099S2 F1099S3_1 F1099S3_2 F1099S3_3 F1099S4 F1099S5 AcctNum1099S F1099S6"},
};

// The file and its single payee are opened once; each turn of the loop builds, checks and closes a
// fresh screen over that same record.
TEST_F(FormScreenTest, EachScreenOpensOnItsFirstBoxAndTabsThroughItsBoxesInOrder)
{
    TPayeeRecord payee = Individual(QStringLiteral("Baker"), QStringLiteral("Ann"));
    // The labels are expected to read "Ann Baker" and "Troy NY 12180", so both fields are set
    // explicitly after Individual.
    payee.setText(PayeeField::PayeeName, QStringLiteral("Ann Baker"));
    payee.setText(PayeeField::CityStZip, QStringLiteral("Troy NY 12180"));
    Open(FormPayer(), {payee});
    for (const TabCase &c : kTabCases) {
        SCOPED_TRACE(c.caption);
        const auto screen = MakeScreen(c.form);
        ShowActive(*screen);
        EXPECT_EQ(screen->windowTitle(), QString::fromLatin1(c.caption));
        // tabOrder starts from the focus widget, so a match also proves that the screen opened on
        // the first name in the string.
        EXPECT_EQ(tabOrder(*screen).join(u' '), QString::fromLatin1(c.order));
        const QWidget *corrected = screen->Controls().Control(QLatin1String("Corrected"));
        // The focus policy is a set of flags; the bitwise test checks the Tab flag alone.
        EXPECT_FALSE(corrected->focusPolicy() & Qt::TabFocus) << "CORRECTED is no tab stop";
        // The payee's and the payer's identity over their boxes.
        EXPECT_EQ(screen->Controls().Control<QLabel>(QLatin1String("PayeeCompName"))->text(),
                  QStringLiteral("Ann Baker"));
        EXPECT_EQ(screen->Controls().Control<QLabel>(QLatin1String("PayeeAddress2"))->text(),
                  QStringLiteral("Troy NY 12180"));
        EXPECT_EQ(screen->Controls().Control<QLabel>(QLatin1String("EmpIDNum"))->text(), QStringLiteral("12-3456789"));
        // The navigator moves among payees only: no New, no Delete.
        EXPECT_FALSE(screen->RSNavigator->Button(baNew)->isVisibleTo(screen.get()));
        EXPECT_FALSE(screen->RSNavigator->Button(baDelete)->isVisibleTo(screen.get()));
        // The & marks r as the keyboard mnemonic of the Print button.
        EXPECT_EQ(screen->BtnPrint->text(), QStringLiteral("P&rint"));
        screen->close();
    }
}

// The focused box is painted aqua; leaving it gives it its colour back.
TEST_F(FormScreenTest, TheFocusedBoxIsHighlighted)
{
    Open(FormPayer(), {Business(QStringLiteral("Baker"))});
    const auto screen = MakeScreen(FormType::Form1099NEC);
    ShowActive(*screen);
    QWidget *box1 = screen->Controls().Control(QLatin1String("F1099NEC1"));
    QWidget *box4 = screen->Controls().Control(QLatin1String("F1099NEC4"));
    // An ASSERT, because the colour checks below mean nothing unless box 1 really holds the focus.
    ASSERT_EQ(screen->focusWidget(), box1);
    // Box 4's colour is read before box 4 ever has the focus, so that the restore at the end is
    // checked against its exact original.
    const QColor before = box4->palette().color(QPalette::Base);
    EXPECT_EQ(box1->palette().color(QPalette::Base), TFrmFormScreen::kHighlight);
    box4->setFocus();
    EXPECT_EQ(box4->palette().color(QPalette::Base), TFrmFormScreen::kHighlight);
    EXPECT_NE(box1->palette().color(QPalette::Base), TFrmFormScreen::kHighlight);
    box1->setFocus();
    EXPECT_EQ(box4->palette().color(QPalette::Base), before);
    screen->close();
}

// A check cell lets the form's own square show, so the user sees where to tick; the focused cell
// is still painted aqua.
TEST_F(FormScreenTest, TheFormsSquaresShowThroughTheCheckCells)
{
    Open(FormPayer(), {Business(QStringLiteral("Baker"))});
    const auto screen = MakeScreen(FormType::Form1099NEC);
    ShowActive(*screen);
    for (const char *name : {"Corrected", "F1099NEC2", "SecTINnot"}) {
        SCOPED_TRACE(name);
        auto *cell = screen->Controls().Control<TCheckBoxEdit>(QLatin1String(name));
        // The baseline comes from the bare form drawing under the cell, so it holds only the
        // form's own square.
        const int square = DrawnPixelsOfForm(*screen->Picture, *cell);
        // A rough lower bound for four drawn sides: for a cell 16 pixels wide, more than 4 * 12 =
        // 48 dark pixels must be there.
        ASSERT_GT(square, 4 * (cell->width() - 4)) << "no square under the cell";
        // Equal counts mean the unticked cell draws nothing over the square, neither a fill nor a
        // frame.
        EXPECT_EQ(DrawnPixelsShown(*screen->Picture, *cell), square) << "the cell hides or frames the square";
        // Once ticked, the count must rise above the bare square; the cells stay ticked, and the
        // screen is closed at the end.
        cell->SetChecked(true);
        EXPECT_GT(DrawnPixelsShown(*screen->Picture, *cell), square) << "the X is not drawn";
    }
    QWidget *box2 = screen->Controls().Control(QLatin1String("F1099NEC2"));
    box2->setFocus();
    EXPECT_EQ(box2->palette().color(QPalette::Base), TFrmFormScreen::kHighlight);
    screen->close();
}

// One rule broken through the window. The entries are set in order; payerCleared lists payer
// fields blanked before the file is written; focus is the box expected to hold the focus; and a
// message without a closing full stop gets one added before the comparison.
struct WindowRuleCase
{
    const char *name;
    FormType form;
    std::vector<std::pair<const char *, ControlValue>> entries;
    std::vector<PayerField> payerCleared;
    const char *focus; // "": the focus stays on the first box
    const char *message;
};

// Kept as a constant because the embedded line breaks have to match the shown text exactly; case R
// 4 uses it.
const char *const kCodeInvalid = "Distribution Code is invalid.\n\nCheck the specific IRS instructions\nregarding the "
                                 "correct combinations\nof Distribution Codes for box 7.";
// Blanking one state line's name and ID leaves that line's state box empty on the screen; that is
// how the "must not be blank" rules for the state boxes are broken, since the cases never type
// into those boxes.
const std::vector<PayerField> kNoFirstState{PayerField::StateName1, PayerField::StateID1};
const std::vector<PayerField> kNoSecondState{PayerField::StateName2, PayerField::StateID2};

// Every rule of every screen, broken in the window as a user would break it.
const WindowRuleCase kWindowRules[] = {
    {"NEC 1",
     FormType::Form1099NEC,
     {{"F1099NEC5_1", 100.0}},
     {},
     "F1099NEC7_1",
     "Boxes 6 and 7 must not be blank when there is data in box 5."},
    {"NEC 2",
     FormType::Form1099NEC,
     {{"F1099NEC7_1", 500.0}},
     kNoFirstState,
     "",
     "Box 6 must not be blank when there is data in box 7."},
    {"NEC 3",
     FormType::Form1099NEC,
     {{"F1099NEC5_2", 100.0}},
     {},
     "F1099NEC7_2",
     "Boxes 6 and 7 must not be blank when there is data in box 5."},
    {"NEC 4",
     FormType::Form1099NEC,
     {{"F1099NEC7_2", 500.0}},
     kNoSecondState,
     "",
     "Box 6 must not be blank when there is data in box 7."},
    {"MISC 1",
     FormType::Form1099MISC,
     {{"F1099MISC16_1", 1.0}},
     {},
     "F1099MISC18_1",
     "Boxes 17 and 18 must not be blank when there is data in box 16."},
    {"MISC 2",
     FormType::Form1099MISC,
     {{"F1099MISC18_1", 10.0}},
     kNoFirstState,
     "",
     "Box 17 must be completed when there is data in box 18."},
    {"MISC 3",
     FormType::Form1099MISC,
     {{"F1099MISC16_2", 1.0}},
     {},
     "F1099MISC18_2",
     "Boxes 17 and 18 must not be blank when there is data in box 16."},
    {"MISC 4",
     FormType::Form1099MISC,
     {{"F1099MISC18_2", 10.0}},
     kNoSecondState,
     "",
     "Box 17 must not be blank when there is data in box 18."},
    {"INT 1",
     FormType::Form1099INT,
     {{"F1099INT6", 25.0}},
     {},
     "F1099INT7",
     "If you enter an amount in box 6, you must complete box 7"},
    {"INT 2",
     FormType::Form1099INT,
     {{"F1099INT7", QStringLiteral("CANADA")}},
     {},
     "F1099INT6",
     "If you complete box 7, you must enter an amount in box 6"},
    {"DIV 1",
     FormType::Form1099DIV,
     {{"F1099DIV1a", 100.0}, {"F1099DIV1b", 100.01}},
     {},
     "F1099DIV1b",
     "Value of Box 1b cannot be greater than the value of Box 1a"},
    {"DIV 2",
     FormType::Form1099DIV,
     {{"F1099DIV2a", 50.0}, {"F1099DIV2b", 20.0}, {"F1099DIV2c", 20.0}, {"F1099DIV2d", 10.0}, {"F1099DIV2f", 0.01}},
     {},
     "F1099DIV2a",
     "Value of Box 2a must not be less than the sum Value of boxes 2b, 2c, 2d and 2f"},
    {"DIV 3",
     FormType::Form1099DIV,
     {{"F1099DIV2e", 1.0}},
     {},
     "F1099DIV2e",
     "Value of box 2e cannot be greater than th value of box 1a"},
    {"DIV 4",
     FormType::Form1099DIV,
     {{"F1099DIV5", 1.0}},
     {},
     "F1099DIV5",
     "Value of Box 5 cannot be greater than the value of Box 1a"},
    {"DIV 5",
     FormType::Form1099DIV,
     {{"F1099DIV7", 5.0}},
     {},
     "F1099DIV8",
     "If you enter an amount in box 7, you must complete box 8"},
    {"DIV 6",
     FormType::Form1099DIV,
     {{"F1099DIV8", QStringLiteral("FRANCE")}},
     {},
     "F1099DIV7",
     "If you complete box 8, you must enter an amount in box 7"},
    {"R 1",
     FormType::Form1099R,
     {{"F1099R1", 400.0}, {"F1099R2", 500.0}, {"F1099R7", QStringLiteral("7")}},
     {},
     "F1099R2",
     "Box 2a cannot be greater than box 1"},
    {"R 2", FormType::Form1099R, {{"F1099R3", 1.0}}, {}, "F1099R3", "Box 3 cannot be greater than box 2a"},
    {"R 3", FormType::Form1099R, {{"F1099R1", 1000.0}}, {}, "F1099R7", "Distribution code is missing."},
    {"R 4", FormType::Form1099R, {{"F1099R1", 1000.0}, {"F1099R7", QStringLiteral("11")}}, {}, "F1099R7", kCodeInvalid},
    {"R 5",
     FormType::Form1099R,
     {{"F1099R14_1", 1.0}},
     {},
     "F1099R16_1",
     "Boxes 15 and 16 must not be blank when there is data in box 14."},
    {"R 6",
     FormType::Form1099R,
     {{"F1099R16_1", 1.0}},
     kNoFirstState,
     "",
     "Box 15 must not be blank when there is data in box 16."},
    {"R 7",
     FormType::Form1099R,
     {{"F1099R14_2", 1.0}},
     {},
     "F1099R16_2",
     "Boxes 15 and 16 must not be blank when there is data in box 14."},
    {"R 8",
     FormType::Form1099R,
     {{"F1099R16_2", 1.0}},
     kNoSecondState,
     "",
     "Box 15 must not be blank when there is data in box 16."},
    {"R 9",
     FormType::Form1099R,
     {{"F1099R17_1", 5.0}, {"F1099R19_1", 100.0}},
     {PayerField::Locality1},
     "F1099R19_1",
     "Boxes 18 and 19 must not be blank when there is data in box 17."},
    {"R 10",
     FormType::Form1099R,
     {{"F1099R19_1", 100.0}},
     {PayerField::Locality1},
     "",
     "Box 18 must not be blank when there is data in box 19."},
    {"R 11",
     FormType::Form1099R,
     {{"F1099R17_2", 5.0}},
     {},
     "F1099R19_2",
     "Boxes 18 and 19 must not be blank when there is data in box 17."},
    {"R 12",
     FormType::Form1099R,
     {{"F1099R19_2", 100.0}},
     {PayerField::Locality2},
     "",
     "Box 18 must not be blank when there is data in box 19."},
    {"1098 1", FormType::Form1098, {{"F1098_1", 1200.0}}, {}, "F1098_3", "Mortgage origination date is invalid"},
    {"1098 2",
     FormType::Form1098,
     {{"F1098_6", 300.0}, {"F1098_3", QStringLiteral("03/15/2019")}},
     {},
     "F1098_8_1",
     "When box 7 is not checked; you must complete\natleast one line within box 8"},
    {"1098 3",
     FormType::Form1098,
     {{"F1098_1", 1200.0}, {"F1098_3", QStringLiteral("03/15/2019")}, {"F1098_7", true}},
     {},
     "F1098_9",
     "Number of properties securing the mortgage must not be zero"},
    {"S 1", FormType::Form1099S, {}, {}, "F1099S1", "Date of closing is invalid"},
    {"S 2",
     FormType::Form1099S,
     {{"F1099S1", QStringLiteral("01/01/2023")}},
     {},
     "F1099S1",
     "Date of closing must be within calendar year 2022"},
};

// A broken rule keeps the screen open on the same payee, shows its message (the error display
// ends it with a full stop), puts the focus on the box at fault and writes nothing.
TEST_F(FormScreenTest, EveryRuleRefusesTheCloseWithItsMessageAndFocus)
{
    // Each case builds its own payer and payee, so no entries or payer changes carry over from one
    // case to the next.
    for (const WindowRuleCase &c : kWindowRules) {
        SCOPED_TRACE(c.name);
        // The file of the previous case is closed before Open rewrites the files in the same
        // temporary folder.
        m_data.ClosePayerFile();
        TPayerRecord payer = FormPayer();
        for (PayerField field : c.payerCleared)
            payer.setText(field, QString());
        Open(payer, {Business(QStringLiteral("Baker"))});
        const std::vector<TPayeeRecord> before = OnDisk();
        // Cleared after Open, so that only the messages raised by the close are counted.
        m_user.clear();

        const auto screen = MakeScreen(c.form);
        ShowActive(*screen);
        // Remembered for the cases with an empty focus, where the focus is expected to stay on the
        // box the screen opened on.
        QWidget *first = screen->focusWidget();
        for (const auto &[name, value] : c.entries)
            SetControl(screen->Controls(), name, value);
        // Close runs the screen's rules; a broken rule must refuse the close.
        screen->BtnClose->click();

        // An ASSERT, so that the at(0) reads below are sure to find a message.
        ASSERT_EQ(m_user.messages().size(), 1);
        QString expected = QString::fromUtf8(c.message);
        // For example "If you enter an amount in box 6, you must complete box 7" is compared as
        // "...box 7.", while kCodeInvalid already ends in a full stop and is left as it is.
        if (!expected.endsWith(u'.'))
            expected += u'.';
        EXPECT_EQ(m_user.messages().at(0).text, expected);
        EXPECT_EQ(m_user.messages().at(0).flags, MsgFlags::Error);
        EXPECT_TRUE(screen->isVisible());
        // *c.focus is the first character, so an empty string picks the remembered first box.
        const QWidget *focus = *c.focus ? screen->Controls().Control(QLatin1String(c.focus)) : first;
        EXPECT_EQ(screen->focusWidget(), focus);
        EXPECT_EQ(OnDisk(), before);
        // hide rather than close: the close would run the rules again, while hide only takes the
        // window off screen before it is destroyed at the end of the turn.
        screen->hide();
    }
}

// Distinct values for every entry control of a screen that pass its rules.
std::vector<std::pair<const char *, ControlValue>> fullScreen(FormType form)
{
    // Builds one value per entry control, in binding order, each matched to the control's kind so
    // that SetControl takes it.
    const FormScreen &screen = FormScreenOf(form);
    std::vector<std::pair<const char *, ControlValue>> values;
    // Amounts are pre-incremented from 1.25, giving 2.25, 3.25, 4.25 and so on; each is distinct
    // and has cents, so two boxes stored in each other's fields or rounded would differ.
    double amount = 1.25;
    for (const ControlBinding &row : screen.binding.controls) {
        // Controls that take no entry, such as labels, get no value.
        if (!IsEntryKind(row.kind))
            continue;
        ControlValue value;
        switch (row.kind) {
        case ControlKind::Amount:
            value = (amount += 1);
            break;
        case ControlKind::CheckCell:
            value = true;
            break;
        case ControlKind::Date:
            // A date inside 2022, which keeps the 1099-S closing-date rule and the 1098
            // origination-date rule satisfied.
            value = QStringLiteral("06/15/2022");
            break;
        case ControlKind::Digits:
            // A non-zero number, which keeps a count rule such as the 1098's number of properties
            // from firing.
            value = QStringLiteral("12");
            break;
        default:
            // The first row.width characters of a fixed string: width 4 gives "A1B2", and any
            // width over 25 gives the whole string.
            value = QStringLiteral("A1B2C3D4E5F6G7H8I9J0K1L2M").left(row.width);
            break;
        }
        values.emplace_back(row.control.data(), value);
    }
    // Where a rule compares boxes, the larger box is larger.
    for (auto &[name, value] : values) {
        const QLatin1String control(name);
        if (control == QLatin1String("F1099DIV1a") || control == QLatin1String("F1099R1"))
            value = 9000.0;
        if (control == QLatin1String("F1099DIV2a") || control == QLatin1String("F1099R2"))
            value = 8000.0;
        // 7B is a code pair the 1099-R accepts, where a single letter or digit might not be.
        if (control == QLatin1String("F1099R7"))
            value = QStringLiteral("7B");
    }
    return values;
}

// What a screen stores lands in its own fields of the payee record on disk and nowhere else:
// the record read back equals the one before with exactly those fields set.
TEST_F(FormScreenTest, EveryBoxOfEveryScreenReachesItsFieldAndNothingElseChanges)
{
    // The baseline record that every screen starts from; each case reopens a file holding just
    // this payee.
    TPayeeRecord original = Individual(QStringLiteral("Baker"), QStringLiteral("Ann"));
    // Something in every other form's boxes, which no screen but its own may touch.
    for (const FieldDef &field : PayeeFields()) {
        if (field.type == FieldType::Amount)
            RecordImage::setAmount(original.bytes(), field, 0.5);
    }
    // A reserved byte is given a non-zero value, so a store that rewrites bytes it does not own
    // shows up.
    original.bytes()[423] = 0x5A; // reserved bytes
    for (const TabCase &c : kTabCases) {
        SCOPED_TRACE(c.caption);
        m_data.ClosePayerFile();
        Open(FormPayer(), {original});
        const std::vector<std::pair<const char *, ControlValue>> values = fullScreen(c.form);
        {
            const auto screen = MakeScreen(c.form);
            ShowActive(*screen);
            for (const auto &[name, value] : values)
                SetControl(screen->Controls(), name, value);
            screen->BtnClose->click();
            // If any rule refuses, all its messages, joined with |, appear in the failure text.
            ASSERT_TRUE(m_user.messages().isEmpty()) << m_user.messageTexts().join(u'|').toStdString();
            EXPECT_FALSE(screen->isVisible());
        }
        m_data.ClosePayerFile();
        TPayeeRecord expected = original;
        // The expected record is built by mapping each control name through the binding to its
        // field, then writing the value with the setter for the value's type.
        const FormBinding &binding = FormScreenOf(c.form).binding;
        for (const auto &[name, value] : values) {
            const FieldDef &field = *FindField(PayeeFields(), QString(binding.Control(QLatin1String(name))->field));
            if (const double *number = std::get_if<double>(&value))
                RecordImage::setAmount(expected.bytes(), field, *number);
            else if (const bool *tick = std::get_if<bool>(&value))
                RecordImage::setFlag(expected.bytes(), field, *tick);
            else if (field.type == FieldType::Int32)
                RecordImage::setInteger(expected.bytes(), field, std::get<QString>(value).toInt());
            else
                RecordImage::setText(expected.bytes(), field, std::get<QString>(value));
        }
        const std::vector<TPayeeRecord> stored = ReadPayees(m_path);
        ASSERT_EQ(stored.size(), 1u);
        // The record images are compared whole, byte for byte, so both the written fields and
        // every untouched byte are checked.
        EXPECT_EQ(ImageOf(stored[0]), ImageOf(expected));

        // Opened again, the screen shows what was stored.
        m_data.OpenPayerFile(m_path);
        const auto again = MakeScreen(c.form);
        ShowActive(*again);
        for (const auto &[name, value] : values) {
            QWidget *widget = again->Controls().Control(QLatin1String(name));
            if (const double *number = std::get_if<double>(&value))
                EXPECT_DOUBLE_EQ(static_cast<TDollarEdit *>(widget)->Value(), *number) << name;
            else if (const bool *tick = std::get_if<bool>(&value))
                EXPECT_EQ(static_cast<TCheckBoxEdit *>(widget)->Checked(), *tick) << name;
            else if (auto *date = qobject_cast<TDateEdit *>(widget))
                EXPECT_EQ(date->Text(), std::get<QString>(value)) << name;
            else
                EXPECT_EQ(static_cast<QLineEdit *>(widget)->text(), std::get<QString>(value)) << name;
        }
        again->close();
    }
}

// A broken rule stops the navigator too: the screen stays on the payee, nothing is written.
TEST_F(FormScreenTest, TheNavigatorMovesOnlyPastAPayeeThatKeepsTheRules)
{
    TPayerRecord payer = FormPayer();
    payer.setText(PayerField::StateName1, QString());
    payer.setText(PayerField::StateID1, QString());
    Open(payer, {Business(QStringLiteral("Baker")), Business(QStringLiteral("Carter"))});
    const std::vector<TPayeeRecord> before = OnDisk();
    const auto screen = MakeScreen(FormType::Form1099NEC);
    ShowActive(*screen);
    SetControl(screen->Controls(), "F1099NEC1", 800.0);
    SetControl(screen->Controls(), "F1099NEC7_1", 500.0);

    // Alt+N goes to the next payee from the keyboard; the move must run the rules first.
    QTest::keyClick(screen->focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(m_user.messageTexts(),
              QStringList{QStringLiteral("Box 6 must not be blank when there is data in box 7.")});
    // Record numbers count from 1, so 1 is still Baker and 2 below is Carter.
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 1);
    EXPECT_EQ(OnDisk(), before);

    // Mended, the move stores the payee being left and shows the next one.
    SetControl(screen->Controls(), "F1099NEC7_1", 0.0);
    QTest::keyClick(screen->focusWidget(), Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 2);
    // The move stored the payee being left: Baker's box 1 holds 800 on disk.
    EXPECT_EQ(OnDisk().at(0).amount(PayeeField::F1099NEC1), 800);
    // The screen now shows Carter's record, whose box 1 is empty.
    EXPECT_EQ(screen->Controls().Control<TDollarEdit>(QLatin1String("F1099NEC1"))->Value(), 0);
    EXPECT_EQ(screen->Controls().Control<QLabel>(QLatin1String("PayeeCompName"))->text(), QStringLiteral("Carter"));
    screen->close();
}

TEST_F(FormScreenTest, PrintChecksStoresCountsAndAsksForTheKindOfOutput)
{
    Open(FormPayer(), {Business(QStringLiteral("Baker"))});
    const auto screen = MakeScreen(FormType::Form1099NEC);
    ShowActive(*screen);

    // Nothing to print: the error, and no choice is offered.
    screen->BtnPrint->click();
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("There are no forms available for printing.")});
    EXPECT_EQ(m_user.WindowsRun(), 0);

    // With a form: stored and posted first; the choice offered with the form's name; Cancel still
    // takes the Mask SSN box.
    m_user.clear();
    // One amount makes the payee a printable form, which FormCount counts below.
    SetControl(screen->Controls(), "F1099NEC1", 250.0);
    // The queued handler stands in for the user in the choice window when Print opens it. It ticks
    // Mask SSN and cancels, and the tick must still reach the data module.
    m_user.QueueWindow([](QDialog &dialog) {
        auto &choice = static_cast<TFrmSelectFormType &>(dialog);
        EXPECT_EQ(choice.windowTitle(), QStringLiteral("Form 1099-NEC"));
        EXPECT_TRUE(choice.RBProgGen->isChecked());
        EXPECT_FALSE(choice.ChkMaskSSN->isChecked());
        choice.ChkMaskSSN->setChecked(true);
        return int(QDialog::Rejected);
    });
    screen->BtnPrint->click();
    EXPECT_EQ(OnDisk().at(0).amount(PayeeField::F1099NEC1), 250);
    EXPECT_EQ(m_data.FormCount, 1);
    EXPECT_TRUE(m_data.MaskSSN);
    EXPECT_TRUE(m_user.messages().isEmpty());

    // Pre-printed: the system's print dialog for the report's job; cancelled there, nothing more.
    m_user.QueueWindow([](QDialog &dialog) {
        auto &choice = static_cast<TFrmSelectFormType &>(dialog);
        EXPECT_TRUE(choice.ChkMaskSSN->isChecked());
        choice.RBRedCopy->setChecked(true);
        return int(QDialog::Accepted);
    });
    screen->BtnPrint->click();
    // ScriptedUser records the job name it was asked to print; the test's comment calls that
    // dialog cancelled, and nothing further happens.
    EXPECT_EQ(m_user.PrintJobsAsked(), QStringList{QStringLiteral("Form 1099-NEC Report")});
    EXPECT_TRUE(m_user.messages().isEmpty());
    screen->close();
}

TEST_F(FormScreenTest, HelpOpensTheFormsInstructionsOrSaysTheyAreMissing)
{
    Open(FormPayer(), {Business(QStringLiteral("Baker"))});
    // Nothing is in the program folder yet, so both screens report the instructions missing and
    // open nothing.
    for (FormType form : {FormType::Form1099NEC, FormType::Form1099R}) {
        const auto screen = MakeScreen(form);
        ShowActive(*screen);
        m_user.clear();
        screen->BtnHelp->click();
        EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("The IRS Instructions cannot be found")});
        EXPECT_TRUE(m_user.openedExternally().isEmpty());
        screen->close();
    }
    // The 1099-NEC opens the 1099-MISC instructions, from the program's folder.
    QDir().mkpath(m_folders.ProgramFolder);
    // A few bytes under the name the 1099-NEC looks for are enough; the test only checks which
    // path is opened.
    WriteWholeFile(m_folders.ProgramFolder + QStringLiteral("i1099misc22.pdf"), "%PDF");
    const auto screen = MakeScreen(FormType::Form1099NEC);
    ShowActive(*screen);
    m_user.clear();
    screen->BtnHelp->click();
    // ProgramFolder ends with a slash, so plain concatenation gives the full path.
    EXPECT_EQ(m_user.openedExternally(), QStringList{m_folders.ProgramFolder + QStringLiteral("i1099misc22.pdf")});
    // F1 opens the program's help at the screen's topic.
    QTest::keyClick(screen->focusWidget(), Qt::Key_F1);
    EXPECT_EQ(m_user.helpTopics(), QList<int>{26});
    screen->close();
}

// The offsets of the form are read when its screen is shown.
TEST_F(FormScreenTest, ShowingAScreenReadsItsPrintOffsets)
{
    Open(FormPayer(), {Business(QStringLiteral("Baker"))});
    // The offsets are stored in the settings under the form's key before the screen exists, so
    // only the showing can have copied them.
    m_settings.SetFormOffsets(QStringLiteral("F1099MISC"), {0.25, -0.125});
    const auto screen = MakeScreen(FormType::Form1099MISC);
    ShowActive(*screen);
    // Offsets is indexed by the form type's number.
    EXPECT_EQ(m_data.Offsets[std::size_t(FormType::Form1099MISC)], (PrintOffsets{0.25, -0.125}));
    screen->close();
}

// A second copy of the program only browses: every screen shows and moves, says that nothing is
// kept, takes no entries and writes nothing, whatever the rules would say.
TEST_F(FormScreenTest, ABrowseOnlySessionShowsAndMovesButWritesNothing)
{
    TPayeeRecord first = Business(QStringLiteral("Baker"));
    first.setAmount(PayeeField::F1099NEC1, 75);
    Open(FormPayer(), {first, Business(QStringLiteral("Carter"))});
    // The fixture's module already holds the file open, so this second module on the same path
    // comes up browse-only, as the ASSERT requires.
    TFrmDataModule second;
    second.OpenPayerFile(m_path);
    ASSERT_TRUE(second.RSPayee.BrowseOnly());
    const std::vector<TPayeeRecord> before = OnDisk();
    m_user.clear();

    const ReportDefinition &report = m_reports.Report(QStringLiteral("Form1099S"));
    // The 1099-S is chosen because its closing-date rule (case S 1) would refuse any move or close
    // while the date is empty.
    TFrmFormScreen screen(second, m_settings, m_folders, report, FormType::Form1099S);
    ShowActive(screen);
    EXPECT_TRUE(screen.LblBrowseOnly->isVisible());
    EXPECT_FALSE(screen.Controls().Control(QLatin1String("F1099S2"))->isEnabled());
    // The 1099-S needs a date of closing to move on; browsing needs none.
    screen.RSNavigator->Button(baNext)->click();
    EXPECT_EQ(second.RSPayee.CurrentRecord(), 2);
    EXPECT_EQ(screen.Controls().Control<QLabel>(QLatin1String("PayeeCompName"))->text(), QStringLiteral("Carter"));
    screen.close();
    EXPECT_FALSE(screen.isVisible());
    EXPECT_TRUE(m_user.messages().isEmpty());
    // Nothing reached the file, although the screen was closed with the 1099-S date left blank.
    EXPECT_EQ(OnDisk(), before);
    second.ClosePayerFile();
}

} // namespace
