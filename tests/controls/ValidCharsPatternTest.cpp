// The character patterns of the filtered edit, as the program's windows write them.
#include "controls/ValidCharsPattern.h"

#include <gtest/gtest.h>

using namespace kovrin;

namespace {

// The members of `chars` in code order, so a set compares as one readable text.
QString Members(const CharSet &chars)
{
    QString members;
    for (char16_t code = 0; code <= 255; ++code)
        if (chars.contains(code))
            members += QChar(code);
    return members;
}

QString Span(char16_t first, char16_t last)
{
    QString span;
    for (char16_t code = first; code <= last; ++code)
        span += QChar(code);
    return span;
}

struct PatternCase
{
    const char16_t *pattern;
    QString members;
};

// Shows the pattern in test listings instead of dumping the case's bytes.
void PrintTo(const PatternCase &c, std::ostream *os)
{
    *os << QString::fromUtf16(c.pattern).toStdString();
}

class ValidCharsPatternTest : public ::testing::TestWithParam<PatternCase>
{};

TEST_P(ValidCharsPatternTest, ParsesToTheCharactersItLists)
{
    const PatternCase &c = GetParam();
    const std::optional<CharSet> parsed = ParseValidChars(QString::fromUtf16(c.pattern));
    ASSERT_TRUE(parsed.has_value());
    EXPECT_EQ(Members(*parsed), c.members);
    EXPECT_EQ(IsEmptyCharSet(*parsed), c.members.isEmpty());
}

const QString kDigits = QStringLiteral("0123456789");
const QString kUpper = Span(u'A', u'Z');
const QString kLower = Span(u'a', u'z');

INSTANTIATE_TEST_SUITE_P(WindowPatterns, ValidCharsPatternTest,
                         ::testing::Values(PatternCase{u"[0..9]", kDigits},
                                           PatternCase{u"[0..9,-]", QStringLiteral("-") + kDigits},
                                           PatternCase{u"[A..Z,0..9]", kDigits + kUpper},
                                           PatternCase{u"[A..Z,0..9,-]", QStringLiteral("-") + kDigits + kUpper},
                                           PatternCase{u"[1..9,A..H,J,K,L,M,N,P,Q,R,S,T,U,W]",
                                                       QStringLiteral("123456789ABCDEFGHJKLMNPQRSTUW")},
                                           // The new-file name: a blank and a quoted comma at the end.
                                           PatternCase{u"[A..Z,a..z,0..9,!,@,#,$,%,&,(,),-,_,{,}, ,',']",
                                                       QStringLiteral(" !#$%&(),-") + kDigits + QStringLiteral("@")
                                                           + kUpper + QStringLiteral("_") + kLower
                                                           + QStringLiteral("{}")}));

INSTANTIATE_TEST_SUITE_P(
    Syntax, ValidCharsPatternTest,
    ::testing::Values(
        // An empty item adds code 0, which no key types.
        PatternCase{u"[]", QString(QChar(0))}, PatternCase{u"[a,,b]", QString(QChar(0)) + QStringLiteral("ab")},
        PatternCase{u"[a,]", QString(QChar(0)) + QStringLiteral("a")},
        // A range given high to low is empty; one point makes a range too.
        PatternCase{u"[z..a]", QString()}, PatternCase{u"[a.c]", QStringLiteral("abc")},
        PatternCase{u"[5..5]", QStringLiteral("5")},
        // Quotes let the syntax characters be listed, and quote the ends of a range.
        PatternCase{u"[''']", QStringLiteral("'")}, PatternCase{u"['.',']',',']", QStringLiteral(",.]")},
        PatternCase{u"['a'..'e']", QStringLiteral("abcde")}, PatternCase{u"[[]", QStringLiteral("[")},
        // Single-byte characters beyond ASCII count; characters above code 255 never do.
        PatternCase{u"[\u00AC]", QStringLiteral("\u00AC")}, PatternCase{u"[\u20AC]", QString()},
        PatternCase{u"[\u00FD..\u0101]", QStringLiteral("\u00FD\u00FE\u00FF")}));

TEST(ValidCharsPatternSyntaxTest, APatternWithoutBothBracketsIsNotParsed)
{
    for (const char *pattern : {"0..9", "[0..9", "0..9]", "", "[", "]", " [0..9]", "[0..9] "}) {
        SCOPED_TRACE(pattern);
        EXPECT_FALSE(ParseValidChars(QString::fromLatin1(pattern)).has_value());
    }
}

TEST(ValidCharsPatternSyntaxTest, OnlyANewSetIsEmpty)
{
    EXPECT_TRUE(IsEmptyCharSet(CharSet()));
    EXPECT_FALSE(IsEmptyCharSet(CharSet("\xFF")));
    EXPECT_FALSE(IsEmptyCharSet(CharSet(std::string_view("\0", 1))));
}

} // namespace
