// The state-code list driven with typed keys under the offscreen platform.
#include "controls/ui/StateEdit.h"

#include "controls/StateCodes.h"

#include <QAbstractItemView>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace Qt::StringLiterals;

namespace {

// Collects the combo's item texts in order, so one assertion can compare the whole offered list
// with StateCodes().
QStringList Items(const QComboBox &combo)
{
    QStringList items;
    for (int i = 0; i < combo.count(); ++i)
        items << combo.itemText(i);
    return items;
}

TEST(StateEditTest, OffersTheCodesWithNothingSelected)
{
    TStateEdit edit;
    EXPECT_EQ(Items(edit), StateCodes());
    // -1 is the combo's no-selection index; StateCode() then gives an empty string, and deletion
    // is allowed unless SetOkToDel says otherwise.
    EXPECT_EQ(edit.currentIndex(), -1);
    EXPECT_EQ(edit.StateCode(), QString());
    EXPECT_TRUE(edit.OkToDel());
    EXPECT_FALSE(edit.isEditable());
    EXPECT_EQ(edit.width(), 50);
}

TEST(StateEditTest, TypedLettersCycleThroughTheCodesOfThatLetter)
{
    // Each case starts from a code (empty: nothing selected), types the keys, and expects the code
    // left selected. NJ + n moves to the next N code, NM; NY + n wraps to the first N code, NC; CA
    // + n jumps to NC. Nine n presses from nothing land back on NC. Letters with no codes, digits,
    // blanks and punctuation leave the selection as it was. MA + mnm ends on MA again because n
    // leaves the M codes.
    const struct
    {
        const char *start;
        const char *typed;
        const char *selected;
    } cases[] = {
        {"NJ", "n", "NM"},       {"NY", "n", "NC"},   {"CA", "n", "NC"},    {"NJ", "N", "NM"},
        {"", "nnnnnnnnn", "NC"}, {"", "w", "WA"},     {"FL", "ff", "FL"},   {"", "b", ""},
        {"NJ", "b", "NJ"},       {"NJ", "xyz", "NJ"}, {"TX", "1 -.", "TX"}, {"MA", "mnm", "MA"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.start) + " + " + c.typed);
        TStateEdit edit;
        edit.SetStateCode(QString::fromLatin1(c.start));
        // keyClicks sends each character as its own press and release, so "nn" advances twice.
        QTest::keyClicks(&edit, QString::fromLatin1(c.typed));
        EXPECT_EQ(edit.StateCode(), QString::fromLatin1(c.selected));
    }
}

TEST(StateEditTest, CtrlCombinationsSelectNothing)
{
    TStateEdit edit;
    edit.SetStateCode(u"NJ"_s);
    // Ctrl+C and Ctrl+V carry letter keys, yet the code stays NJ, so modified letters do not cycle
    // the selection.
    QTest::keyClick(&edit, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(&edit, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(edit.StateCode(), u"NJ"_s);
}

TEST(StateEditTest, BackspaceAndDeleteClearOnlyWhenOkToDel)
{
    for (Qt::Key key : {Qt::Key_Backspace, Qt::Key_Delete}) {
        for (bool okToDel : {true, false}) {
            SCOPED_TRACE(std::string(key == Qt::Key_Delete ? "Delete" : "Backspace")
                         + (okToDel ? " allowed" : " refused"));
            TStateEdit edit;
            edit.SetOkToDel(okToDel);
            edit.SetStateCode(u"TX"_s);
            QTest::keyClick(&edit, key);
            EXPECT_EQ(edit.StateCode(), okToDel ? QString() : u"TX"_s);
            // 45 is where TX sits in the list. A refused deletion keeps it there; an allowed one
            // leaves the control as a fresh one is, with index -1.
            EXPECT_EQ(edit.currentIndex(), okToDel ? -1 : 45);
        }
    }
}

TEST(StateEditTest, ArrowKeysKeepTheirUsualMeaning)
{
    TStateEdit edit;
    edit.SetStateCode(u"NJ"_s);
    // Down and Up move by list position as in a plain combo: NJ to NM, then two steps back to NH.
    QTest::keyClick(&edit, Qt::Key_Down);
    EXPECT_EQ(edit.StateCode(), u"NM"_s);
    QTest::keyClick(&edit, Qt::Key_Up);
    QTest::keyClick(&edit, Qt::Key_Up);
    EXPECT_EQ(edit.StateCode(), u"NH"_s);
}

TEST(StateEditTest, StoredCodesLoadByTheirPlaceInTheList)
{
    const struct
    {
        const char *stored;
        int index;
        const char *shown;
    } cases[] = {{"NJ", 32, "NJ"}, {"nj", 32, "NJ"}, {"XX", -1, ""}, {"", -1, ""}, {"N", -1, ""}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.stored);
        TStateEdit edit;
        // WY is selected first, so each case also shows that a code with no match clears an
        // earlier selection.
        edit.SetStateCode(u"WY"_s);
        edit.SetStateCode(QString::fromLatin1(c.stored));
        EXPECT_EQ(edit.currentIndex(), c.index);
        EXPECT_EQ(edit.StateCode(), QString::fromLatin1(c.shown));
    }
}

TEST(StateEditTest, SignalsTheCodeWhenTheSelectionChanges)
{
    TStateEdit edit;
    QSignalSpy changes(&edit, &TStateEdit::stateCodeChanged);
    QTest::keyClicks(&edit, u"nn"_s);
    QTest::keyClick(&edit, Qt::Key_Delete);

    // From nothing, n selects NC and a second n ND; Delete then clears it. That makes three
    // changes, each signalled with the new code, the last an empty string.
    ASSERT_EQ(changes.size(), 3);
    EXPECT_EQ(changes[0][0].toString(), u"NC"_s);
    EXPECT_EQ(changes[1][0].toString(), u"ND"_s);
    EXPECT_EQ(changes[2][0].toString(), QString());
    // The StateCode property reads the same value as the getter.
    EXPECT_EQ(edit.property("StateCode").toString(), QString());
}

TEST(StateEditTest, LettersTypedIntoTheOpenListFollowTheSameRule)
{
    TStateEdit edit;
    edit.SetStateCode(u"NY"_s);
    edit.show();
    // The control is shown first so the popup's view can become visible and take the keys
    // directly.
    edit.showPopup();
    ASSERT_TRUE(edit.view()->isVisible());

    QTest::keyClick(edit.view(), Qt::Key_N);
    EXPECT_EQ(edit.StateCode(), u"NC"_s);
    // The view's current row follows the new selection to NC's place, row 28, so an open list
    // shows what was chosen.
    EXPECT_EQ(edit.view()->currentIndex().row(), 28);
    // B has no codes, so NC stays, as it would with the list closed.
    QTest::keyClick(edit.view(), Qt::Key_B);
    EXPECT_EQ(edit.StateCode(), u"NC"_s);
    edit.hidePopup();
}

} // namespace
