/*
 * Shows the calendar dialog without making it modal and drives it through its child widgets, found
 * by object name, and through the day grid inside its QCalendarWidget. Dates go in and come out as
 * MM/dd/yyyy text through PutDate and GetDate. The panel label must always show the month name, a
 * comma and the year. Keys sent to the grid, the prior and next buttons and their Alt shortcuts
 * move the date by day, month or year, clamping the day to the month's end. Paste, Enter or a
 * double-click accept with Paste true, Cancel or Escape reject, and each show resets the choice.
 */
#include "controls/ui/FrmCalendar.h"

#include "support/QtPrinters.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

namespace kovrin {
namespace {

// The calendar shown without being modal, so that the test drives it with keys and clicks.
class CalendarTest : public testing::Test
{
protected:
    // Showing and activating the dialog first lets key clicks and mouse clicks reach it. The grid
    // is the first item view found inside the child named Calendar.
    CalendarTest()
    {
        m_calendar.show();
        QApplication::setActiveWindow(&m_calendar);
        QApplication::processEvents();
        m_grid = m_calendar.findChild<QCalendarWidget *>(QStringLiteral("Calendar"))->findChild<QAbstractItemView *>();
    }

    QString title() const { return m_calendar.findChild<QLabel *>(QStringLiteral("Panel"))->text(); }
    // Looks a child up by both type and object name, so a wrong type or name gives a null pointer.
    template <typename T>
    T *control(const char *name) const
    {
        return m_calendar.findChild<T *>(QString::fromLatin1(name));
    }

