/*
 * Pins down the number helpers. TextToAmount and TextToInt first drop every character a number of
 * their kind cannot use, then convert; when the filtered text is still no number, they throw
 * EConvertError quoting that filtered text. RoundAmount rounds by how the double reads when
 * written out, FitFontSize shrinks a 12-point size for text packed tighter than ten characters per
 * inch, and FormatAmount writes two decimals with thousands separators. Most tests are tables
 * looped under SCOPED_TRACE, so a failure names its input.
 */
#include "helpers/NumberHelpers.h"

#include "helpers/AppException.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace kovrin {
namespace {

TEST(NumberHelpers, TextToAmountFiltersAndConverts)
{
    struct Case
    {
        const char *text;
        double expected;
    };
    // Only digits, minus and point survive the filter. So "(12.50)" loses its parentheses and
    // stays positive, "abc 9 xyz" becomes 9, and text that filters to nothing or to a lone point
    // gives 0.
    const Case cases[] = {
        {"", 0.0},          {"   ", 0.0},       {".", 0.0},       {"1,234.56", 1234.56},
        {"$ 7", 7.0},       {"(12.50)", 12.5},  {"-3.25", -3.25}, {"$-1,000,000.01", -1000000.01},
        {".5", 0.5},        {"5.", 5.0},        {"-.75", -0.75},  {"0012", 12.0},
        {"12.345", 12.345}, {"abc 9 xyz", 9.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(TextToAmount(QString::fromUtf8(c.text)), c.expected);
    }
}

TEST(NumberHelpers, TextToAmountOfLoneMinusIsNegativeZero)
{
    const double value = TextToAmount(QStringLiteral("-"));
    EXPECT_EQ(value, 0.0);
    // -0.0 == 0.0 holds, so only the sign bit shows that a lone minus converts to negative zero
    // rather than positive zero.
    EXPECT_TRUE(std::signbit(value));
}

TEST(NumberHelpers, TextToAmountRejectsWhatIsStillNoNumber)
{
    struct Case
    {
        const char *text;
        const char *message;
    };
    // The messages quote the filtered text, so "$1.2.3" is reported as '1.2.3'. A lone "-" or "."
    // converts to zero, but "-." and ".." are refused, as are a second point, a second minus, and
    // a minus that is not first.
    const Case cases[] = {
        {"1.2.3", "'1.2.3' is not a valid floating point value"},
        {"$1.2.3", "'1.2.3' is not a valid floating point value"},
        {"5-", "'5-' is not a valid floating point value"},
        {"1-2", "'1-2' is not a valid floating point value"},
        {"--5", "'--5' is not a valid floating point value"},
        {"-.", "'-.' is not a valid floating point value"},
        {"..", "'..' is not a valid floating point value"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        try {
            TextToAmount(QString::fromUtf8(c.text));
            ADD_FAILURE() << "no error";
        } catch (const EConvertError &e) {
            EXPECT_EQ(e.message(), QString::fromUtf8(c.message));
        }
    }
}

TEST(NumberHelpers, TextToIntFiltersAndChecksRange)
{
    // Empty text and a lone minus give 0 rather than an error.
    EXPECT_EQ(TextToInt(QString()), 0);
    EXPECT_EQ(TextToInt(QStringLiteral("-")), 0);
    EXPECT_EQ(TextToInt(QStringLiteral("0")), 0);
    EXPECT_EQ(TextToInt(QStringLiteral("07")), 7);
    EXPECT_EQ(TextToInt(QStringLiteral("1,234")), 1234);
    EXPECT_EQ(TextToInt(QStringLiteral("-42")), -42);
    // Unlike TextToAmount, the point is filtered out here, so "4.2" reads as the digits 42.
    EXPECT_EQ(TextToInt(QStringLiteral("4.2")), 42); // the point is not kept
    EXPECT_EQ(TextToInt(QStringLiteral("2147483647")), 2147483647);
    EXPECT_EQ(TextToInt(QStringLiteral("-2147483648")), std::numeric_limits<int>::min());

    // The full int range converts, but one past the maximum throws instead of wrapping.
    EXPECT_THROW(TextToInt(QStringLiteral("2147483648")), EConvertError);
    EXPECT_THROW(TextToInt(QStringLiteral("5-")), EConvertError);
    try {
        TextToInt(QStringLiteral("1-2"));
        ADD_FAILURE() << "no error";
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'1-2' is not a valid integer value"));
    }
}

TEST(NumberHelpers, RoundAmountFollowsTheEighteenDigitRule)
{
    struct Case
    {
        double value;
        int places;
        double expected;
    };
    // Each commented case shows the stored double written to 18 significant digits, and the
    // rounding follows that expansion. For example, 2.675 is stored as 2.67499999999999982, which
    // lies below the half, so it rounds to 2.67. Likewise -1234.565 is stored as
    // 1234.56500000000005 in magnitude, which lies above the half, so it rounds away from zero to
    // -1234.57. Negative values round by magnitude.
    const Case cases[] = {
        {0.125, 2, 0.13},
        {2.675, 2, 2.67}, // 2.67499999999999982
        {1.005, 2, 1.0},  // 1.00499999999999989
        {1.015, 2, 1.01}, // 1.01499999999999990
        {1.025, 2, 1.02}, // 1.02499999999999991
        {0.285, 2, 0.28}, // 0.284999999999999976
        {0.015, 2, 0.01}, // 0.0149999999999999994, although 0.015 * 100 + 0.5 comes out as 2
        {0.155, 2, 0.15}, // 0.154999999999999999
        {-0.125, 2, -0.13},
        {-2.675, 2, -2.67},
        {-1234.565, 2, -1234.57}, // 1234.56500000000005
        {0.005, 2, 0.01},
        {0.0049, 2, 0.0},
        {9.995, 2, 9.99}, // 9.99499999999999922
        {9.9951, 2, 10.0},
        {99999.999, 2, 100000.0},
        {1234567.891, 2, 1234567.89},
        {12345678901.235, 2, 12345678901.24}, // 12345678901.2350006
        {1e20, 2, 1e20},
        {123456789012345678.0, 2, 123456789012345678.0},
        {2.5, 0, 3.0},
        {3.14159, 3, 3.142},
        {0.0, 2, 0.0},
        {1e-30, 2, 0.0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(testing::Message() << c.value << " to " << c.places);
        EXPECT_EQ(RoundAmount(c.value, c.places), c.expected);
    }
}

TEST(NumberHelpers, RoundAmountOfWhatCannotBeWrittenIsZero)
{
    // Infinities and NaN have no digits to round, so each yields 0.
    EXPECT_EQ(RoundAmount(std::numeric_limits<double>::infinity(), 2), 0.0);
    EXPECT_EQ(RoundAmount(-std::numeric_limits<double>::infinity(), 2), 0.0);
    EXPECT_EQ(RoundAmount(std::numeric_limits<double>::quiet_NaN(), 2), 0.0);
}

TEST(NumberHelpers, FitFontSizeShrinksPastTenCharactersPerInch)
{
    const QString ten(10, u'X');
    // At ten characters per inch or fewer, the size stays at 12. Above that, it scales as 12 * 10
    // / density: 40 characters over 2.5 inches is 16 per inch, giving 7.5. The density is first
    // rounded to two places, so 35 over 3 becomes 11.67, giving 120 / 11.67.
    EXPECT_EQ(FitFontSize(ten, 1.0), 12.0);
    EXPECT_EQ(FitFontSize(QString(30, u'X'), 3.0), 12.0);
    EXPECT_EQ(FitFontSize(QString(20, u'X'), 1.0), 6.0);
    EXPECT_EQ(FitFontSize(QString(40, u'X'), 2.5), 7.5);                  // 16 per inch
    EXPECT_DOUBLE_EQ(FitFontSize(QString(35, u'X'), 3.0), 120.0 / 11.67); // 11.666... rounds to 11.67
    // Empty text has zero density and keeps the full size.
    EXPECT_EQ(FitFontSize(QString(), 2.0), 12.0);
}

TEST(NumberHelpers, FormatAmountShowsSeparatorsAndCents)
{
    struct Case
    {
        double value;
        const char *text;
    };
    // Amounts are rounded to cents before a sign is chosen. So -0.001 rounds to zero and prints
    // without a minus, while -0.005 becomes -0.01. Carrying also crosses separators: 999.999
    // becomes "1,000.00".
    const Case cases[] = {
        {0.0, "0.00"},
        {-0.0, "0.00"},
        {0.5, "0.50"},
        {7.0, "7.00"},
        {999.999, "1,000.00"},
        {1234.5, "1,234.50"},
        {-1234.5, "-1,234.50"},
        {123456.78, "123,456.78"},
        {1234567.891, "1,234,567.89"},
        {-0.001, "0.00"},
        {-0.005, "-0.01"},
        {2.675, "2.67"},
        {0.125, "0.13"},
        {1e15, "1,000,000,000,000,000.00"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(FormatAmount(c.value), QString::fromLatin1(c.text));
    }
}

} // namespace
} // namespace kovrin
