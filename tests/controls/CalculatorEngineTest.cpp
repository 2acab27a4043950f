// The calculator's arithmetic, driven key by key as the user types on the calculator.
#include "controls/CalculatorEngine.h"
#include "helpers/AppException.h"
#include "helpers/NumberHelpers.h"
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// "\r" is Enter and "\b" Backspace, as the window passes them on.
void type(CalculatorEngine &engine, const char *keys)
{
    // Each character is sent as one key and must be accepted; an empty string sends none.
    for (const char *k = keys; *k != '\0'; ++k)
        EXPECT_TRUE(engine.KeyPress(QChar::fromLatin1(*k))) << "key " << *k;
}

class CalculatorEngineTest : public ::testing::Test
{
protected:
    // The tests read the engine's messages from m_user; the key-sequence table expects none at
    // all.
    ScriptedUser m_user;
};

struct KeyCase
{
    const char *keys;
    const char *display;
};

TEST_F(CalculatorEngineTest, KeySequencesGiveTheDisplay)
{
    // Each case starts from a new engine. The display holds at most 17 characters: 17 digits, or
    // 16 digits and a point. Operators work left to right, so 12+3*2 is (12+3)*2 = 30. A per cent
    // key takes that share of the first operand: 200+10% adds 20.
    const KeyCase cases[] = {
        // entering numbers
        {"", "0"},
        {"7", "7"},
        {"05", "05"},
        {"12.5.3", "12.53"},
        {".5", "0.5"},
        {"3..", "3."},
        {"12345678901234567890", "12345678901234567"},
        {"1234567890123456.78", "1234567890123456."},
        // arithmetic, rounded to cents
        {"12+3=", "15"},
        {"12+3*2=", "30"},
        {"7-10=", "-3"},
        {"6*7\r", "42"},
        {"1/3=", "0.33"},
        {"2/3=", "0.67"},
        {"0.125*1=", "0.13"},
        {"5+.5=", "5.5"},
        {"2+3=7", "7"},
        {"2+3==", "5"},
        {"2*3=4=", "4"},
        // a second operator only replaces the pending one
        {"5++3=", "8"},
        {"5+*3=", "15"},
        // per cent
        {"200+10%", "220"},
        {"200-10%", "180"},
        {"200*10%", "20"},
        {"200/10%", "2000"},
        {"200+10%=", "220"},
        {"50%2=", "50"},
        // the exponent form of a long result fits when it is short
        {"10000000000000000+0=", "1E16"},
        // clearing
        {"12+5C3=", "15"},
        {"12+5A3=", "3"},
        {"123\b", "12"},
        {"5\b", "0"},
        {"1.5\b\b.2", "1.2"},
        {"12+34=\b5", "45"},
        {"2+3=\b", "0"},
        // sign and rounding
        {"5_", "-5"},
        {"5__", "5"},
        {"5_\b", "0"},
        {"2.5R", "3"},
        {"2.49R", "2"},
        {"2.5_R", "-3"},
        {"2.5r", "3"},
        // memory
        {"5SCL", "5"},
        {"5SC3MAL", "8"},
        {"5sc3mal", "8"},
        // digits typed after storing still belong to the stored number
        {"5S3", "53"},
        {"7L", "7"},
        {"5SCSL", "0"},
        {"4S9L+1=", "5"},
    };
    for (const KeyCase &c : cases) {
        SCOPED_TRACE(c.keys);
        CalculatorEngine engine;
        type(engine, c.keys);
        EXPECT_EQ(engine.display(), QString::fromLatin1(c.display));
    }
    EXPECT_TRUE(m_user.messages().isEmpty());
}

TEST_F(CalculatorEngineTest, ResultsAreRoundedToTheCentDigitsOfTheField)
{
    const struct
    {
        int places;
        const char *keys;
        const char *display;
    } cases[] = {
        {0, "7/2=", "4"},        {2, "7/3=", "2.33"},    {4, "1/3=", "0.3333"},
        {6, "1/3=", "0.333333"}, {4, "1.99996*1=", "2"}, {4, "1.99995*1=", "1.9999"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.keys);
        // The constructor argument sets the places results are rounded to: 7/2 = 3.5 becomes 4 at
        // 0 places. At 4 places 1.99996 becomes 2, shown with no trailing zeros, while 1.99995
        // stays 1.9999.
        CalculatorEngine engine(c.places);
        type(engine, c.keys);
        EXPECT_EQ(engine.display(), QString::fromLatin1(c.display));
    }
}