    TFrmCalendar m_calendar;
    // Keys are sent to this grid, because it is the widget that takes them in the calendar.
    QAbstractItemView *m_grid = nullptr;
};

TEST_F(CalendarTest, LooksAsItShould)
{
    EXPECT_EQ(m_calendar.windowTitle(), QStringLiteral("CALENDAR"));
    EXPECT_EQ(m_calendar.size(), QSize(208, 176));
    EXPECT_EQ(control<QToolButton>("BtnPrior")->toolTip(), QStringLiteral("Prior Month (Alt+P)"));
    EXPECT_EQ(control<QToolButton>("BtnNext")->toolTip(), QStringLiteral("Next Month (Alt+N)"));
    EXPECT_EQ(control<QPushButton>("BtnPasteDate")->text(), QStringLiteral("Paste &Date"));
    EXPECT_TRUE(control<QPushButton>("BtnPasteDate")->isDefault());
    EXPECT_EQ(control<QPushButton>("BtnCancel")->text(), QStringLiteral("Cancel"));
    // Weeks start on Sunday, with English day names whatever the locale.
    EXPECT_EQ(m_grid->model()->index(0, 0).data().toString(), QStringLiteral("Sun"));
    EXPECT_EQ(m_grid->model()->index(0, 6).data().toString(), QStringLiteral("Sat"));
}

// A new window starts on today's date. The empty mask "  /  /    " leaves that date in place.
TEST_F(CalendarTest, NewWindowShowsToday)
{
    const QDate today = QDate::currentDate();
    EXPECT_EQ(m_calendar.GetDate(), today.toString(QStringLiteral("MM/dd/yyyy")));
    m_calendar.PutDate(QStringLiteral("  /  /    "));
    EXPECT_EQ(m_calendar.GetDate(), today.toString(QStringLiteral("MM/dd/yyyy")));
}

TEST_F(CalendarTest, TitleIsTheMonthNameACommaAndTheYear)
{
    const char *months[] = {"January", "February", "March",     "April",   "May",      "June",
                            "July",    "August",   "September", "October", "November", "December"};
    for (int month = 1; month <= 12; ++month) {
        // The month is zero-padded to two digits, so month 3 gives "03/15/2023", which must read
        // back as "March, 2023".
        const QString date = QStringLiteral("%1/15/2023").arg(month, 2, 10, QLatin1Char('0'));
        SCOPED_TRACE(date.toStdString());
        m_calendar.PutDate(date);
        const QString expected = QString::fromLatin1(months[month - 1]) + QStringLiteral(", 2023");
        EXPECT_EQ(m_calendar.GetMonthYear(), expected);
        EXPECT_EQ(title(), expected);
        EXPECT_EQ(m_calendar.GetDate(), date);
    }
}

// A day that does not exist (February 30), a partly filled mask, empty text and ISO order are all
// ignored. The date and the title stay on 03/07/2022.
TEST_F(CalendarTest, PutDateIgnoresTextThatIsNoDate)
{
    m_calendar.PutDate(QStringLiteral("03/07/2022"));
    for (const char *text : {"02/30/2023", "1 /  /    ", "", "2023-01-05"}) {
        SCOPED_TRACE(text);
        m_calendar.PutDate(QString::fromLatin1(text));
        EXPECT_EQ(m_calendar.GetDate(), QStringLiteral("03/07/2022"));
        EXPECT_EQ(title(), QStringLiteral("March, 2022"));
    }
}

// PageDown and PageUp move one month and clamp the day: 01/31/2023 becomes 02/28/2023, and in the
// leap year 2024 it becomes 02/29. Alt with a page key moves a year and lands on January 1: from
// 06/15/2023, Alt+PageUp gives 01/01/2022.
TEST_F(CalendarTest, PageKeysMoveByMonthsAndYears)
{
    struct Case
    {
        const char *start;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *date;
        const char *title;
    };
    const Case cases[] = {
        {"01/31/2023", Qt::Key_PageDown, Qt::NoModifier, "02/28/2023", "February, 2023"},
        {"01/31/2024", Qt::Key_PageDown, Qt::NoModifier, "02/29/2024", "February, 2024"},
        {"03/31/2023", Qt::Key_PageUp, Qt::NoModifier, "02/28/2023", "February, 2023"},
        {"01/15/2023", Qt::Key_PageUp, Qt::NoModifier, "12/15/2022", "December, 2022"},
        {"12/15/2022", Qt::Key_PageDown, Qt::NoModifier, "01/15/2023", "January, 2023"},
        {"06/15/2023", Qt::Key_PageUp, Qt::AltModifier, "01/01/2022", "January, 2022"},
        {"06/15/2023", Qt::Key_PageDown, Qt::AltModifier, "01/01/2024", "January, 2024"},
        {"01/01/2023", Qt::Key_PageUp, Qt::AltModifier, "01/01/2022", "January, 2022"},
        // The arrow keys move the day inside the grid.
        {"01/31/2023", Qt::Key_Right, Qt::NoModifier, "02/01/2023", "February, 2023"},
        {"01/05/2023", Qt::Key_Down, Qt::NoModifier, "01/12/2023", "January, 2023"},
        {"01/01/2023", Qt::Key_Left, Qt::NoModifier, "12/31/2022", "December, 2022"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.start << " key " << c.key << " modifiers " << c.modifiers);
        m_calendar.PutDate(QString::fromLatin1(c.start));
        QTest::keyClick(m_grid, c.key, c.modifiers);
        EXPECT_EQ(m_calendar.GetDate(), QString::fromLatin1(c.date));
        EXPECT_EQ(title(), QString::fromLatin1(c.title));
    }
}

// The clamp carries forward: 03/31 goes to 02/28 and then to 01/28, not back to the 31st, so three
// Next clicks end on 04/28.
TEST_F(CalendarTest, PriorAndNextButtons)
{
    m_calendar.PutDate(QStringLiteral("03/31/2023"));
    QTest::mouseClick(control<QToolButton>("BtnPrior"), Qt::LeftButton);
    EXPECT_EQ(m_calendar.GetDate(), QStringLiteral("02/28/2023"));
    QTest::mouseClick(control<QToolButton>("BtnPrior"), Qt::LeftButton);
    EXPECT_EQ(m_calendar.GetDate(), QStringLiteral("01/28/2023"));
    QTest::mouseClick(control<QToolButton>("BtnNext"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>("BtnNext"), Qt::LeftButton);
    QTest::mouseClick(control<QToolButton>("BtnNext"), Qt::LeftButton);
    EXPECT_EQ(m_calendar.GetDate(), QStringLiteral("04/28/2023"));
    EXPECT_EQ(title(), QStringLiteral("April, 2023"));
    // The keys the buttons' hints name.
    QTest::keyClick(m_grid, Qt::Key_P, Qt::AltModifier);
    EXPECT_EQ(m_calendar.GetDate(), QStringLiteral("03/28/2023"));
    QTest::keyClick(m_grid, Qt::Key_N, Qt::AltModifier);
    QTest::keyClick(m_grid, Qt::Key_N, Qt::AltModifier);
    EXPECT_EQ(m_calendar.GetDate(), QStringLiteral("05/28/2023"));
}

TEST_F(CalendarTest, PasteButtonEnterAndDoubleClickPaste)
{
    m_calendar.PutDate(QStringLiteral("01/05/2023"));
    // The paste button accepts: the window hides, the result is Accepted, Paste is true and the
    // chosen date is kept.
    QTest::mouseClick(control<QPushButton>("BtnPasteDate"), Qt::LeftButton);
    EXPECT_TRUE(m_calendar.Paste());
    EXPECT_FALSE(m_calendar.isVisible());
    EXPECT_EQ(m_calendar.result(), QDialog::Accepted);
    EXPECT_EQ(m_calendar.GetDate(), QStringLiteral("01/05/2023"));

    // Showing the window again clears the choice.
    m_calendar.show();
    EXPECT_FALSE(m_calendar.Paste());
    QTest::keyClick(m_grid, Qt::Key_Return);
    EXPECT_TRUE(m_calendar.Paste());
    EXPECT_FALSE(m_calendar.isVisible());

    m_calendar.show();
    m_calendar.PutDate(QStringLiteral("07/20/2022"));
    // After PutDate the grid's current cell is that date, so a double-click at its centre picks
    // 07/20/2022.
    const QPoint day = m_grid->visualRect(m_grid->currentIndex()).center();
    QTest::mouseDClick(m_grid->viewport(), Qt::LeftButton, Qt::NoModifier, day);
    EXPECT_TRUE(m_calendar.Paste());
    EXPECT_FALSE(m_calendar.isVisible());
    EXPECT_EQ(m_calendar.GetDate(), QStringLiteral("07/20/2022"));
}

TEST_F(CalendarTest, CancelAndEscapeCloseWithoutPasting)
{
    // Paste is set to true and then the window is hidden and shown again, to check that showing
    // clears a choice made earlier.
    m_calendar.SetPaste(true);
    m_calendar.hide();
    m_calendar.show();
    EXPECT_FALSE(m_calendar.Paste()) << "showing the window clears the choice";

    QTest::mouseClick(control<QPushButton>("BtnCancel"), Qt::LeftButton);
    EXPECT_FALSE(m_calendar.Paste());
    EXPECT_FALSE(m_calendar.isVisible());
    EXPECT_EQ(m_calendar.result(), QDialog::Rejected);

    m_calendar.show();
    // Escape sent to the grid closes the dialog just as Cancel does, leaving Paste false.
    QTest::keyClick(m_grid, Qt::Key_Escape);
    EXPECT_FALSE(m_calendar.Paste());
    EXPECT_FALSE(m_calendar.isVisible());
}

} // namespace
} // namespace kovrin
