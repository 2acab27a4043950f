/*
 * Drives the masked date field TDateEdit with real key presses, mouse clicks and Tab moves in a
 * window where it sits between two plain line edits. The fixture shows and activates that window
 * so focus moves work, and m_user collects every message the field shows, which the tests read
 * back. The cases cover the empty skeleton, the letter keys that shift the date, the checks on a
 * complete date and on leaving, focus held on a bad date, and the modal calendar. Calendar tests
 * queue their work with whenCalendarShown before pressing the key that opens the calendar, because
 * that press returns only once the calendar closes.
 */
#include "controls/ui/DateEdit.h"

#include "controls/ui/FrmCalendar.h"
#include "helpers/AppInfo.h"
#include "helpers/UserInterface.h"
#include "support/QtPrinters.h"
#include "support/ScriptedUser.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>

namespace kovrin {
namespace {

using test::ScriptedUser;

// Blanks in every digit place with the slashes kept: ten characters, matching the maxLength of 10.
const QString kSkeleton = QStringLiteral("  /  /    ");

// A date written the way the field writes it, worked out here with QDate alone.
QString usDate(const QDate &date)
{
    // MM and dd pad to two digits, so 5 January 2023 gives "01/05/2023", the same shape as the
    // field.
    return date.toString(QStringLiteral("MM/dd/yyyy"));
}

// A window with the date edit between two other fields, shown and active so that focus works.
class DateEditTest : public testing::Test
{
protected:
    // setFocus only moves QApplication's focus widget inside an active window, so the window is
    // shown, made active and its events processed before any test sets focus.
    DateEditTest()
    {
        auto *layout = new QVBoxLayout(&m_window);
        m_before = new QLineEdit(&m_window);
        m_edit = new TDateEdit(&m_window);
        m_after = new QLineEdit(&m_window);
        layout->addWidget(m_before);
        layout->addWidget(m_edit);
        layout->addWidget(m_after);
        m_window.show();
        QApplication::setActiveWindow(&m_window);
        m_window.activateWindow();
        QApplication::processEvents();
    }

    // Moves the focus into the date edit the way a user does, with Tab from the field before.
    void enterEdit()
    {
        // Starting on m_before and pressing Tab brings the field in with a Tab focus reason, as a
        // user would; the ASSERT stops the test if the tab order does not reach the edit.
        m_before->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(m_before, Qt::Key_Tab);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), m_edit);
    }

    // The test window active again, as the window manager leaves it when a pop-up closes.
    void reactivate()
    {
        // Called after the calendar closes, so that the focus checks that follow run in the active
        // test window.
        QApplication::setActiveWindow(&m_window);
        QApplication::processEvents();
    }

    // Leaves the date edit with Tab and lets the field's check on leaving run.
    void leaveEdit()
    {
        QTest::keyClick(m_edit, Qt::Key_Tab);
        QApplication::processEvents();
    }

    // Runs `act` on the calendar once it is up (the key that opens it blocks until it closes).
    void whenCalendarShown(std::function<void(TFrmCalendar *)> act)
    {
        // A zero single shot runs on the next pass of the event loop, which is the calendar's
        // modal loop started by the key press; parented to m_edit, it is dropped if the field goes
        // first. Rejecting a calendar still open, or closing any modal widget when the calendar is
        // missing, lets the blocked key press return, so the test fails instead of hanging.
        QTimer::singleShot(0, m_edit, [this, act] {
            TFrmCalendar *calendar = m_edit->Calendar();
            if (!calendar || !calendar->isVisible()) {
                ADD_FAILURE() << "the calendar is not open";
                if (QWidget *modal = QApplication::activeModalWidget())
                    modal->close();
                return;
            }
            act(calendar);
            if (calendar->isVisible()) // never leave the test waiting in the calendar
                calendar->reject();
        });
    }

    // Declared ahead of m_window: members are built in order and destroyed in reverse, so m_user
    // exists for the whole life of the widgets.
    ScriptedUser m_user;
    // m_window owns the three child fields through its layout; the three pointers below do not own
    // them.
    QWidget m_window;
    QLineEdit *m_before = nullptr;
    TDateEdit *m_edit = nullptr;
    QLineEdit *m_after = nullptr;
};