TEST_F(CalculatorEngineTest, DividingByZeroIsRefusedAndKeepsTheFirstOperand)
{
    CalculatorEngine engine;
    type(engine, "5/0=");
    // The refused division keeps 5 as both the display and the first operand, so +1= goes on to
    // give 6.
    EXPECT_EQ(engine.display(), QStringLiteral("5"));
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_EQ(m_user.messages()[0].text, QStringLiteral("You cannot divide by zero"));
    EXPECT_EQ(m_user.messages()[0].flags, MsgFlags::Error);
    EXPECT_EQ(m_user.messages()[0].caption, QStringLiteral("Kovrin 2022"));

    // The calculation goes on from the kept operand.
    type(engine, "+1=");
    EXPECT_EQ(engine.display(), QStringLiteral("6"));
}

TEST_F(CalculatorEngineTest, AResultLongerThanTheDisplayResetsEverythingButTheDisplay)
{
    CalculatorEngine engine;
    // Worked: 5 is stored, then cleared. 12345678901234567 fits in 17 characters, but times 3 it
    // is 37037036703703701, which does not. The display takes the 15-digit exponent form and every
    // other value is reset, including the memory.
    type(engine, "5SC12345678901234567*3=");
    ASSERT_EQ(m_user.messageTexts(),
              QStringList{QStringLiteral("The calculated result will not fit\ninto the calculator display!")});
    EXPECT_EQ(m_user.messages()[0].flags, MsgFlags::Error);
    EXPECT_EQ(engine.display(), QStringLiteral("3.70370367037037E16"));
    EXPECT_EQ(engine.Oper1(), 0.0);
    EXPECT_EQ(engine.NumOper(), 0);
    EXPECT_EQ(engine.Stored(), 0.0) << "the memory is cleared too";
    EXPECT_EQ(engine.LastInput(), CalculatorEngine::iOper);
    EXPECT_EQ(engine.OperFlag(), QChar(u'='));

    // The next number starts a new calculation.
    type(engine, "4+1=");
    EXPECT_EQ(engine.display(), QStringLiteral("5"));
}

TEST_F(CalculatorEngineTest, ADisplayThatIsNoNumberShowsTheConversionErrorAndChangesNothing)
{
    // A recalled 12.5 shortened to "12." has lost track of its point and takes a second one.
    CalculatorEngine engine;
    // 12.5 is stored, the display is cleared and 12.5 is recalled; Backspace leaves "12.", and a
    // second point is then accepted. "+" fails to convert "12..". The expected message comes from
    // TextToAmount itself, so it follows that function's wording.
    type(engine, "12.5SAL\b.");
    EXPECT_EQ(engine.display(), QStringLiteral("12.."));
    type(engine, "+");
    QString conversionError;
    try {
        TextToAmount(QStringLiteral("12.."));
    } catch (const EConvertError &error) {
        conversionError = error.message();
    }
    ASSERT_FALSE(conversionError.isEmpty());
    // Shown by the application's error display, which may end the sentence with a point.
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_TRUE(m_user.messages()[0].text.startsWith(conversionError)) << m_user.messages()[0].text.toStdString();
    EXPECT_EQ(m_user.messages()[0].flags, MsgFlags::Error);
    EXPECT_EQ(engine.NumOper(), 0);
    EXPECT_EQ(engine.OperFlag(), QChar(u' '));
    EXPECT_EQ(engine.display(), QStringLiteral("12.."));
}

