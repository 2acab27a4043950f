/*
 * Holds the fixed table of state codes and two lookups over it. IndexOfStateCode matches a typed
 * code against the table, and StateIndexAfterLetter picks the next selection for a typed first
 * letter, cycling through the codes that share it. Both fold case with AsciiUpper, which alone
 * decides which typed letters can match.
 */
#include "controls/StateCodes.h"

namespace kovrin {

namespace {

QChar AsciiUpper(QChar ch)
{
    // Only a to z are shifted, by the fixed distance between lower and upper case; any other
    // character, digits and non-ASCII letters included, comes back unchanged and so can never
    // equal a table letter.
    return ch >= u'a' && ch <= u'z' ? QChar(ch.unicode() - u'a' + u'A') : ch;
}

} // namespace

const QStringList &StateCodes()
{
    static const QStringList codes = {
        QStringLiteral("AK"), QStringLiteral("AL"), QStringLiteral("AR"), QStringLiteral("AZ"), QStringLiteral("CA"),
        QStringLiteral("CO"), QStringLiteral("CT"), QStringLiteral("DC"), QStringLiteral("DE"), QStringLiteral("FL"),
        QStringLiteral("GA"), QStringLiteral("GU"), QStringLiteral("HI"), QStringLiteral("IA"), QStringLiteral("ID"),
        QStringLiteral("IL"), QStringLiteral("IN"), QStringLiteral("KS"), QStringLiteral("KY"), QStringLiteral("LA"),
        QStringLiteral("MA"), QStringLiteral("MD"), QStringLiteral("ME"), QStringLiteral("MI"), QStringLiteral("MN"),
        QStringLiteral("MO"), QStringLiteral("MS"), QStringLiteral("MT"), QStringLiteral("NC"), QStringLiteral("ND"),
        QStringLiteral("NE"), QStringLiteral("NH"), QStringLiteral("NJ"), QStringLiteral("NM"), QStringLiteral("NV"),
        QStringLiteral("NY"), QStringLiteral("OH"), QStringLiteral("OK"), QStringLiteral("OR"), QStringLiteral("PA"),
        QStringLiteral("PR"), QStringLiteral("RI"), QStringLiteral("SC"), QStringLiteral("SD"), QStringLiteral("TN"),
        QStringLiteral("TX"), QStringLiteral("UT"), QStringLiteral("VA"), QStringLiteral("VI"), QStringLiteral("VT"),
        QStringLiteral("WA"), QStringLiteral("WI"), QStringLiteral("WV"), QStringLiteral("WY"),
    };
    return codes;
}

int IndexOfStateCode(const QString &code)
{
    const QStringList &codes = StateCodes();
    // A code of any length other than two fails the size test on every pass and gives -1; "ny"
    // matches "NY" at index 35.
    for (int i = 0; i < codes.size(); ++i)
        if (code.size() == 2 && AsciiUpper(code.at(0)) == codes.at(i).at(0)
            && AsciiUpper(code.at(1)) == codes.at(i).at(1))
            return i;
    return -1;
}

int StateIndexAfterLetter(int currentIndex, QChar letter)
{
    const QChar first = AsciiUpper(letter);
    const QStringList &codes = StateCodes();
    const int count = static_cast<int>(codes.size());
    // An index of -1 or past the end never counts as being on the letter, so the search starts
    // from the top.
    const bool onSameLetter = currentIndex >= 0 && currentIndex < count && codes.at(currentIndex).at(0) == first;

    // Search forward from the code after the current one when it has the letter, otherwise from
    // the top; the list is sorted, so the search wraps round to the first code with the letter.
    const int start = onSameLetter ? currentIndex + 1 : 0;
    // With NY (35) selected, n starts at 36 and wraps past the end to NC (28); with CO (5)
    // selected, w starts at 0 and stops at WA (50); b matches no code and leaves the index as it
    // was.
    for (int step = 0; step < count; ++step) {
        const int i = (start + step) % count;
        if (codes.at(i).at(0) == first)
            return i;
    }
    return currentIndex;
}

} // namespace kovrin
