// The calculator window, shown without its modal loop and driven by clicks and keys.
#include "controls/ui/Calculator.h"
#include "support/ScriptedUser.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// Characters typed one by one onto `widget`.
void typeOn(QWidget *widget, const char *keys)
{
    // Each character is sent as its own key click.
    QTest::keyClicks(widget, QString::fromLatin1(keys));
}

// m_user is declared first, so it is constructed before m_calc and destroyed after it. It is
// already in place for any message the calculator raises, and it collects them for messageTexts().
class CalculatorTest : public ::testing::Test
{
protected:
    // show() instead of a modal exec keeps the test running. It also makes visibility and key
    // events meaningful.
    CalculatorTest() { m_calc.show(); }

    // A failed ASSERT inside this helper returns only from the helper; the calling test carries
    // on.
    void click(const char *name)
    {
        QPushButton *button = m_calc.button(QString::fromLatin1(name));
        ASSERT_NE(button, nullptr) << name;
        QTest::mouseClick(button, Qt::LeftButton);
    }

    ScriptedUser m_user;
    TCalculator m_calc;
};

// The window has a fixed 164x197 size. Every button is 28x25 except Backspace (60) and Equals
// (92). Recall starts disabled because memory is empty.
TEST_F(CalculatorTest, TheWindowShowsItsCaptionDisplayAndButtons)
{
    EXPECT_EQ(m_calc.windowTitle(), QStringLiteral("CALCULATOR"));
    EXPECT_EQ(m_calc.size(), QSize(164, 197));
    EXPECT_EQ(m_calc.displayText(), QStringLiteral("0"));
    EXPECT_TRUE(m_calc.Display()->alignment() & Qt::AlignRight);
    EXPECT_TRUE(m_calc.Display()->font().bold());

    const QString digitHint = QStringLiteral("Puts this number in the calculator display");
    const struct
    {
        const char *name;
        const char *caption;
        QString hint;
    } buttons[] = {
        {"Btn0", "0", digitHint},
        {"Btn1", "1", digitHint},
        {"Btn2", "2", digitHint},
        {"Btn3", "3", digitHint},
        {"Btn4", "4", digitHint},
        {"Btn5", "5", digitHint},
        {"Btn6", "6", digitHint},
        {"Btn7", "7", digitHint},
        {"Btn8", "8", digitHint},
        {"Btn9", "9", digitHint},
        {"BtnDecimal", ".", QStringLiteral("Inserts a decimal point")},
        {"BtnPlus", "+", QStringLiteral("Addition")},
        {"BtnMinus", "-", QStringLiteral("Subtraction")},
        {"BtnMultiply", "*", QStringLiteral("Multiplication")},
        {"BtnDivide", "/", QStringLiteral("Division")},
        {"BtnEquals", "=", QStringLiteral("Performs any operation on the previous two numbers")},
        {"BtnPerCent", "%", QStringLiteral("Displays the result of multiplication as a percentage.")},
        {"BtnClearEntry", "C", QStringLiteral("Clears the displayed number")},
        {"BtnAllClear", "AC", QStringLiteral("Clears the current calculation")},
        {"BtnBksp", "Backspace", QStringLiteral("Deletes the last digit of the displayed number")},
        {"BtnPlusMinus", "+/-", QStringLiteral("Changes the sign of the displayed number")},
        {"BtnRound", "Rnd", QStringLiteral("Rounds to whole number")},
        {"BtnStore", "Sto", QStringLiteral("Adds the displayed number to memory")},
        {"BtnSum", "suM", QStringLiteral("Adds the displayed number to any number already in memory")},
        {"BtnRecall", "rcL", QStringLiteral("Recalls the number stored in memory. The number remains in memory")},
        {"BtnGet", "Get", QStringLiteral("Get number from field")},
        {"BtnPut", "Put", QStringLiteral("Put number into field")},
    };
    for (const auto &b : buttons) {
        SCOPED_TRACE(b.name);
        const QPushButton *button = m_calc.button(QString::fromLatin1(b.name));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromLatin1(b.caption));
        EXPECT_EQ(button->toolTip(), b.hint);
        EXPECT_TRUE(button->isVisible());
        const bool wide = button->objectName() == u"BtnBksp" || button->objectName() == u"BtnEquals";
        if (!wide) {
            EXPECT_EQ(button->size(), QSize(28, 25));
        }
        // Every button lies inside the window.
        EXPECT_TRUE(m_calc.rect().contains(button->geometry()));
    }
    EXPECT_EQ(m_calc.button(QStringLiteral("BtnBksp"))->width(), 60);
    EXPECT_EQ(m_calc.button(QStringLiteral("BtnEquals"))->width(), 92);
    EXPECT_FALSE(m_calc.button(QStringLiteral("BtnRecall"))->isEnabled());
}