TEST_F(CalculatorEngineTest, RecallWorksOnlyOnceSomethingOtherThanZeroIsInMemory)
{
    CalculatorEngine engine;
    EXPECT_FALSE(engine.recallEnabled());
    type(engine, "0S");
    EXPECT_FALSE(engine.recallEnabled());
    type(engine, "5S");
    EXPECT_TRUE(engine.recallEnabled());
    // M adds the display to memory, so 5 + (-5) leaves 0 and recall is off again. The L typed
    // afterwards leaves 8 on the display.
    type(engine, "C5_M");
    EXPECT_EQ(engine.Stored(), 0.0);
    EXPECT_FALSE(engine.recallEnabled());
    type(engine, "C8L");
    EXPECT_EQ(engine.display(), QStringLiteral("8"));
}

TEST_F(CalculatorEngineTest, GetShowsTheFieldTextAndPutMarksTheResultForTheField)
{
    CalculatorEngine engine;
    // g copies the field text as it is, trailing zero included, and sets DecFlag because the text
    // has a point. PutKey stays false until p is pressed.
    engine.setFieldText(QStringLiteral("1234.50"));
    type(engine, "g");
    EXPECT_EQ(engine.display(), QStringLiteral("1234.50"));
    EXPECT_TRUE(engine.DecFlag());
    EXPECT_EQ(engine.LastInput(), CalculatorEngine::iGetRcl);
    type(engine, "+1=");
    EXPECT_EQ(engine.display(), QStringLiteral("1235.5"));

    // A digit after Get starts a new number.
    type(engine, "G7");
    EXPECT_EQ(engine.display(), QStringLiteral("7"));

    EXPECT_FALSE(engine.PutKey());
    type(engine, "p");
    EXPECT_TRUE(engine.PutKey());
}

TEST_F(CalculatorEngineTest, AllClearKeepsTheMemoryAndResetRestoresTheShownState)
{
    CalculatorEngine engine;
    type(engine, "9S4+2");
    // A clears the display, the operands and the pending operator, but keeps the stored 9. reset
    // clears the memory, the pending state and the Put flag, and leaves the display alone.
    type(engine, "A");
    EXPECT_EQ(engine.display(), QStringLiteral("0"));
    EXPECT_EQ(engine.NumOper(), 0);
    EXPECT_EQ(engine.OperFlag(), QChar(u' '));
    EXPECT_EQ(engine.Oper1(), 0.0);
    EXPECT_EQ(engine.Stored(), 9.0);

    type(engine, "3+P");
    engine.reset();
    EXPECT_EQ(engine.Stored(), 0.0);
    EXPECT_EQ(engine.NumOper(), 0);
    EXPECT_EQ(engine.LastInput(), CalculatorEngine::iNone);
    EXPECT_EQ(engine.OperFlag(), QChar(u' '));
    EXPECT_FALSE(engine.PutKey());
    EXPECT_EQ(engine.display(), QStringLiteral("3")) << "the display is left alone";
}

TEST_F(CalculatorEngineTest, KeysOutsideTheTableAreNotTaken)
{
    CalculatorEngine engine;
    // None of these keys is taken, and the display stays at 0.
    for (const char key : {'x', 'B', ' ', ',', '$', '\x1b'}) {
        SCOPED_TRACE(key);
        EXPECT_FALSE(engine.KeyPress(QChar::fromLatin1(key)));
    }
    EXPECT_EQ(engine.display(), QStringLiteral("0"));
}

TEST_F(CalculatorEngineTest, GeneralFormIsTheShortestWithFifteenDigits)
{
    const struct
    {
        double value;
        const char *text;
    } cases[] = {
        {0.0, "0"},
        {-0.0, "0"},
        {220.0, "220"},
        {-3.0, "-3"},
        {1234.5, "1234.5"},
        {0.1 + 0.2, "0.3"},
        {0.00001, "0.00001"},
        {0.0000015, "1.5E-6"},
        {123456789012345.0, "123456789012345"},
        {1e15, "1E15"},
        {-1.5e20, "-1.5E20"},
        {12345678901234567.0, "1.23456789012346E16"},
        {999999999999.99, "999999999999.99"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CalculatorEngine::FormatGeneral(c.value), QString::fromLatin1(c.text));
    }
}

} // namespace
