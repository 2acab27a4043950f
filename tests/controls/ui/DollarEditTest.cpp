// The amount edit, typed into for real in an active window under the offscreen platform.
#include "controls/ui/DollarEdit.h"
#include "controls/ui/Calculator.h"
#include "helpers/AppException.h"
#include "helpers/NumberHelpers.h"
#include "support/ScriptedUser.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <functional>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Characters typed one by one onto `widget`.
void typeOn(QWidget *widget, const char *keys)
{
    // keyClicks sends every character as its own key press and release.
    QTest::keyClicks(widget, QString::fromLatin1(keys));
}

// Keys as the user types them: "\b" is Backspace, "\r" Enter.
void typeKeys(QWidget *widget, const char *keys)
{
    // Any other character goes to the char overload of keyClick, which presses that character's
    // key.
    for (const char *k = keys; *k != '\0'; ++k) {
        if (*k == '\b')
            QTest::keyClick(widget, Qt::Key_Backspace);
        else if (*k == '\r')
            QTest::keyClick(widget, Qt::Key_Return);
        else
            QTest::keyClick(widget, *k);
    }
}

// A window with a plain edit that holds the focus at first and two amount fields, the second
// to move to.
class DollarEditTest : public ::testing::Test
{
protected:
    // m_start comes first in the layout and the tab order, so it takes the focus on show and both
    // amount fields start unfocused; enter() then gives them a real focus-in.
    DollarEditTest()
    {
        auto *layout = new QVBoxLayout(&m_window);
        layout->addWidget(m_start); // takes the focus when the window shows
        layout->addWidget(m_field);
        layout->addWidget(m_next);
        m_field->setObjectName(QStringLiteral("field"));
        m_next->setObjectName(QStringLiteral("next"));
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        m_window.activateWindow();
        QApplication::processEvents();
        EXPECT_TRUE(m_start->hasFocus());

        // A calculator that opens where the test does not expect one fails the test instead of
        // leaving it waiting in the calculator's modal loop.
        m_guard.setInterval(0);
        QObject::connect(&m_guard, &QTimer::timeout, &m_guard, [this] {
            if (m_expectCalculator)
                return;
            // Every top-level widget is scanned because the calculator shows as a window of its
            // own.
            for (QWidget *window : QApplication::topLevelWidgets()) {
                if (auto *calc = qobject_cast<TCalculator *>(window); calc && calc->isVisible()) {
                    ADD_FAILURE() << "the calculator opened unexpectedly";
                    calc->reject();
                }
            }
        });
        m_guard.start();
    }

    // Focus into the field as a click or Tab would put it there.
    void enter(TDollarEdit *field)
    {
        // The Tab focus reason lets the field treat this as arriving by Tab; the ASSERT stops the
        // test at once if the focus did not move.
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());
    }

    // Leaves the field with Tab.
    void leave(TDollarEdit *field)
    {
        QTest::keyClick(field, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // Runs `trigger`, which is to open the calculator modally, and works the calculator with
    // `drive` from inside its modal loop. A calculator still open afterwards is closed, so that
    // no test can hang in it. Returns whether the calculator opened.
    bool withCalculator(TDollarEdit *field, const std::function<void()> &trigger,
                        const std::function<void(TCalculator &)> &drive)
    {
        // The zero-interval poll runs inside the modal loop that trigger starts, and it stops
        // itself before drive so that drive's own event processing does not call it again. poll
        // and opened are locals captured by reference, which holds because trigger blocks until
        // the calculator closes. opened stays false when trigger returns without a visible
        // calculator, as in the read-only case.
        bool opened = false;
        m_expectCalculator = true;
        QTimer poll;
        poll.setInterval(0);
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            TCalculator *calc = field->Calculator();
            if (calc == nullptr || !calc->isVisible())
                return;
            poll.stop();
            opened = true;
            drive(*calc);
            if (calc->isVisible())
                calc->reject();
        });
        poll.start();
        trigger();
        poll.stop();
        QApplication::processEvents(); // the field's window gets the keyboard back
        // Turned off only after the calculator has closed, so the guard goes back to failing any
        // later pop-up.
        m_expectCalculator = false;
        return opened;
    }

    ScriptedUser m_user;
    QTimer m_guard;
    bool m_expectCalculator = false;
    QWidget m_window;
    // The default member initialisers can parent these fields to m_window because it is declared
    // above them and so is built first.
    QLineEdit *m_start = new QLineEdit(&m_window);
    TDollarEdit *m_field = new TDollarEdit(&m_window);
    TDollarEdit *m_next = new TDollarEdit(&m_window);
};