// An empty string passed to SetText comes back as the skeleton, and no SetText here raises a
// message, not even for the skeleton, which is no date.
TEST_F(DateEditTest, StartsEmptyAsTheSkeleton)
{
    EXPECT_EQ(m_edit->Text(), kSkeleton);
    EXPECT_EQ(m_edit->displayText(), kSkeleton);
    EXPECT_EQ(m_edit->maxLength(), 10);
    EXPECT_EQ(m_edit->sizeHint().width(), 75);
    EXPECT_EQ(m_edit->property("Text").toString(), kSkeleton);

    m_edit->SetText(QStringLiteral("01/05/2023"));
    EXPECT_EQ(m_edit->Text(), QStringLiteral("01/05/2023"));
    m_edit->SetText(kSkeleton);
    EXPECT_EQ(m_edit->Text(), kSkeleton);
    m_edit->SetText(QString());
    EXPECT_EQ(m_edit->Text(), kSkeleton);
    EXPECT_TRUE(m_user.messages().isEmpty());
}

TEST_F(DateEditTest, TypedKeysGiveText)
{
    const QDate today = QDate::currentDate();
    struct Case
    {
        QString start;
        QString keys;
        QString expected;
    };
    // Each case selects the whole start text before typing, so the first key acts on a full
    // selection. H on 01/31/2023 gives 02/28/2023 and a second H gives 03/31/2023, so H goes to a
    // month's end and not to the same day a month on; on 02/28/2024, not yet the month's end, h
    // stops first at 02/29/2024. Upper and lower case act alike, and "+++" crosses the year from
    // 12/31/2022 to 01/03/2023.
    const Case cases[] = {
        {kSkeleton, QStringLiteral("01052023"), QStringLiteral("01/05/2023")},
        {kSkeleton, QStringLiteral("0105"), QStringLiteral("01/05/    ")},
        {kSkeleton, QStringLiteral("1"), QStringLiteral("1 /  /    ")},
        {kSkeleton, QStringLiteral("ab/ "), kSkeleton}, // the mask takes digits only
        {kSkeleton, QStringLiteral("+"), usDate(today.addDays(1))},
        {kSkeleton, QStringLiteral("T"), usDate(today)},
        {kSkeleton, QStringLiteral("--"), usDate(today.addDays(-2))},
        {QStringLiteral("03/04/2020"), QStringLiteral("t"), usDate(today)},
        {QStringLiteral("01/31/2023"), QStringLiteral("H"), QStringLiteral("02/28/2023")},
        {QStringLiteral("01/31/2023"), QStringLiteral("HH"), QStringLiteral("03/31/2023")},
        {QStringLiteral("02/28/2024"), QStringLiteral("h"), QStringLiteral("02/29/2024")},
        {QStringLiteral("02/29/2024"), QStringLiteral("h"), QStringLiteral("03/31/2024")},
        {QStringLiteral("03/01/2023"), QStringLiteral("M"), QStringLiteral("02/01/2023")},
        {QStringLiteral("12/31/2022"), QStringLiteral("R"), QStringLiteral("12/31/2023")},
        {QStringLiteral("01/01/2023"), QStringLiteral("Y"), QStringLiteral("01/01/2022")},
        {QStringLiteral("01/08/2023"), QStringLiteral("W"), QStringLiteral("01/01/2023")}, // a Sunday
        {QStringLiteral("01/07/2023"), QStringLiteral("K"), QStringLiteral("01/14/2023")}, // a Saturday
        {QStringLiteral("12/31/2022"), QStringLiteral("+++"), QStringLiteral("01/03/2023")},
        // Letters that are no shortcut leave the selected date alone instead of erasing it.
        {QStringLiteral("01/05/2023"), QStringLiteral("x"), QStringLiteral("01/05/2023")},
        // Date keys on a text that is no date are refused.
        {QStringLiteral("01/05/20  "), QStringLiteral("+H"), QStringLiteral("01/05/20  ")},
        // A digit over the selected date starts a new one.
        {QStringLiteral("01/05/2023"), QStringLiteral("1"), QStringLiteral("1 /  /    ")},
    };
    // Focus is entered once; SetText and selectAll do not move it, so every case types into the
    // focused field.
    enterEdit();
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.start.toStdString() << "\" + " << c.keys.toStdString());
        m_edit->SetText(c.start);
        m_edit->selectAll();
        QTest::keyClicks(m_edit, c.keys);
        EXPECT_EQ(m_edit->Text(), c.expected);
    }
    // No case raises a message while the focus stays, not even part dates such as "1 /  /    ".
    EXPECT_TRUE(m_user.messages().isEmpty());
}

