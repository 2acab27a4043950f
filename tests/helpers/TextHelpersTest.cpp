/*
 * Checks the small text helpers: blank tests and trimming, filtering by a character set, cutting
 * before a character, doubling ampersands, turning tildes into breaks, case-folded list lookup,
 * and substring and character tests. List indexes and string positions count from one.
 * Out-of-range or unmatched inputs answer 0, an empty string or false instead of failing.
 */
#include "helpers/TextHelpers.h"

#include <gtest/gtest.h>

namespace kovrin {
namespace {

TEST(TextHelpers, BlankMeansOnlyBlanksAndControlCharacters)
{
    EXPECT_TRUE(IsBlank(QString()));
    EXPECT_TRUE(IsBlank(QStringLiteral("   ")));
    EXPECT_TRUE(IsBlank(QStringLiteral(" \t\r\n ")));
    // Removing the slashes leaves only spaces, so the same text turns blank; with the slashes it
    // is not.
    EXPECT_TRUE(IsBlank(QStringLiteral("  /  /    ").remove(u'/')));
    EXPECT_FALSE(IsBlank(QStringLiteral("  /  /    ")));
    EXPECT_FALSE(IsBlank(QStringLiteral(" x ")));
    EXPECT_EQ(TrimText(QStringLiteral("\t 12-3456789 \r\n")), QStringLiteral("12-3456789"));
}

TEST(TextHelpers, FilterCharsKeepsMembersInOrder)
{
    EXPECT_EQ(FilterChars(QStringLiteral("$ (1,234.56)"), CharSet("-.0123456789")), QStringLiteral("1234.56"));
    // A QString set works like a CharSet: kept characters stay in their original order, repeats
    // included.
    EXPECT_EQ(FilterChars(QStringLiteral("a-b-c"), QStringLiteral("-c")), QStringLiteral("--c"));
    // Codes above 255 never pass, even when the set is given as text that holds them.
    EXPECT_EQ(FilterChars(QStringLiteral("1\u20AC2\u00E93"), QStringLiteral("0123\u20AC\u00E9")),
              QStringLiteral("12\u00E93"));
    // An empty set keeps nothing.
    EXPECT_EQ(FilterChars(QStringLiteral("abc"), CharSet()), QString());
}

TEST(TextHelpers, TextBeforeFirstOccurrence)
{
    EXPECT_EQ(TextBefore(QStringLiteral("Kovrin.PE22"), u'.'), QStringLiteral("Kovrin"));
    EXPECT_EQ(TextBefore(QStringLiteral("a.b.c"), u'.'), QStringLiteral("a"));
    // A leading dot and a missing dot both give an empty result, so the result alone cannot tell
    // them apart.
    EXPECT_EQ(TextBefore(QStringLiteral(".hidden"), u'.'), QString());
    EXPECT_EQ(TextBefore(QStringLiteral("no dot"), u'.'), QString());
}

TEST(TextHelpers, AmpersandsAndTildes)
{
    EXPECT_EQ(DoubleAmpersands(QStringLiteral("Smith&Jones")), QStringLiteral("Smith&&Jones"));
    // Every ampersand is doubled, including ones that already come in pairs.
    EXPECT_EQ(DoubleAmpersands(QStringLiteral("&&")), QStringLiteral("&&&&"));
    EXPECT_EQ(TildeToLineBreak(QStringLiteral("one~two~~four")), QStringLiteral("one\ntwo\n\nfour"));
    EXPECT_EQ(TildeToLineBreak(QStringLiteral("plain")), QStringLiteral("plain"));
}

TEST(TextHelpers, IndexOfTextFoldsOnlyAsciiLetters)
{
    const QStringList list{QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("A"), QStringLiteral("7D"),
                           QStringLiteral("\u00C9")};
    // A match returns its position counted from one. "a" matches "A" at 3, and "7d" matches "7D"
    // at 4 rather than "7" at 2, because the whole text must match. A trailing blank prevents any
    // match.
    EXPECT_EQ(IndexOfText(QStringLiteral("1"), list), 1);
    EXPECT_EQ(IndexOfText(QStringLiteral("a"), list), 3);
    EXPECT_EQ(IndexOfText(QStringLiteral("7d"), list), 4);
    EXPECT_EQ(IndexOfText(QStringLiteral("\u00E9"), list), 0); // not an ASCII letter
    EXPECT_EQ(IndexOfText(QStringLiteral("7 "), list), 0);
    EXPECT_EQ(IndexOfText(QStringLiteral("X"), QStringList()), 0);
}

TEST(TextHelpers, SubstringsCountFromOne)
{
    const QString text = QStringLiteral("078-05-1120");
    EXPECT_EQ(RightStr(text, 4), QStringLiteral("1120"));
    EXPECT_EQ(RightStr(text, 40), text);
    EXPECT_EQ(RightStr(text, 0), QString());
    EXPECT_EQ(LeftStr(text, 3), QStringLiteral("078"));
    EXPECT_EQ(LeftStr(text, -1), QString());
    EXPECT_EQ(MidStr(text, 5, 2), QStringLiteral("05"));
    // Start 10 with length 5 runs past the end and yields only the last two characters; start 0
    // acts like start 1, as the last MidStr shows.
    EXPECT_EQ(MidStr(text, 10, 5), QStringLiteral("20"));
    EXPECT_EQ(MidStr(text, 12, 1), QString());
    EXPECT_EQ(MidStr(text, 0, 3), QStringLiteral("078"));
    EXPECT_TRUE(IsDigitAt(text, 1));
    EXPECT_FALSE(IsDigitAt(text, 4));
    // Position 12 lies beyond the 11 characters, so the answer is false rather than an error;
    // position 0 below is likewise outside.
    EXPECT_FALSE(IsDigitAt(text, 12));
    EXPECT_TRUE(IsCharAt(text, 7, u'-'));
    EXPECT_FALSE(IsCharAt(text, 0, u'0'));
}

} // namespace
} // namespace kovrin