// A text limit of 13 is 9 dollar digits, the point, 2 cent digits and one minus sign.
TEST_F(DollarEditTest, StartsAsAnEmptyRightAlignedAmount)
{
    EXPECT_EQ(m_field->text(), QStringLiteral("0.00"));
    EXPECT_EQ(m_field->Value(), 0.0);
    EXPECT_EQ(m_field->DollarDigits(), 9);
    EXPECT_EQ(m_field->CentDigits(), 2);
    EXPECT_EQ(m_field->textLimit(), 13);
    EXPECT_TRUE(m_field->MinusKey());
    EXPECT_FALSE(m_field->RequiredField());
    EXPECT_FALSE(m_field->Currency());
    EXPECT_EQ(m_field->MaxValue(), 0.0);
    EXPECT_EQ(m_field->MinValue(), 0.0);
    EXPECT_TRUE(m_field->alignment() & Qt::AlignRight);
    EXPECT_EQ(m_field->property("value").toDouble(), 0.0);
}

struct TypingCase
{
    const char *keys;
    const char *text;     // while the field still has the focus
    const char *leftText; // after leaving it
};

TEST_F(DollarEditTest, TypedKeysAreFilteredByTheAmountRules)
{
    // Each case resets the value, enters (selecting the zero text) and types. While focused the
    // text is plain digits; leaving adds grouping commas and the cent digits. "1234567890" stops
    // at nine digits. "12.34\b5" replaces the 4 with 5. A second minus, or one after a digit, is
    // refused. With a leading minus only eight dollar digits fit, so the ninth 9 is dropped while
    // "-12345678.9" is accepted. A lone "-" leaves as 0.00, and Enter between digits neither
    // leaves nor breaks the entry.
    const TypingCase cases[] = {
        {"123", "123", "123.00"},
        {"1234567890", "123456789", "123,456,789.00"},
        {"123456789.12", "123456789.12", "123,456,789.12"},
        {"12.345", "12.34", "12.34"},
        {"12.34\b5", "12.35", "12.35"},
        {"1.2.3", "1.23", "1.23"},
        {".5", ".5", "0.50"},
        {"-5", "-5", "-5.00"},
        {"5-", "5", "5.00"},
        {"--5", "-5", "-5.00"},
        {"-12345678"
         "9",
         "-12345678", "-12,345,678.00"},
        {"-12345678.9", "-12345678.9", "-12,345,678.90"},
        {"abx7", "7", "7.00"},
        {"7x$ ,8", "78", "78.00"},
        {"\b", "", "0.00"},
        {"\b5", "5", "5.00"},
        {"-", "-", "0.00"},
        {"1\r2", "12", "12.00"},
        {"4.", "4.", "4.00"},
    };
    for (const TypingCase &c : cases) {
        SCOPED_TRACE(c.keys);
        m_field->SetValue(0);
        enter(m_field);
        typeKeys(m_field, c.keys);
        EXPECT_EQ(m_field->text(), QString::fromLatin1(c.text));
        leave(m_field);
        EXPECT_EQ(m_field->text(), QString::fromLatin1(c.leftText));
        EXPECT_TRUE(m_next->hasFocus());
    }
    // None of these cases raises a message.
    EXPECT_TRUE(m_user.messages().isEmpty());
}

// Entering swaps the grouped "1,234.50" for the plain "1234.50" and selects it all, so the next
// accepted key replaces the selection. A letter, or a minus once MinusKey is off, is refused and
// the selection stays, so the 9 after it still replaces everything.
TEST_F(DollarEditTest, EnteringShowsThePlainNumberSelectedAndTheFirstKeyReplacesIt)
{
    m_field->SetValue(1234.5);
    EXPECT_EQ(m_field->text(), QStringLiteral("1,234.50"));
    enter(m_field);
    EXPECT_EQ(m_field->text(), QStringLiteral("1234.50"));
    EXPECT_EQ(m_field->selectedText(), QStringLiteral("1234.50"));
    typeKeys(m_field, "7");
    EXPECT_EQ(m_field->text(), QStringLiteral("7"));

    // Keys that are no number do not replace the content.
    m_field->SetValue(1234.5);
    leave(m_field);
    enter(m_field);
    typeKeys(m_field, "x");
    EXPECT_EQ(m_field->text(), QStringLiteral("1234.50"));
    // Nor does a minus sign where none may be typed.
    m_field->SetMinusKey(false);
    typeKeys(m_field, "-");
    EXPECT_EQ(m_field->text(), QStringLiteral("1234.50"));
    typeKeys(m_field, "-9");
    EXPECT_EQ(m_field->text(), QStringLiteral("9"));
}