// Read-only refuses the date keys, the today key and the digit alike.
TEST_F(DateEditTest, ReadOnlyFieldIgnoresShortcuts)
{
    m_edit->SetText(QStringLiteral("01/31/2023"));
    m_edit->setReadOnly(true);
    enterEdit();
    QTest::keyClicks(m_edit, QStringLiteral("H+T5"));
    EXPECT_EQ(m_edit->Text(), QStringLiteral("01/31/2023"));
}

// "0230202" fills seven of the eight digit places; the eighth digit completes 02/30/2023, which is
// checked at once. Leaving checks again, shows the same error and keeps the focus; after a real
// date is typed, Tab reaches m_after with the count still at 2.
TEST_F(DateEditTest, InvalidDateIsReportedWhenTypedAndAgainWhenLeaving)
{
    enterEdit();
    QTest::keyClicks(m_edit, QStringLiteral("0230202"));
    EXPECT_TRUE(m_user.messages().isEmpty()) << "no message before the date is complete";
    QTest::keyClick(m_edit, Qt::Key_3);
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_EQ(m_user.messages()[0].text, QStringLiteral("02/30/2023 is not a valid date."));
    EXPECT_EQ(m_user.messages()[0].caption, kAppTitle);
    EXPECT_EQ(m_user.messages()[0].flags, MsgFlags::Error);

    leaveEdit();
    ASSERT_EQ(m_user.messages().size(), 2);
    EXPECT_EQ(m_user.messages()[1].text, QStringLiteral("02/30/2023 is not a valid date."));
    EXPECT_EQ(m_user.messages()[1].flags, MsgFlags::Error);
    EXPECT_EQ(QApplication::focusWidget(), m_edit) << "the focus comes back to the field";

    // Once the date is right the user moves on without a word.
    m_edit->selectAll();
    QTest::keyClicks(m_edit, QStringLiteral("02282023"));
    leaveEdit();
    EXPECT_EQ(m_user.messages().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), m_after);
}

// A part date is checked only on leaving. The message repeats the text with its blank places, so
// "01/05/20  " plus the following space shows three spaces. Delete on the selected text restores
// the full skeleton, which counts as empty, so Backtab lets the focus go.
TEST_F(DateEditTest, PartDateIsReportedOnLeavingOnly)
{
    enterEdit();
    QTest::keyClicks(m_edit, QStringLiteral("010520"));
    EXPECT_TRUE(m_user.messages().isEmpty());
    leaveEdit();
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_EQ(m_user.messages()[0].text, QStringLiteral("01/05/20   is not a valid date."));
    EXPECT_EQ(QApplication::focusWidget(), m_edit);

    // Clicking another field is leaving too.
    QTest::mouseClick(m_after, Qt::LeftButton);
    QApplication::processEvents();
    ASSERT_EQ(m_user.messages().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), m_edit);

    // Emptied back to the skeleton, the field lets the user go.
    m_edit->selectAll();
    QTest::keyClick(m_edit, Qt::Key_Delete);
    EXPECT_EQ(m_edit->Text(), kSkeleton);
    QTest::keyClick(m_edit, Qt::Key_Backtab);
    QApplication::processEvents();
    EXPECT_EQ(m_user.messages().size(), 2);
    EXPECT_EQ(QApplication::focusWidget(), m_before);
}

