// The filtered edit driven with typed keys under the offscreen platform.
#include "controls/ui/FilterEdit.h"

#include "controls/ControlMessages.h"
#include "helpers/AppInfo.h"
#include "helpers/UserInterface.h"
#include "support/ScriptedUser.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;
using namespace Qt::StringLiterals;

namespace {

using Case = TFilterEdit::TEditCharCase;

// Types `text` one key at a time; characters QTest has no key for are sent with an unknown key
// code and their text, as an input method or a foreign keyboard delivers them.
void Type(QWidget *widget, const QString &text)
{
    // ASCII characters go through keyClick, which maps a char to its key. Every other character is
    // sent with Key_unknown and its text, so the edit has only the event text to judge.
    for (QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(widget, ch.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// The name labels the case in test listings, the pattern goes to SetValidChars, and expected is
// the text left after typing typed.
struct TypingCase
{
    const char *name;
    QString pattern;
    Case charCase;
    QString typed;
    QString expected;
};

// Names the case in test listings instead of dumping its bytes.
void PrintTo(const TypingCase &c, std::ostream *os)
{
    *os << c.name;
}

class FilterEditTypingTest : public ::testing::TestWithParam<TypingCase>
{};

// Each case starts from a fresh edit. The case is set before typing, so the conversion happens
// before the character check: with upper case, "ab-12c" gives "AB-12C".
TEST_P(FilterEditTypingTest, KeepsOnlyTheCharactersOfItsSet)
{
    const TypingCase &c = GetParam();
    TFilterEdit edit;
    edit.SetValidChars(c.pattern);
    edit.SetCharCase(c.charCase);
    Type(&edit, c.typed);
    EXPECT_EQ(edit.text(), c.expected);
}

// The name generator returns each case's name, so every name must be unique and made only of
// letters, digits or underscores. Worked case: for DigitsAndHyphen, typing "12-3a 4b5" drops a,
// the space and b, which leaves "12-345".
INSTANTIATE_TEST_SUITE_P(
    Patterns, FilterEditTypingTest,
    ::testing::Values(
        TypingCase{"DigitsAndHyphen", u"[0..9,-]"_s, Case::ecNormal, u"12-3a 4b5"_s, u"12-345"_s},
        TypingCase{"UpperCaseTurnsLettersBeforeTheCheck", u"[A..Z,0..9,-]"_s, Case::ecUpperCase, u"ab-12c"_s,
                   u"AB-12C"_s},
        TypingCase{"NormalCaseRefusesSmallLetters", u"[A..Z,0..9,-]"_s, Case::ecNormal, u"ab-12C"_s, u"-12C"_s},
        TypingCase{"LowerCase", u"[a..z]"_s, Case::ecLowerCase, u"ABc1"_s, u"abc"_s},
        TypingCase{"LowerCaseLeavesOtherLettersAlone", u"[]"_s, Case::ecLowerCase, u"\u00C9A"_s, u"\u00C9a"_s},
        TypingCase{"EmptyPatternAcceptsEverything", u"[]"_s, Case::ecNormal, u"Any text, 1! \u00E9\u20AC"_s,
                   u"Any text, 1! \u00E9\u20AC"_s},
        TypingCase{"MalformedPatternAcceptsEverything", u"0..9"_s, Case::ecNormal, u"abc 12"_s, u"abc 12"_s},
        TypingCase{"NewFileName", u"[A..Z,a..z,0..9,!,@,#,$,%,&,(,),-,_,{,}, ,',']"_s, Case::ecNormal,
                   u"My file, (2022).x/y"_s, u"My file, (2022)xy"_s},
        // A character above code 255 is never in the set, even when its low byte is.
        TypingCase{"OnlySingleByteCharacters", u"[\u00AC]"_s, Case::ecNormal, u"\u00AC\u20AC\u00AC"_s,
                   u"\u00AC\u00AC"_s}),
    [](const ::testing::TestParamInfo<TypingCase> &info) { return std::string(info.param.name); });

TEST(FilterEditTest, StartsAcceptingEverythingAtItsDesignSize)
{
    TFilterEdit edit;
    EXPECT_EQ(edit.ValidChars(), u"[]"_s);
    EXPECT_FALSE(edit.BeepOnInvalid());
    EXPECT_FALSE(edit.RequiredField());
    EXPECT_EQ(edit.CharCase(), Case::ecNormal);
    // Alignment is read through the property system and masked to its horizontal bits, so any
    // vertical flags do not affect the check.
    EXPECT_EQ(edit.property("Alignment").value<Qt::Alignment>() & Qt::AlignHorizontal_Mask, Qt::AlignLeft);
    EXPECT_EQ(edit.size(), QSize(121, 21));
}

// A malformed pattern is reported back as "Invalid format " followed by the text, while the last
// valid set stays in force.
TEST(FilterEditTest, AMalformedPatternReadsAsInvalidAndChangesNothing)
{
    TFilterEdit edit;
    edit.SetValidChars(u"0..9"_s);
    // No valid set has been given yet, so the default "[]" still applies here.
    EXPECT_EQ(edit.ValidChars(), u"Invalid format 0..9"_s);

    edit.SetValidChars(u"[0..9]"_s);
    EXPECT_EQ(edit.ValidChars(), u"[0..9]"_s);
    edit.SetValidChars(u"[0..9"_s);
    EXPECT_EQ(edit.ValidChars(), u"Invalid format [0..9"_s);
    Type(&edit, u"a1"_s);
    EXPECT_EQ(edit.text(), u"1"_s) << "the digits assigned before stay the set";
}

// Traced: "12345" with the cursor at 5, Backspace gives "1234", Home then Delete gives "234", End
// then Left puts the cursor before 4, and typing 9 gives "2394".
TEST(FilterEditTest, BackspaceAndEditingKeysAlwaysWork)
{
    TFilterEdit edit;
    edit.SetValidChars(u"[0..9]"_s);
    edit.setText(u"12345"_s);
    edit.setCursorPosition(5);
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClick(&edit, Qt::Key_Home);
    QTest::keyClick(&edit, Qt::Key_Delete);
    QTest::keyClick(&edit, Qt::Key_End);
    QTest::keyClick(&edit, Qt::Key_Left);
    Type(&edit, u"9"_s);
    EXPECT_EQ(edit.text(), u"2394"_s);
}

TEST(FilterEditTest, MaxLengthAndProgramTextAreNotFiltered)
{
    TFilterEdit edit;
    edit.SetValidChars(u"[0..9]"_s);
    // Once five characters are reached the length limit refuses the rest, before filtering
    // matters.
    edit.setMaxLength(5);
    Type(&edit, u"1234567"_s);
    EXPECT_EQ(edit.text(), u"12345"_s);
    // Only typed characters are checked: a loaded value is shown as it is.
    edit.setText(u"AB-12"_s);
    EXPECT_EQ(edit.text(), u"AB-12"_s);
}

// Every clipboard character is in the set, so what is refused is the shortcut, not the content.
// Without a paste or a select-all, the typed 2 is appended and gives "12".
TEST(FilterEditTest, WithASetControlShortcutsAreRefusedWithoutOneTheyWork)
{
    QApplication::clipboard()->setText(u"abc9"_s);

    TFilterEdit filtered;
    filtered.SetValidChars(u"[0..9,a..z]"_s);
    filtered.setText(u"1"_s);
    filtered.end(false);
    QTest::keyClick(&filtered, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(&filtered, Qt::Key_A, Qt::ControlModifier);
    Type(&filtered, u"2"_s);
    EXPECT_EQ(filtered.text(), u"12"_s) << "neither pasted nor all selected";

    // An edit without a set keeps the default "[]", and there Ctrl+V pastes normally.
    TFilterEdit open;
    open.setText(u"1"_s);
    open.end(false);
    QTest::keyClick(&open, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(open.text(), u"1abc9"_s);
}

// Ctrl+L trims both ends, lowers the rest, and capitalises a letter only after a blank. A hyphen
// or apostrophe does not start a word ("Mary-ann O'neil"), inner double blanks stay, and é is left
// as typed. Ctrl+U upper-cases A..Z without trimming. Blank-only text becomes empty.
TEST(FilterEditTest, CtrlLGivesProperCaseAndCtrlUCapitals)
{
    const struct
    {
        const char16_t *before;
        Qt::Key key;
        const char16_t *after;
    } cases[] = {
        {u"  jOHN  smITH  ", Qt::Key_L, u"John  Smith"},     {u"mary-ann o'neil", Qt::Key_L, u"Mary-ann O'neil"},
        {u"\u00E9LAN vital", Qt::Key_L, u"\u00E9lan Vital"}, {u"   ", Qt::Key_L, u""},
        {u"  jOHN  smITH  ", Qt::Key_U, u"  JOHN  SMITH  "}, {u"main st. \u00E9", Qt::Key_U, u"MAIN ST. \u00E9"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.before).toStdString());
        TFilterEdit edit;
        // Unlike Ctrl+V and Ctrl+A in the test above, these case shortcuts must work even with a
        // set.
        edit.SetValidChars(u"[A..Z,a..z, ]"_s);
        edit.setText(QString::fromUtf16(c.before));
        QTest::keyClick(&edit, c.key, Qt::ControlModifier);
        EXPECT_EQ(edit.text(), QString::fromUtf16(c.after));
    }
}

// Shift added to Ctrl means neither shortcut applies, so the text stays as it was.
TEST(FilterEditTest, CtrlWithShiftIsNotACaseShortcut)
{
    TFilterEdit edit;
    edit.setText(u"john smith"_s);
    QTest::keyClick(&edit, Qt::Key_U, Qt::ControlModifier | Qt::ShiftModifier);
    QTest::keyClick(&edit, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit.text(), u"john smith"_s);
}

// Unlike Ctrl+L, the rest of each word is not lowered, so "smITH" becomes "SmITH". Only a space
// starts a new word: in "x\ty" the tab does not, yet trimming still removes tabs at the ends.
TEST(FilterEditTest, CapitalizeFirstTrimsAndCapitalisesAfterEveryBlank)
{
    const struct
    {
        const char16_t *before;
        const char16_t *after;
    } cases[] = {
        {u"  jOHN  smITH  ", u"JOHN  SmITH"},
        {u"a b c", u"A B C"},
        {u"\u00E9lan vital", u"\u00E9lan Vital"},
        {u"x\ty", u"X\ty"},
        {u" \t ", u""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.before).toStdString());
        TFilterEdit edit;
        edit.setText(QString::fromUtf16(c.before));
        edit.CapitalizeFirst();
        EXPECT_EQ(edit.text(), QString::fromUtf16(c.after));
    }
}

// A window with three filtered edits in tab order, shown and active so that the focus moves.
class FilterEditFocusTest : public ::testing::Test
{
protected:
    // m_window is declared before the edits, so it exists when each edit is created with it as
    // parent. The window is shown and activated here, before SetUp waits for the activation.
    FilterEditFocusTest()
    {
        auto *layout = new QVBoxLayout(&m_window);
        for (TFilterEdit *edit : {m_first, m_second, m_third})
            layout->addWidget(edit);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        QApplication::processEvents();
    }

    void SetUp() override
    {
        ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
        m_first->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(m_first->hasFocus());
        // Messages left over from construction and from setting the focus are cleared, so each
        // test counts only its own.
        m_user.clear();
    }

    ScriptedUser m_user;
    QWidget m_window;
    TFilterEdit *m_first = new TFilterEdit(&m_window);
    TFilterEdit *m_second = new TFilterEdit(&m_window);
    TFilterEdit *m_third = new TFilterEdit(&m_window);
};

TEST_F(FilterEditFocusTest, AnEmptyOrBlankRequiredFieldKeepsTheFocus)
{
    m_first->SetRequiredField(true);
    // Text made only of blanks counts as empty for a required field.
    for (const QString &text : {QString(), u"   "_s}) {
        SCOPED_TRACE(text.toStdString());
        m_user.clear();
        m_first->setText(text);
        QTest::keyClick(m_first, Qt::Key_Tab);

        ASSERT_EQ(m_user.messages().size(), 1);
        EXPECT_EQ(m_user.messages()[0].text, u"This field is required!"_s);
        EXPECT_EQ(m_user.messages()[0].caption, kAppTitle);
        EXPECT_EQ(m_user.messages()[0].flags, MsgFlags::Warning);
        EXPECT_TRUE(m_first->hasFocus());
    }
}

TEST_F(FilterEditFocusTest, AFilledRequiredFieldOrAnOptionalOneLetsTheFocusGo)
{
    m_first->SetRequiredField(true);
    m_first->setText(u"x"_s);
    QTest::keyClick(m_first, Qt::Key_Tab);
    EXPECT_TRUE(m_second->hasFocus());

    QTest::keyClick(m_second, Qt::Key_Tab);
    EXPECT_TRUE(m_third->hasFocus());
    EXPECT_TRUE(m_user.messages().isEmpty());
}

// Leaving the first field refuses the move, so only its message appears and the second field never
// emits entered.
TEST_F(FilterEditFocusTest, TwoEmptyRequiredFieldsGiveOneMessage)
{
    m_first->SetRequiredField(true);
    m_second->SetRequiredField(true);
    int secondEntered = 0;
    QObject::connect(m_second, &TFilterEdit::entered, m_second, [&secondEntered] { ++secondEntered; });

    QTest::keyClick(m_first, Qt::Key_Tab);

    EXPECT_EQ(m_user.messageTexts(), QStringList{kFieldRequiredMessage});
    EXPECT_TRUE(m_first->hasFocus());
    EXPECT_EQ(secondEntered, 0) << "the field the focus was refused to is never entered";
}

// The required-field message comes first, and only then does putting the focus back fail. The
// second message is the error that follows, and the focus ends in the second field.
TEST_F(FilterEditFocusTest, AFieldThatCannotTakeTheFocusBackSaysSo)
{
    m_first->SetRequiredField(true);
    // The exit handler disables the field, so putting the focus back fails.
    QObject::connect(m_first, &TFilterEdit::exited, m_first, [this] { m_first->setEnabled(false); });

    QTest::keyClick(m_first, Qt::Key_Tab);

    ASSERT_EQ(m_user.messages().size(), 2);
    EXPECT_EQ(m_user.messages()[0].text, kFieldRequiredMessage);
    EXPECT_EQ(m_user.messages()[1].text, u"A non-fatal error has occured in the\nprogram. Click on Ok to continue."_s);
    EXPECT_EQ(m_user.messages()[1].flags, MsgFlags::Error);
    EXPECT_TRUE(m_second->hasFocus());
}

// The exited signal fires before the required check, so text filled in by its handler counts.
TEST_F(FilterEditFocusTest, AnExitHandlerThatFillsTheFieldSatisfiesIt)
{
    m_first->SetRequiredField(true);
    QObject::connect(m_first, &TFilterEdit::exited, m_first, [this] { m_first->setText(u"filled"_s); });

    QTest::keyClick(m_first, Qt::Key_Tab);

    EXPECT_TRUE(m_user.messages().isEmpty());
    EXPECT_TRUE(m_second->hasFocus());
}

// While the window loses and regains activation, the required, empty field gets no message, no
// exited and no entered, and it keeps the focus.
TEST_F(FilterEditFocusTest, LeavingTheWindowIsNotLeavingTheField)
{
    m_first->SetRequiredField(true);
    int exits = 0;
    int entries = 0;
    QObject::connect(m_first, &TFilterEdit::exited, m_first, [&exits] { ++exits; });
    QObject::connect(m_first, &TFilterEdit::entered, m_first, [&entries] { ++entries; });

    QWidget other;
    other.show();
    QApplication::setActiveWindow(&other);
    QApplication::processEvents();
    QApplication::setActiveWindow(&m_window);
    QApplication::processEvents();

    EXPECT_TRUE(m_user.messages().isEmpty());
    EXPECT_EQ(exits, 0);
    EXPECT_EQ(entries, 0);
    EXPECT_TRUE(m_first->hasFocus());
}

TEST_F(FilterEditFocusTest, EnteringSelectsAllTheText)
{
    m_second->setText(u"12345"_s);
    m_second->setCursorPosition(2);
    // Entering by Tab selects the whole text, wherever the cursor was before.
    QTest::keyClick(m_first, Qt::Key_Tab);
    ASSERT_TRUE(m_second->hasFocus());
    EXPECT_EQ(m_second->selectedText(), u"12345"_s);

    // A click into the field enters it too; the click itself then places the cursor.
    m_third->setText(u"abc"_s);
    int entries = 0;
    // The handler checks that entered is emitted before the select-all happens.
    QObject::connect(m_third, &TFilterEdit::entered, m_third, [this, &entries] {
        ++entries;
        EXPECT_FALSE(m_third->hasSelectedText()) << "entered comes before the text is selected";
    });
    // The click enters the field once. The click then places the cursor, so no selection is
    // checked here.
    QTest::mouseClick(m_third, Qt::LeftButton);
    EXPECT_EQ(entries, 1);
    EXPECT_TRUE(m_third->hasFocus());
}

} // namespace
