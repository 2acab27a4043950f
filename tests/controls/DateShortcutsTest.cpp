/*
 * Checks DateShortcut, which takes the text of an MM/DD/YYYY field, one key and today's date, and
 * returns an action with, for a replacing key, the new text. Each table runs against one fixed
 * "today", so no result depends on the clock, and each row states whether the key rewrites the
 * text, goes to the input mask or opens the calendar. Date keys work from the typed date, or from
 * today when the field is blank. DaysInMonth and DateToText are checked directly at the end.
 */
#include "controls/DateShortcuts.h"

#include "support/QtPrinters.h"

#include <gtest/gtest.h>

namespace kovrin {
namespace {

// Latin-1 is enough because every case text and key in these tables is plain ASCII.
QString latin(const char *text)
{
    return QString::fromLatin1(text);
}

struct ShortcutCase
{
    const char *text;
    char key;
    const char *expected; // the new text; nullptr when the key goes to the mask
};

// Runs each case on the same today; the trace prints text, key and date so a failing row in a long
// table can be found.
void expectShortcuts(const QDate &today, std::initializer_list<ShortcutCase> cases)
{
    for (const ShortcutCase &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" + '" << c.key << "', today "
                                        << today.toString(Qt::ISODate).toStdString());
        const DateKeyResult result = DateShortcut(latin(c.text), QLatin1Char(c.key), today);
        // For a mask key only the action is checked; the returned text is not looked at.
        if (c.expected) {
            EXPECT_EQ(result.action, DateKeyAction::ReplaceText);
            EXPECT_EQ(result.text, latin(c.expected));
        } else {
            EXPECT_EQ(result.action, DateKeyAction::PassToMask);
        }
    }
}

// H goes to the month end, or to the next month end when already on one; M goes to the 1st, or to
// the previous 1st. Trace: 12/31/2022 is a month end, so H gives 01/31/2023.
TEST(DateShortcuts, MonthEndsAndLeapYears)
{
    expectShortcuts(QDate(2023, 6, 15),
                    {
                        {"01/31/2023", 'H', "02/28/2023"},
                        {"02/28/2023", 'H', "03/31/2023"}, // on the last day: the end of the next month
                        {"02/28/2024", 'H', "02/29/2024"},
                        {"02/29/2024", 'H', "03/31/2024"},
                        {"02/10/2000", 'H', "02/29/2000"}, // divisible by 400
                        {"02/10/1900", 'H', "02/28/1900"}, // divisible by 100
                        {"04/12/2023", 'H', "04/30/2023"},
                        {"04/30/2023", 'H', "05/31/2023"},
                        {"12/15/2022", 'H', "12/31/2022"},
                        {"12/31/2022", 'H', "01/31/2023"},
                        {"01/31/2024", 'h', "02/29/2024"},
                        {"03/15/2023", 'M', "03/01/2023"},
                        {"03/01/2023", 'M', "02/01/2023"}, // on the 1st: the 1st of the month before
                        {"01/01/2023", 'M', "12/01/2022"},
                        {"01/20/2023", 'm', "01/01/2023"},
                    });
}

// Y goes to January 1 and R to December 31, stepping a year when already there; W goes back to
// Sunday and K forward to Saturday. Trace: 01/11/2023 is a Wednesday, three days after Sunday
// 01/08.
TEST(DateShortcuts, YearsDaysAndWeeks)
{
    expectShortcuts(QDate(2023, 6, 15),
                    {
                        {"06/15/2023", 'Y', "01/01/2023"},
                        {"01/01/2023", 'Y', "01/01/2022"}, // on January 1: the year before
                        {"06/15/2023", 'R', "12/31/2023"},
                        {"12/31/2022", 'R', "12/31/2023"}, // on December 31: the year after
                        {"12/31/2022", '+', "01/01/2023"},
                        {"02/28/2024", '+', "02/29/2024"},
                        {"03/01/2023", '-', "02/28/2023"},
                        {"01/01/2023", '-', "12/31/2022"},
                        {"01/11/2023", 'W', "01/08/2023"}, // Wednesday: the Sunday before
                        {"01/08/2023", 'W', "01/01/2023"}, // Sunday: a week back
                        {"01/09/2023", 'W', "01/08/2023"}, // Monday
                        {"03/01/2023", 'w', "02/26/2023"},
                        {"01/07/2023", 'K', "01/14/2023"}, // Saturday: a week on
                        {"01/08/2023", 'K', "01/14/2023"}, // Sunday: the Saturday after
                        {"12/30/2022", 'K', "12/31/2022"}, // Friday
                        {"12/31/2022", 'k', "01/07/2023"},
                    });
}

// The blank mask text means no date, so each key starts from today. Trace from Tuesday 01/31: W
// goes back two days to 01/29, and K goes on four days to 02/04.
TEST(DateShortcuts, EmptyFieldStartsFromToday)
{
    // Tuesday January 31, 2023.
    expectShortcuts(QDate(2023, 1, 31),
                    {
                        {"  /  /    ", '+', "02/01/2023"},
                        {"  /  /    ", '-', "01/30/2023"},
                        {"  /  /    ", 'T', "01/31/2023"},
                        {"  /  /    ", 'H', "02/28/2023"}, // today is a month end already
                        {"  /  /    ", 'M', "01/01/2023"},
                        {"  /  /    ", 'Y', "01/01/2023"},
                        {"  /  /    ", 'R', "12/31/2023"},
                        {"  /  /    ", 'W', "01/29/2023"},
                        {"  /  /    ", 'K', "02/04/2023"},
                    });
    // A leap-day today checks that + crosses February 29 into March.
    expectShortcuts(QDate(2024, 2, 29),
                    {
                        {"  /  /    ", '+', "03/01/2024"},
                        {"  /  /    ", 't', "02/29/2024"},
                    });
}

// T ignores the text completely, even a half-typed or impossible date.
TEST(DateShortcuts, TodayReplacesAnyText)
{
    expectShortcuts(QDate(2022, 3, 7),
                    {
                        {"12/25/2021", 'T', "03/07/2022"},
                        {"1 /  /    ", 'T', "03/07/2022"},
                        {"02/30/2023", 't', "03/07/2022"},
                    });
}

// Half-typed or impossible dates (02/30, month 13) send date keys to the mask instead of replacing
// the text.
TEST(DateShortcuts, DateKeysOnTextThatIsNoDateGoToTheMask)
{
    expectShortcuts(QDate(2023, 6, 15),
                    {
                        {"01/05/20  ", '+', nullptr},
                        {"1 /  /    ", 'H', nullptr},
                        {"02/30/2023", 'M', nullptr},
                        {"13/01/2023", 'K', nullptr},
                        {"02/30/2023", 'W', nullptr},
                        // Keys that are no shortcut always go to the mask.
                        {"01/05/2023", '5', nullptr},
                        {"01/05/2023", 'A', nullptr},
                        {"01/05/2023", 'x', nullptr},
                        {"  /  /    ", ' ', nullptr},
                        {"  /  /    ", '/', nullptr},
                    });
}

// Only the action is checked here; C opens the calendar whether the text is blank, valid or
// invalid.
TEST(DateShortcuts, CalendarKeyOpensTheCalendarWhateverTheText)
{
    for (const char *text : {"  /  /    ", "01/05/2023", "02/30/2023", "1 /  /    "}) {
        SCOPED_TRACE(text);
        for (char key : {'C', 'c'}) {
            const DateKeyResult result = DateShortcut(latin(text), QLatin1Char(key), QDate(2023, 6, 15));
            EXPECT_EQ(result.action, DateKeyAction::OpenCalendar);
        }
    }
}

// Shortcuts that would leave years 1 to 9999 leave the date at the limit; the last row shows the
// year padded to four digits.
TEST(DateShortcuts, DatesStayWithinTheYearsOneTo9999)
{
    expectShortcuts(QDate(2023, 6, 15),
                    {
                        {"12/31/9999", '+', "12/31/9999"},
                        {"12/31/9999", 'R', "12/31/9999"},
                        {"12/31/9999", 'H', "12/31/9999"},
                        {"12/30/9999", '+', "12/31/9999"},
                        {"01/01/0001", '-', "01/01/0001"},
                        {"01/01/0001", 'Y', "01/01/0001"},
                        {"01/01/1000", '-', "12/31/0999"}, // four digits for the year, always
                    });
}

// DaysInMonth takes the month first and the year second; 2024 differs from 2023 only in February.
TEST(DateShortcuts, DaysInMonthAndDateText)
{
    const int days2023[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    for (int month = 1; month <= 12; ++month) {
        SCOPED_TRACE(month);
        EXPECT_EQ(DaysInMonth(month, 2023), days2023[month - 1]);
        EXPECT_EQ(DaysInMonth(month, 2024), month == 2 ? 29 : days2023[month - 1]);
    }
    EXPECT_EQ(DateToText(QDate(2023, 1, 5)), QStringLiteral("01/05/2023"));
    EXPECT_EQ(DateToText(QDate(2022, 12, 31)), QStringLiteral("12/31/2022"));
    // Year 33 comes out zero-padded as 0033.
    EXPECT_EQ(DateToText(QDate(33, 7, 4)), QStringLiteral("07/04/0033"));
}

} // namespace
} // namespace kovrin