// Two date fields with no other field between them: the second holds a bad date, and user.clear()
// drops whatever that SetText reported. Leaving the first on a bad date must bring the focus back
// before the second is entered. The single message and the zero counters show that only the first
// field spoke and the second never saw the focus.
TEST(DateEditNeighbours, FieldHeadedForIsNeverEntered)
{
    ScriptedUser user;
    QWidget window;
    auto *layout = new QVBoxLayout(&window);
    auto *first = new TDateEdit(&window);
    auto *second = new TDateEdit(&window);
    layout->addWidget(first);
    layout->addWidget(second);
    window.show();
    QApplication::setActiveWindow(&window);
    QApplication::processEvents();
    // The second field holds a bad date of its own, as a damaged record could give it.
    second->SetText(QStringLiteral("13/13/2023"));
    user.clear();
    int secondEntered = 0;
    int secondExited = 0;
    QObject::connect(second, &TDateEdit::entered, second, [&] { ++secondEntered; });
    QObject::connect(second, &TDateEdit::exited, second, [&] { ++secondExited; });

    first->setFocus(Qt::TabFocusReason);
    QTest::keyClicks(first, QStringLiteral("0431"));
    QTest::keyClick(first, Qt::Key_Tab);
    QApplication::processEvents();

    EXPECT_EQ(user.messageTexts(), QStringList{QStringLiteral("04/31/     is not a valid date.")});
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(secondEntered, 0);
    EXPECT_EQ(secondExited, 0);
}

// The skeleton left as it is raises no message and does not hold the focus.
TEST_F(DateEditTest, LeavingAnEmptyFieldSaysNothing)
{
    enterEdit();
    leaveEdit();
    EXPECT_TRUE(m_user.messages().isEmpty());
    EXPECT_EQ(m_edit->Text(), kSkeleton);
    EXPECT_EQ(QApplication::focusWidget(), m_after);
}

// Disabling the focused field hands the focus to m_after. The field then reports its part date
// and, unable to take the focus back, shows the general non-fatal error as a second message, and
// the focus stays on m_after.
TEST_F(DateEditTest, FieldThatCannotTakeTheFocusBackSaysSo)
{
    enterEdit();
    QTest::keyClicks(m_edit, QStringLiteral("1231"));
    // Disabled while it has the focus, the field loses it to the next one and cannot take it back.
    m_edit->setEnabled(false);
    QApplication::processEvents();
    ASSERT_EQ(m_user.messages().size(), 2);
    EXPECT_EQ(m_user.messages()[0].text, QStringLiteral("12/31/     is not a valid date."));
    EXPECT_EQ(m_user.messages()[1].text,
              QStringLiteral("A non fatal error has occured in the program.\nClick on OK to continue."));
    EXPECT_EQ(m_user.messages()[1].caption, kAppTitle);
    EXPECT_EQ(m_user.messages()[1].flags, MsgFlags::Error);
    EXPECT_EQ(QApplication::focusWidget(), m_after);
}

// The entered handler sets aqua, and DefaultColor shows that the field keeps it as the colour to
// go back to. The calendar turns the field yellow and closing it restores aqua. Opening and
// closing the calendar emits no further entered or exited, so the counts stay at 1 and 0 until
// Tab.
TEST_F(DateEditTest, EnteringSelectsAllAndKeepsTheColourSetOnEntering)
{
    const QColor aqua(0, 255, 255);
    int entered = 0;
    int exited = 0;
    QObject::connect(m_edit, &TDateEdit::entered, m_edit, [&] {
        ++entered;
        m_edit->SetBackgroundColor(aqua);
    });
    QObject::connect(m_edit, &TDateEdit::exited, m_edit, [&] { ++exited; });
    m_edit->SetText(QStringLiteral("01/05/2023"));

    enterEdit();
    EXPECT_EQ(entered, 1);
    EXPECT_EQ(m_edit->selectedText(), QStringLiteral("01/05/2023"));
    EXPECT_EQ(m_edit->DefaultColor(), aqua);

    // Yellow while the calendar is open, the colour of entering again afterwards.
    QColor whileOpen;
    whenCalendarShown([&](TFrmCalendar *) { whileOpen = m_edit->BackgroundColor(); });
    QTest::keyClick(m_edit, Qt::Key_C);
    EXPECT_EQ(whileOpen, QColor(Qt::yellow));
    EXPECT_EQ(m_edit->BackgroundColor(), aqua);
    EXPECT_EQ(m_edit->Text(), QStringLiteral("01/05/2023")); // closed without pasting
    // After the pop-up has gone, the test window is made active again before the focus is checked.
    reactivate();
    EXPECT_EQ(QApplication::focusWidget(), m_edit);
    EXPECT_EQ(entered, 1) << "the calendar window coming and going is no entering";
    EXPECT_EQ(exited, 0);

    leaveEdit();
    EXPECT_EQ(exited, 1);
}