// clear() before entering shows that the zero text comes from entering: one zero, then the point
// and as many zeros as CentDigits, with no point at all for 0 cent digits.
TEST_F(DollarEditTest, TheZeroTextWhileEditingHasTheCentDigits)
{
    const struct
    {
        int cents;
        const char *zero;
    } cases[] = {{0, "0"}, {1, "0.0"}, {2, "0.00"}, {4, "0.0000"}, {6, "0.000000"}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.cents);
        m_field->SetCentDigits(c.cents);
        m_field->SetValue(0);
        m_field->clear();
        enter(m_field);
        EXPECT_EQ(m_field->text(), QString::fromLatin1(c.zero));
        leave(m_field);
    }
}

// No cent digits still takes the point but no digit after it ("12."). Two dollar digits stop
// "12345" at "12", and four cent digits stop at "3456". Dollar 20 and cent 8 are cut to 12 and 6,
// giving a limit of 12 + 1 + 6 + 1 = 20.
TEST_F(DollarEditTest, CentAndDollarDigitsLimitTyping)
{
    const struct
    {
        int dollars;
        int cents;
        const char *keys;
        const char *text;
    } cases[] = {
        {9, 0, "12.3", "12."},
        {2, 4, "12345", "12"},
        {2, 4, "12.34567", "12.3456"},
        {12, 2, "1234567890123", "123456789012"},
        {20, 8, "1.12345678", "1.123456"}, // cut to 12 and 6
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        m_field->SetDollarDigits(c.dollars);
        m_field->SetCentDigits(c.cents);
        m_field->SetValue(0);
        enter(m_field);
        typeKeys(m_field, c.keys);
        EXPECT_EQ(m_field->text(), QString::fromLatin1(c.text));
        leave(m_field);
    }
    EXPECT_EQ(m_field->DollarDigits(), 12);
    EXPECT_EQ(m_field->CentDigits(), 6);
    EXPECT_EQ(m_field->textLimit(), 20);
}

