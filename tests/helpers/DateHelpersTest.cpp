/*
 * Checks the month/day/year date helpers against tables of texts. It covers which texts count as
 * real MM/DD/YYYY dates, the leap-year rule, joining and splitting the parts, adding months with
 * the day cut to the month's end, and inclusive range checks. Each table test runs its rows under
 * SCOPED_TRACE so that a failing row names its input. Invalid input is expected to raise
 * EConvertError where a date must be computed, and to give zeros from SplitDate.
 */
#include "helpers/DateHelpers.h"

#include "helpers/AppException.h"

#include <gtest/gtest.h>

namespace kovrin {
namespace {

TEST(DateHelpers, ValidDatesAreRealMonthDayYearDates)
{
    struct Case
    {
        const char *text;
        bool valid;
    };
    // The rows cover month and day bounds, the Gregorian leap rules, two-digit month and day
    // fields with slashes and a four-digit year, and surrounding blanks; year 0001 is accepted
    // while 0000 is not.
    const Case cases[] = {
        {"03/07/2022", true},
        {"12/31/2022", true},
        {"01/01/0001", true},
        {"02/29/2024", true}, // leap year
        {"02/29/2000", true}, // divisible by 400
        {"02/29/2022", false},
        {"02/29/1900", false}, // divisible by 100
        {"04/31/2022", false},
        {"13/01/2022", false},
        {"00/10/2022", false},
        {"01/00/2022", false},
        {"31/12/2022", false}, // day/month order is not read
        {"2022/03/07", false},
        {"  /  /    ", false}, // an empty date edit
        {"", false},
        {"3/7/2022", false},   // fewer than ten date characters
        {" 03/07/2022", true}, // blanks around the parts are read over
        {"03/07/2022 ", true},
        {"03-07-2022", false},
        {"03/07/22", false},
        {"03/07/20222", false},
        {"03/07/2022x", false},
        {"0003/07/2022", false},
        {"03/07/0000", false},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(IsValidDate(QString::fromLatin1(c.text)), c.valid);
    }
}

TEST(DateHelpers, LeapYears)
{
    EXPECT_TRUE(IsLeapYear(2024));
    EXPECT_TRUE(IsLeapYear(2000));
    EXPECT_TRUE(IsLeapYear(1600));
    EXPECT_FALSE(IsLeapYear(2022));
    EXPECT_FALSE(IsLeapYear(1900));
    // 2100 is divisible by 4 and by 100 but not by 400, so like 1900 it is not a leap year.
    EXPECT_FALSE(IsLeapYear(2100));
}

TEST(DateHelpers, JoinAndSplit)
{
    EXPECT_EQ(JoinDate(3, 7, 2022), QStringLiteral("03/07/2022"));
    EXPECT_EQ(JoinDate(12, 31, 1999), QStringLiteral("12/31/1999"));
    EXPECT_EQ(JoinDate(1, 2, 33), QStringLiteral("01/02/33")); // the year as it is

    int month = -1, day = -1, year = -1;
    SplitDate(QStringLiteral("03/07/2022"), month, day, year);
    EXPECT_EQ(month, 3);
    EXPECT_EQ(day, 7);
    EXPECT_EQ(year, 2022);

    // February 30 is not a real date, so all three outputs are set to zero rather than to the
    // parsed numbers.
    SplitDate(QStringLiteral("02/30/2022"), month, day, year);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(day, 0);
    EXPECT_EQ(year, 0);
    // Reset to -1 so the next check proves that the blank edit itself writes zeros, instead of the
    // zeros being left over from the call before.
    month = day = year = -1;
    SplitDate(QStringLiteral("  /  /    "), month, day, year);
    EXPECT_EQ(month, 0);
    EXPECT_EQ(day, 0);
    EXPECT_EQ(year, 0);
}

TEST(DateHelpers, AddMonthsKeepsTheDayOrCutsToMonthEnd)
{
    struct Case
    {
        const char *text;
        int months;
        const char *expected;
    };
    // Worked row: 08/31/2022 plus 18 months is month 8+18=26, which is February 2024, and day 31
    // is cut to 29 because 2024 is a leap year. Negative counts cross year starts the same way.
    const Case cases[] = {
        {"01/31/2022", 1, "02/28/2022"},   {"01/31/2024", 1, "02/29/2024"},  {"03/31/2022", -1, "02/28/2022"},
        {"03/31/2022", 1, "04/30/2022"},   {"05/15/2022", 0, "05/15/2022"},  {"12/15/2022", 1, "01/15/2023"},
        {"01/15/2022", -1, "12/15/2021"},  {"08/31/2022", 18, "02/29/2024"}, {"02/29/2024", -12, "02/28/2023"},
        {"03/07/2022", -24, "03/07/2020"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.text << " by " << c.months);
        EXPECT_EQ(AddMonths(QString::fromLatin1(c.text), c.months), QString::fromLatin1(c.expected));
    }
    EXPECT_THROW(AddMonths(QStringLiteral("  /  /    "), 1), EConvertError);
    // December 9999 plus one month lands in year 10000, past the four-digit years the other tests
    // accept, and is expected to throw.
    EXPECT_THROW(AddMonths(QStringLiteral("12/15/9999"), 1), EConvertError);
}

TEST(DateHelpers, DateInRangeIncludesBothEnds)
{
    const QString first = QStringLiteral("01/01/2022");
    const QString last = QStringLiteral("12/31/2022");
    // Both ends count as inside the range.
    EXPECT_TRUE(IsDateInRange(QStringLiteral("01/01/2022"), first, last));
    EXPECT_TRUE(IsDateInRange(QStringLiteral("12/31/2022"), first, last));
    EXPECT_TRUE(IsDateInRange(QStringLiteral("06/15/2022"), first, last));
    EXPECT_FALSE(IsDateInRange(QStringLiteral("12/31/2021"), first, last));
    EXPECT_FALSE(IsDateInRange(QStringLiteral("01/01/2023"), first, last));
    // Compared as dates, not as texts: "02/01/2021" sorts after "01/15/2022" as text.
    EXPECT_FALSE(IsDateInRange(QStringLiteral("02/01/2021"), first, last));
}

TEST(DateHelpers, DateInRangeRefusesInvalidDates)
{
    const QString good = QStringLiteral("06/15/2022");
    try {
        IsDateInRange(QStringLiteral("  /  /    "), good, good);
        ADD_FAILURE() << "no error";
    } catch (const EConvertError &e) {
        // The message quotes the refused text exactly as given, blanks included.
        EXPECT_EQ(e.message(), QStringLiteral("'  /  /    ' is not a valid date"));
    }
    // All three arguments are checked, not only the date being tested.
    EXPECT_THROW(IsDateInRange(good, QStringLiteral("02/30/2022"), good), EConvertError);
    EXPECT_THROW(IsDateInRange(good, good, QStringLiteral("12/32/2022")), EConvertError);
}

} // namespace
} // namespace kovrin