// The calendar opens on the field's month, and PageDown on the day grid moves one month while
// keeping day 5, so pasting gives 01/05/2023. Afterwards Calendar() is null: the field holds the
// calendar only while it is open.
TEST_F(DateEditTest, CalendarOpensOnTheFieldsDateAndPastesTheChosenOne)
{
    m_edit->SetText(QStringLiteral("12/05/2022"));
    enterEdit();
    QString titleAtOpen;
    QString titleAfterPageDown;
    whenCalendarShown([&](TFrmCalendar *calendar) {
        titleAtOpen = calendar->GetMonthYear();
        // The item view inside QCalendarWidget is the grid that takes the day-navigation keys.
        QWidget *grid = calendar->findChild<QCalendarWidget *>()->findChild<QAbstractItemView *>();
        QTest::keyClick(grid, Qt::Key_PageDown);
        titleAfterPageDown = calendar->GetMonthYear();
        QTest::mouseClick(calendar->findChild<QPushButton *>(QStringLiteral("BtnPasteDate")), Qt::LeftButton);
    });
    QTest::keyClick(m_edit, Qt::Key_C);
    EXPECT_EQ(titleAtOpen, QStringLiteral("December, 2022"));
    EXPECT_EQ(titleAfterPageDown, QStringLiteral("January, 2023"));
    EXPECT_EQ(m_edit->Text(), QStringLiteral("01/05/2023"));
    EXPECT_EQ(m_edit->Calendar(), nullptr);
    EXPECT_TRUE(m_user.messages().isEmpty());
}

TEST_F(DateEditTest, DoubleClickOpensTheCalendarAndDoubleClickOnADayPastesIt)
{
    m_edit->SetText(QStringLiteral("01/31/2023"));
    enterEdit();
    whenCalendarShown([](TFrmCalendar *calendar) {
        auto *grid = calendar->findChild<QCalendarWidget *>()->findChild<QAbstractItemView *>();
        QTest::keyClick(grid, Qt::Key_PageDown); // 02/28/2023
        QTest::keyClick(grid, Qt::Key_Left);     // 02/27/2023
        // The double click is aimed at the centre of the current day's cell and sent to the
        // viewport, which is where an item view takes its mouse events.
        const QPoint day = grid->visualRect(grid->currentIndex()).center();
        QTest::mouseDClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, day);
    });
    QTest::mouseDClick(m_edit, Qt::LeftButton);
    EXPECT_EQ(m_edit->Text(), QStringLiteral("02/27/2023"));
}

// GetDate is read before any move, to show that an empty field opens on today. PageUp then changes
// the selection, and Escape must close the calendar without pasting that date, so the skeleton
// remains.
TEST_F(DateEditTest, EscapeClosesTheCalendarWithoutPasting)
{
    enterEdit();
    QString dateInCalendar;
    whenCalendarShown([&](TFrmCalendar *calendar) {
        dateInCalendar = calendar->GetDate();
        auto *grid = calendar->findChild<QCalendarWidget *>()->findChild<QAbstractItemView *>();
        QTest::keyClick(grid, Qt::Key_PageUp);
        QTest::keyClick(grid, Qt::Key_Escape);
        EXPECT_FALSE(calendar->isVisible());
    });
    QTest::keyClick(m_edit, Qt::Key_C);
    EXPECT_EQ(dateInCalendar, usDate(QDate::currentDate())) << "an empty field opens the calendar on today";
    EXPECT_EQ(m_edit->Text(), kSkeleton);
}

} // namespace
} // namespace kovrin