// The display rounds to the cent digits: 1234567.5 with none gives 1,234,568 and 0.125 with two
// gives 0.13. In these cases the dollar sign shows with 0 and 2 cent digits only, and a minus goes
// in front of it. 5e12 is capped at 999,999,999,999.99, while -5e12 is shown in full.
TEST_F(DollarEditTest, ShowsTheValueInTheDisplayPatternOfItsCentDigits)
{
    const struct
    {
        int cents;
        bool currency;
        double value;
        const char *text;
    } cases[] = {
        {0, false, 1234567.5, "1,234,568"},
        {0, true, 1234.4, "$1,234"},
        {1, false, 1234.56, "1,234.6"},
        {1, true, 1234.56, "1,234.6"},
        {2, false, 1234.5, "1,234.50"},
        {2, true, 1234.5, "$1,234.50"},
        {2, true, -5, "-$5.00"},
        {2, false, -1234.5, "-1,234.50"},
        {2, false, 0.125, "0.13"},
        {3, true, 1234.5, "1,234.500"},
        {4, false, 1.9999, "1.9999"},
        {4, false, -0.25, "-0.2500"},
        {5, false, 12.5, "12.50000"},
        {6, false, 1234.5, "1,234.500000"},
        {2, false, 5e12, "999,999,999,999.99"},
        {2, false, -5e12, "-5,000,000,000,000.00"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        m_field->SetCentDigits(c.cents);
        m_field->SetCurrency(c.currency);
        m_field->SetValue(c.value);
        EXPECT_EQ(m_field->text(), QString::fromLatin1(c.text));
    }
}

// Value parses the displayed text, so after SetValue(5e12) it returns the capped 999999999999.99,
// with the dollar sign and commas taken out. Writing the value property goes through the same
// path: the display is refreshed and valueChanged carries -7.25.
TEST_F(DollarEditTest, ValueIsReadFromTheTextAsTheUserSeesIt)
{
    m_field->SetCurrency(true);
    m_field->SetValue(1234.5);
    EXPECT_EQ(m_field->Value(), 1234.5);
    m_field->SetValue(5e12);
    EXPECT_EQ(m_field->Value(), 999999999999.99);

    QSignalSpy changes(m_field, &TDollarEdit::valueChanged);
    enter(m_field);
    typeKeys(m_field, "12.3");
    EXPECT_EQ(m_field->Value(), 12.3) << "unrounded while it is typed";
    ASSERT_FALSE(changes.isEmpty());
    EXPECT_EQ(changes.last().at(0).toDouble(), 12.3);

    m_field->setProperty("value", -7.25);
    EXPECT_EQ(m_field->text(), QStringLiteral("-$7.25"));
    EXPECT_EQ(changes.last().at(0).toDouble(), -7.25);
}

// A negative value overrides the text colour with red; a positive one brings back the font colour
// set before.
TEST_F(DollarEditTest, NegativeValuesAreRed)
{
    m_field->SetFontColor(Qt::darkBlue);
    m_field->SetValue(-5);
    EXPECT_EQ(m_field->palette().color(QPalette::Text), QColor(Qt::red));
    m_field->SetValue(5);
    EXPECT_EQ(m_field->palette().color(QPalette::Text), QColor(Qt::darkBlue));

    // Typed negative amounts turn red when the field is left.
    enter(m_field);
    typeKeys(m_field, "-3");
    leave(m_field);
    EXPECT_EQ(m_field->text(), QStringLiteral("-3.00"));
    EXPECT_EQ(m_field->palette().color(QPalette::Text), QColor(Qt::red));
}

// Leaving a required field at zero shows a warning under the application caption and keeps the
// focus on both QApplication and the window level. The zero text is selected again, and m_next
// never emits entered. After a 5 is typed, leaving works with no new message.
TEST_F(DollarEditTest, ARequiredFieldLeftAtZeroKeepsTheFocus)
{
    m_field->SetRequiredField(true);
    QSignalSpy nextEntered(m_next, &TDollarEdit::entered);
    enter(m_field);
    leave(m_field);

    ASSERT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("This field is required!")});
    EXPECT_EQ(m_user.messages()[0].flags, MsgFlags::Warning);
    EXPECT_EQ(m_user.messages()[0].caption, QStringLiteral("Kovrin 2022"));
    EXPECT_EQ(QApplication::focusWidget(), m_field);
    EXPECT_EQ(m_window.focusWidget(), m_field);
    EXPECT_EQ(nextEntered.count(), 0) << "the next field was never entered";
    EXPECT_EQ(m_field->text(), QStringLiteral("0.00"));
    EXPECT_EQ(m_field->selectedText(), QStringLiteral("0.00"));

    // The user corrects the input and may go on.
    typeKeys(m_field, "5");
    leave(m_field);
    EXPECT_EQ(m_user.messages().size(), 1);
    EXPECT_EQ(QApplication::focusWidget(), m_next);
    EXPECT_EQ(m_field->text(), QStringLiteral("5.00"));
}

// The maximum is checked on every key: "2" is above 1.9999, so the text is emptied, the error is
// shown and the focus stays. Only the upper side is limited, so "-1.5" passes; the limit appears
// with the field's four cent digits.
TEST_F(DollarEditTest, APrinterOffsetFieldRefusesAmountsAboveItsLimit)
{
    m_field->SetDollarDigits(2);
    m_field->SetCentDigits(4);
    m_field->SetMaxValue(1.9999);
    enter(m_field);
    typeKeys(m_field, "2");
    ASSERT_EQ(m_user.messageTexts(),
              QStringList{QStringLiteral("This field does not accept amounts greater than 1.9999")});
    EXPECT_EQ(m_user.messages()[0].flags, MsgFlags::Error);
    EXPECT_EQ(m_field->text(), QString());
    EXPECT_TRUE(m_field->hasFocus());

    typeKeys(m_field, "1.9999");
    EXPECT_EQ(m_field->text(), QStringLiteral("1.9999"));
    m_field->clear();
    typeKeys(m_field, "-1.5");
    EXPECT_EQ(m_field->text(), QStringLiteral("-1.5"));
    EXPECT_EQ(m_user.messages().size(), 1);
}