// Each case gets a fresh calculator, so memory and any pending operation do not carry over. Trace:
// 200 + 10 % gives 220, while 200 * 10 % gives 20.
TEST_F(CalculatorTest, ClickedButtonsCalculate)
{
    const struct
    {
        std::initializer_list<const char *> clicks;
        const char *display;
    } cases[] = {
        {{"Btn2", "Btn0", "Btn0", "BtnPlus", "Btn1", "Btn0", "BtnPerCent"}, "220"},
        {{"Btn2", "Btn0", "Btn0", "BtnMultiply", "Btn1", "Btn0", "BtnPerCent"}, "20"},
        {{"Btn9", "BtnMinus", "Btn4", "BtnEquals"}, "5"},
        {{"Btn7", "BtnDivide", "Btn2", "BtnEquals"}, "3.5"},
        {{"Btn1", "BtnDecimal", "Btn5", "BtnRound"}, "2"},
        {{"Btn1", "Btn2", "BtnBksp"}, "1"},
        {{"Btn4", "BtnPlusMinus"}, "-4"},
        {{"Btn4", "BtnPlus", "Btn3", "BtnClearEntry"}, "0"},
        {{"Btn4", "BtnPlus", "Btn3", "BtnAllClear", "Btn8", "BtnEquals"}, "8"},
        {{"Btn6", "BtnStore", "BtnClearEntry", "BtnRecall"}, "6"},
        {{"Btn6", "BtnStore", "BtnClearEntry", "Btn2", "BtnSum", "BtnAllClear", "BtnRecall"}, "8"},
    };
    for (const auto &c : cases) {
        TCalculator calc;
        calc.show();
        for (const char *name : c.clicks)
            QTest::mouseClick(calc.button(QString::fromLatin1(name)), Qt::LeftButton);
        // The first click's name labels the failing case.
        EXPECT_EQ(calc.displayText(), QString::fromLatin1(c.display)) << *c.clicks.begin() << "...";
    }
}

// On the keyboard, s stores, c clears the entry, l recalls and m adds to memory. Storing 0 leaves
// recall disabled.
TEST_F(CalculatorTest, StoringSomethingOtherThanZeroEnablesRecall)
{
    QPushButton *recall = m_calc.button(QStringLiteral("BtnRecall"));
    typeOn(&m_calc, "0s");
    EXPECT_FALSE(recall->isEnabled());
    typeOn(&m_calc, "c");
    typeOn(&m_calc, "L"); // ignored while recall is disabled
    EXPECT_EQ(m_calc.displayText(), QStringLiteral("0"));

    click("Btn7");
    click("BtnStore");
    EXPECT_TRUE(recall->isEnabled());
    typeOn(&m_calc, "c3l");
    EXPECT_EQ(m_calc.displayText(), QStringLiteral("7"));

    // Taking it all out of memory disables recall again.
    typeOn(&m_calc, "c7_m");
    EXPECT_FALSE(recall->isEnabled());
}

TEST_F(CalculatorTest, TheKeyboardWorksLikeTheButtons)
{
    // Return works as equals.
    typeOn(&m_calc, "12+30");
    QTest::keyClick(&m_calc, Qt::Key_Return);
    EXPECT_EQ(m_calc.displayText(), QStringLiteral("42"));

    typeOn(&m_calc, "987");
    QTest::keyClick(&m_calc, Qt::Key_Backspace);
    EXPECT_EQ(m_calc.displayText(), QStringLiteral("98"));
    // _ changes the sign, a clears everything and r rounds: 2.5 rounds to 3.
    typeOn(&m_calc, "_");
    EXPECT_EQ(m_calc.displayText(), QStringLiteral("-98"));
    typeOn(&m_calc, "a2.5r");
    EXPECT_EQ(m_calc.displayText(), QStringLiteral("3"));

    // g reads the field text as set here and shows it unchanged.
    m_calc.setFieldText(QStringLiteral("1234.50"));
    typeOn(&m_calc, "g");
    EXPECT_EQ(m_calc.displayText(), QStringLiteral("1234.50"));
    // Dividing by zero shows one message, keeps the window open and leaves the dividend on the
    // display without its trailing zero.
    typeOn(&m_calc, "/0=");
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("You cannot divide by zero")});
    EXPECT_EQ(m_calc.displayText(), QStringLiteral("1234.5"));
    EXPECT_TRUE(m_calc.isVisible());
}

// p and the Put button accept and close with PutKey() true; Escape rejects with PutKey() false.
TEST_F(CalculatorTest, PutClosesTheWindowWithPutKeyAndEscapeWithout)
{
    typeOn(&m_calc, "5p");
    EXPECT_FALSE(m_calc.isVisible());
    EXPECT_EQ(m_calc.result(), QDialog::Accepted);
    EXPECT_TRUE(m_calc.PutKey());

    TCalculator viaButton;
    viaButton.show();
    QTest::mouseClick(viaButton.button(QStringLiteral("BtnPut")), Qt::LeftButton);
    EXPECT_FALSE(viaButton.isVisible());
    EXPECT_TRUE(viaButton.PutKey());

    TCalculator escaped;
    escaped.show();
    typeOn(&escaped, "5");
    QTest::keyClick(&escaped, Qt::Key_Escape);
    EXPECT_FALSE(escaped.isVisible());
    EXPECT_EQ(escaped.result(), QDialog::Rejected);
    EXPECT_FALSE(escaped.PutKey());
}

TEST_F(CalculatorTest, HomeMovesTheWindowToTheTopLeftCorner)
{
    const QRect screen = m_calc.screen()->availableGeometry();
    // A tolerance of 4 pixels allows for rounding when centring the window on the screen.
    EXPECT_LE((m_calc.frameGeometry().center() - screen.center()).manhattanLength(), 4) << "centred at first";
    // Home moves the window to the corner of the available screen area and leaves the display as
    // it was.
    QTest::keyClick(&m_calc, Qt::Key_Home);
    EXPECT_EQ(m_calc.pos(), screen.topLeft());
    EXPECT_EQ(m_calc.displayText(), QStringLiteral("0"));
}

// The constructor argument sets the decimal places results are rounded to; the default calculator
// rounds 2/3 to two places.
TEST_F(CalculatorTest, ResultsAreRoundedToTheFieldsCentDigits)
{
    TCalculator fourPlaces(4);
    fourPlaces.show();
    typeOn(&fourPlaces, "2/3=");
    EXPECT_EQ(fourPlaces.displayText(), QStringLiteral("0.6667"));
    typeOn(&m_calc, "2/3=");
    EXPECT_EQ(m_calc.displayText(), QStringLiteral("0.67"));
}

} // namespace
