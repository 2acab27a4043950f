// The state-code list and the first-letter selection of the state-code edit.
#include "controls/StateCodes.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace kovrin;
using namespace Qt::StringLiterals;

namespace {

// The expected list is the states in name order plus DC, GU, PR and VI, then sorted. StateCodes()
// is therefore ordered by code, not by name.
TEST(StateCodesTest, AreTheFiftyStatesDcAndTheThreeTerritoriesInAlphabeticalOrder)
{
    // The states in the order of their names, which is not the order of their codes.
    QStringList expected = {
        u"AL"_s, u"AK"_s, u"AZ"_s, u"AR"_s, u"CA"_s, u"CO"_s, u"CT"_s, u"DE"_s, u"FL"_s, u"GA"_s,
        u"HI"_s, u"ID"_s, u"IL"_s, u"IN"_s, u"IA"_s, u"KS"_s, u"KY"_s, u"LA"_s, u"ME"_s, u"MD"_s,
        u"MA"_s, u"MI"_s, u"MN"_s, u"MS"_s, u"MO"_s, u"MT"_s, u"NE"_s, u"NV"_s, u"NH"_s, u"NJ"_s,
        u"NM"_s, u"NY"_s, u"NC"_s, u"ND"_s, u"OH"_s, u"OK"_s, u"OR"_s, u"PA"_s, u"RI"_s, u"SC"_s,
        u"SD"_s, u"TN"_s, u"TX"_s, u"UT"_s, u"VT"_s, u"VA"_s, u"WA"_s, u"WV"_s, u"WI"_s, u"WY"_s,
    };
    // Guards the table above, so a missing state fails here and not as a vague mismatch later.
    ASSERT_EQ(expected.size(), 50);
    expected << u"DC"_s << u"GU"_s << u"PR"_s << u"VI"_s;
    std::sort(expected.begin(), expected.end());

    EXPECT_EQ(StateCodes(), expected);
}

// Each letter's codes must occupy one run of indices, starting where the previous run ended and
// ending at 53. For example, A covers 0..3: AK AL AR AZ.
TEST(StateCodesTest, FirstLettersFallInTheirIndexRanges)
{
    struct Group
    {
        char letter;
        int first;
        int last;
    };
    const Group groups[] = {{'A', 0, 3},   {'C', 4, 6},   {'D', 7, 8},   {'F', 9, 9},   {'G', 10, 11},
                            {'H', 12, 12}, {'I', 13, 16}, {'K', 17, 18}, {'L', 19, 19}, {'M', 20, 27},
                            {'N', 28, 35}, {'O', 36, 38}, {'P', 39, 40}, {'R', 41, 41}, {'S', 42, 43},
                            {'T', 44, 45}, {'U', 46, 46}, {'V', 47, 49}, {'W', 50, 53}};
    const QStringList &codes = StateCodes();
    ASSERT_EQ(codes.size(), 54);
    int next = 0;
    for (const Group &group : groups) {
        SCOPED_TRACE(group.letter);
        EXPECT_EQ(group.first, next);
        for (int i = group.first; i <= group.last; ++i)
            EXPECT_EQ(codes.at(i).at(0), QLatin1Char(group.letter)) << codes.at(i).toStdString();
        next = group.last + 1;
    }
    EXPECT_EQ(next, 54);
}

// Only an exact two-letter code matches, in either case. Leading blanks, short and long strings
// and unknown codes all give -1.
TEST(StateCodesTest, IndexOfACodeIgnoresLetterCase)
{
    const struct
    {
        const char *code;
        int index;
    } cases[] = {{"AK", 0},  {"NJ", 32}, {"nj", 32}, {"Wy", 53},  {"VI", 48},
                 {"XX", -1}, {"", -1},   {"N", -1},  {"NJX", -1}, {" NJ", -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(IndexOfStateCode(QString::fromLatin1(c.code)), c.index);
    }
}

// StateIndexAfterLetter gives the next code after the current one that starts with the letter, in
// either case, and wraps to the first. Trace: NY is the last N (35), so n wraps to NC (28). With
// no match it returns the current index unchanged, and -1 stays -1.
TEST(StateCodesTest, ALetterSelectsTheNextCodeWithThatLetterAndWrapsRound)
{
    const struct
    {
        const char *current; // "" for no selection
        char letter;
        const char *selected;
    } cases[] = {
        {"NJ", 'n', "NM"},
        {"NY", 'n', "NC"},
        {"CA", 'n', "NC"},
        {"", 'n', "NC"},
        {"NJ", 'N', "NM"},
        {"MT", 'm', "MA"},
        {"WY", 'w', "WA"},
        {"VT", 'V', "VA"},
        {"AK", 'a', "AL"},
        // One code for the letter: selected again each time.
        {"FL", 'f', "FL"},
        {"", 'h', "HI"},
        {"LA", 'l', "LA"},
        {"RI", 'r', "RI"},
        {"UT", 'u', "UT"},
        // No code for the letter, or not a letter: nothing changes.
        {"NJ", 'b', "NJ"},
        {"", 'b', ""},
        {"TX", 'e', "TX"},
        {"TX", 'z', "TX"},
        {"TX", '1', "TX"},
        {"TX", ' ', "TX"},
    };
    const QStringList &codes = StateCodes();
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.current) + " + " + c.letter);
        const int current = IndexOfStateCode(QString::fromLatin1(c.current));
        const int selected = StateIndexAfterLetter(current, QLatin1Char(c.letter));
        // A negative index is shown as empty text, matching the "" rows.
        EXPECT_EQ(selected < 0 ? QString() : codes.at(selected), QString::fromLatin1(c.selected));
    }
}

// Starting from no selection, eight presses visit the eight N codes once each, and the ninth wraps
// back to NC.
TEST(StateCodesTest, TypingALetterOverAndOverVisitsEachOfItsCodesOnce)
{
    const QStringList &codes = StateCodes();
    QStringList visited;
    int index = -1;
    for (int i = 0; i < 9; ++i) {
        index = StateIndexAfterLetter(index, u'n');
        visited << codes.at(index);
    }
    EXPECT_EQ(visited.join(u' '), u"NC ND NE NH NJ NM NV NY NC"_s);
}

} // namespace