// "-1" is above -10, but the next "1" makes -11, which is refused and empties the text; the limit
// is shown with the default two cent digits as -10.00.
TEST_F(DollarEditTest, AFieldWithALowerLimitRefusesAmountsBelowIt)
{
    m_field->SetMinValue(-10);
    enter(m_field);
    typeKeys(m_field, "-1");
    EXPECT_EQ(m_field->text(), QStringLiteral("-1"));
    typeKeys(m_field, "1");
    ASSERT_EQ(m_user.messageTexts(),
              QStringList{QStringLiteral("This field does not accept amounts less than -10.00")});
    EXPECT_EQ(m_user.messages()[0].flags, MsgFlags::Error);
    EXPECT_EQ(m_field->text(), QString());
    EXPECT_TRUE(m_field->hasFocus());
}

// Read-only refuses digits, and a double click returns without opening a calculator, so
// withCalculator reports false.
TEST_F(DollarEditTest, AReadOnlyFieldTakesNoKeysAndOpensNoCalculator)
{
    m_field->SetValue(12);
    m_field->setReadOnly(true);
    enter(m_field);
    typeKeys(m_field, "7");
    EXPECT_EQ(m_field->text(), QStringLiteral("12.00"));
    const bool opened = withCalculator(
        m_field, [this] { QTest::mouseDClick(m_field, Qt::LeftButton); }, [](TCalculator &) {});
    EXPECT_FALSE(opened);
}

// The calculator opens with the field's text, "125.00", and the field's base is yellow while it is
// open. Put writes the bare result "250", because the field is still being edited; leaving then
// formats it as "250.00". Once closed, Calculator() is null and the base colour is back.
TEST_F(DollarEditTest, TypingCOpensTheCalculatorAndPutReturnsItsResult)
{
    m_field->SetValue(125);
    enter(m_field);
    const QColor normal = m_field->palette().color(QPalette::Base);
    QString fieldText;
    QColor whileOpen;
    const bool opened = withCalculator(
        m_field, [this] { typeKeys(m_field, "C"); },
        [&](TCalculator &calc) {
            fieldText = calc.FieldText();
            whileOpen = m_field->palette().color(QPalette::Base);
            typeOn(&calc, "g*2=");
            QTest::mouseClick(calc.button(QStringLiteral("BtnPut")), Qt::LeftButton);
        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(fieldText, QStringLiteral("125.00"));
    EXPECT_EQ(whileOpen, QColor(Qt::yellow));
    EXPECT_EQ(m_field->text(), QStringLiteral("250"));
    EXPECT_EQ(QApplication::focusWidget(), m_field) << "the field is still being edited";
    EXPECT_EQ(m_field->Calculator(), nullptr);
    EXPECT_EQ(m_field->palette().color(QPalette::Base), normal);
    EXPECT_TRUE(m_user.messages().isEmpty());

    leave(m_field);
    EXPECT_EQ(m_field->text(), QStringLiteral("250.00"));
}

// Escape closes the calculator and drops the typed 99, so the field keeps its value of 3.
TEST_F(DollarEditTest, DoubleClickOpensTheCalculatorAndEscapeLeavesTheField)
{
    m_field->SetValue(3);
    enter(m_field);
    const bool opened = withCalculator(
        m_field, [this] { QTest::mouseDClick(m_field, Qt::LeftButton); },
        [](TCalculator &calc) {
            typeOn(&calc, "99");
            QTest::keyClick(&calc, Qt::Key_Escape);
        });
    ASSERT_TRUE(opened);
    EXPECT_EQ(m_field->text(), QStringLiteral("3.00"));
}

// Put compares the result's length with the room in the field. "1234567890.12" is 13 characters,
// one more than the 12 that nine dollar digits, the point and two cent digits give, so it is
// refused with an error and the field keeps what was typed. With "-5" typed, the minus sign's
// extra place lets it in, and it replaces the "-5".
TEST_F(DollarEditTest, PutRefusesAResultTooLongForTheField)
{
    const struct
    {
        const char *typed;   // in the field before the calculator opens
        const char *display; // typed on the calculator
        const char *text;    // the field afterwards
        bool refused;
    } cases[] = {
        {"", "1234567890.12", "", true},
        {"", "123456789.12", "123456789.12", false},
        // a minus sign in the field makes room for one more character
        {"-5", "1234567890.12", "1234567890.12", false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.display);
        m_user.clear();
        m_field->SetValue(0);
        enter(m_field);
        // Backspace empties the selected zero text, so each case starts from an empty field.
        typeKeys(m_field, "\b");
        typeKeys(m_field, c.typed);
        const bool opened = withCalculator(
            m_field, [this] { typeKeys(m_field, "c"); },
            [&](TCalculator &calc) { QTest::keyClicks(&calc, QString::fromLatin1(c.display) + u'P'); });
        ASSERT_TRUE(opened);
        EXPECT_EQ(m_field->text(), c.refused ? QString::fromLatin1(c.typed) : QString::fromLatin1(c.text));
        if (c.refused) {
            EXPECT_EQ(m_user.messageTexts(),
                      QStringList{QStringLiteral("The calculator display will not\nfit into the data entry field!")});
            EXPECT_EQ(m_user.messages()[0].flags, MsgFlags::Error);
        } else {
            EXPECT_TRUE(m_user.messages().isEmpty());
        }
        leave(m_field);
    }
}

// Put of a negative result into a field that takes no minus leaves 0.00, shows an error and keeps
// the focus.
TEST_F(DollarEditTest, PutOfANegativeResultIntoAFieldWithoutMinusGivesZero)
{
    m_field->SetMinusKey(false);
    m_field->SetValue(8);
    enter(m_field);
    const bool opened = withCalculator(
        m_field, [this] { typeKeys(m_field, "C"); }, [](TCalculator &calc) { typeOn(&calc, "5_p"); });
    ASSERT_TRUE(opened);
    EXPECT_EQ(m_field->text(), QStringLiteral("0.00"));
    ASSERT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("This field does not accept negative amounts!")});
    EXPECT_EQ(m_user.messages()[0].flags, MsgFlags::Error);
    EXPECT_TRUE(m_field->hasFocus());
}

