/*
 * Tests the identifier checks with tables of texts and expected verdicts, run through runTable so
 * that each row is traced with its quoted input. The rows pin the exact layout of each kind of
 * number (dashes, lengths, digits only), the values the checks refuse, and how leading and
 * trailing blanks are treated. They also require MaskSSN to return an empty text for any number
 * the SSN check refuses.
 */
#include "helpers/IdentifierChecks.h"

#include <gtest/gtest.h>

#include <functional>

namespace kovrin {
namespace {

struct CheckCase
{
    const char *text;
    bool valid;
};

// std::function lets one loop take any of the QString-to-bool checks.
void runTable(const std::function<bool(const QString &)> &check, std::initializer_list<CheckCase> cases)
{
    for (const CheckCase &c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << '"');
        EXPECT_EQ(check(QString::fromLatin1(c.text)), c.valid);
    }
}

TEST(IdentifierChecks, SocialSecurityNumbers)
{
    // A valid number has three, two and four digits joined by dashes. The rows refuse a first part
    // of 000 or 666 or one starting with 9, a middle part of 00, a last part of 0000, and the
    // single number 123-45-6789.
    runTable(IsValidSSN,
             {
                 {"078-05-1120", true},
                 {"899-99-9999", true},
                 {"001-01-0001", true},
                 {"923-45-6789", false}, // first digit 9
                 {"666-12-3456", false},
                 {"000-12-3456", false},
                 {"123-00-4567", false},
                 {"123-45-0000", false},
                 {"123-45-6789", false}, // the advertising number
                 {"123456789", false},   // no dashes
                 {"123-456789 ", false},
                 {"123 45 6789", false},
                 {" 078-05-112", false}, // trimmed length 10
                 {" 78-05-1120", false}, // leading blank
                 {"078-05-1120 ", true}, // trailing blank is trimmed for the length only
                 {"07a-05-1120", false},
                 {"", false},
             });
}

TEST(IdentifierChecks, EmployerIdentificationNumbers)
{
    // A valid number is two digits, a dash and seven digits; among the two-digit prefixes, 00, 07
    // and 89 are refused while 12 and 90 pass.
    runTable(IsValidEIN,
             {
                 {"12-3456789", true},
                 {"07-1234567", false},
                 {"00-1234567", false},
                 {"89-1234567", false},
                 {"90-1234567", true},
                 {"123456789", false},
                 {"123-456789", false},
                 {"12-34567a9", false},
                 {" 2-3456789", false},
                 {"", false},
             });
    // Each of the 15 listed prefixes, followed by a well-formed seven-digit tail, must be refused.
    EXPECT_EQ(InvalidEINPrefixes.size(), 15);
    for (const QString &prefix : InvalidEINPrefixes) {
        SCOPED_TRACE(prefix.toStdString());
        EXPECT_FALSE(IsValidEIN(prefix + QStringLiteral("-1234567")));
    }
}

TEST(IdentifierChecks, TelephoneNumbers)
{
    runTable(IsValidPhone,
             {
                 {"555-123-4567", true},
                 {"555-123-456", false},
                 {"5551234567", false},
                 {"(55)123-4567", false},
                 {"555-123-45678", false},
                 {"555 123 4567", false},
                 {"", false},
             });
}

TEST(IdentifierChecks, ZipCodes)
{
    // As with SSNs, a trailing blank is allowed but a leading one is not.
    runTable(IsValidZip,
             {
                 {"12345", true},
                 {"12345-6789", true},
                 {"1234", false},
                 {"12345-678", false},
                 {"123456", false},
                 {"1234a", false},
                 {"12345 6789", false},
                 {"12345-67a9", false},
                 {" 1234", false},
                 {"12345 ", true},
                 {"", false},
             });
    // IsValidZipPlus4 needs the full nine-digit form with its dash, so five digits alone fail.
    runTable(IsValidZipPlus4,
             {
                 {"12345-6789", true},
                 {"12345", false},
                 {"123456789", false},
                 {"12345-678", false},
             });
}

TEST(IdentifierChecks, RoutingNumbers)
{
    // A nine-digit text passes only when its check digit agrees with the weighted sum of the other
    // digits and its first digit is accepted; 500000005 shows that the first digit is checked on
    // its own.
    runTable(IsValidRoutingNumber,
             {
                 {"011000015", true}, // weighted sum 15, check digit 5
                 {"011000016", false},
                 {"021000021", true},
                 {"011000028", true},
                 {"500000005", false}, // check digit right, but starts with 5
                 {"12345678", false},  // too short
                 {"", false},
                 {"0110000150", true}, // too long for the field: let through
                 {"01100001x", false},
             });
}

TEST(IdentifierChecks, MaskSSNShowsOnlyTheLastFourOfValidNumbers)
{
    // Only the last four digits stay, and the dashes keep their places.
    EXPECT_EQ(MaskSSN(QStringLiteral("078-05-1120")), QStringLiteral("***-**-1120"));
    EXPECT_EQ(MaskSSN(QStringLiteral("923-45-6789")), QString());
    EXPECT_EQ(MaskSSN(QStringLiteral("123456789")), QString());
    EXPECT_EQ(MaskSSN(QString()), QString());
}

} // namespace
} // namespace kovrin