// 1/3 is rounded to the four cent digits, giving 0.3333.
TEST_F(DollarEditTest, TheCalculatorRoundsToTheFieldsCentDigits)
{
    m_field->SetCentDigits(4);
    m_field->SetValue(0);
    enter(m_field);
    const bool opened = withCalculator(
        m_field, [this] { typeKeys(m_field, "C"); }, [](TCalculator &calc) { typeOn(&calc, "1/3=p"); });
    ASSERT_TRUE(opened);
    EXPECT_EQ(m_field->text(), QStringLiteral("0.3333"));
}

TEST_F(DollarEditTest, TheTextLimitStopsTypingIntoALongPutResult)
{
    // A minus sign in the field lets a 13-character result in: the field's whole text limit.
    enter(m_field);
    typeKeys(m_field, "-5");
    const bool opened = withCalculator(
        m_field, [this] { typeKeys(m_field, "C"); }, [](TCalculator &calc) { typeOn(&calc, "123456789012_p"); });
    ASSERT_TRUE(opened);
    // The put text is 13 characters, the whole text limit, so a point at the end is refused.
    // Backspace frees one place, and then the point fits, giving "-12345678901.".
    EXPECT_EQ(m_field->text(), QStringLiteral("-123456789012"));
    m_field->end(false);
    typeKeys(m_field, ".");
    EXPECT_EQ(m_field->text(), QStringLiteral("-123456789012"));
    typeKeys(m_field, "\b.");
    EXPECT_EQ(m_field->text(), QStringLiteral("-12345678901."));
    EXPECT_TRUE(m_user.messages().isEmpty());
}

TEST_F(DollarEditTest, TextTheFilterCannotStopIsReportedOnLeaving)
{
    // The filter looks at the whole text, not at the caret: a digit typed in front of the
    // minus sign makes a text that is no number.
    enter(m_field);
    typeKeys(m_field, "-5");
    QTest::keyClick(m_field, Qt::Key_Home);
    typeKeys(m_field, "3");
    EXPECT_EQ(m_field->text(), QStringLiteral("3-5"));
    // Value throws on "3-5"; leaving reports exactly one message, which starts with TextToAmount's
    // own error for the same text, and the text is left as it stands.
    EXPECT_THROW(m_field->Value(), EConvertError);
    leave(m_field);
    ASSERT_EQ(m_user.messages().size(), 1);
    QString conversionError;
    try {
        TextToAmount(QStringLiteral("3-5"));
    } catch (const EConvertError &error) {
        conversionError = error.message();
    }
    ASSERT_FALSE(conversionError.isEmpty());
    // Shown by the application's error display, which may end the sentence with a point.
    EXPECT_TRUE(m_user.messages()[0].text.startsWith(conversionError)) << m_user.messages()[0].text.toStdString();
    EXPECT_EQ(m_user.messages()[0].flags, MsgFlags::Error);
    EXPECT_EQ(m_field->text(), QStringLiteral("3-5"));
}

} // namespace
