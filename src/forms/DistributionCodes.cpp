/*
 * Holds the table of box 7 distribution codes for the 1099-R with their descriptions, and the list
 * of codes that may be paired. IsAcceptedDistributionEntry checks a typed entry against both
 * tables. WithDistributionCode builds the box's text when a code is picked from the list, and
 * DistributionCodes exposes the table for display.
 */
#include "forms/DistributionCodes.h"

#include <array>

namespace kovrin {

namespace {

// 29 entries: nine digits, A to H, J to N, P to U, and W.
constexpr std::array<DistributionCode, 29> kCodes{{
    {u'1', "Early distribution, no known exception."},
    {u'2', "Early distribution, exeption applies."},
    {u'3', "Disability."},
    {u'4', "Death."},
    {u'5', "Prohibited transaction."},
    {u'6', "Section 1035 exchange."},
    {u'7', "Normal distribution."},
    {u'8', "Excess contributions plus earnings/excess deferrals (and/or earnings) taxable in 2022."},
    {u'9', "Cost of current life insurance protection."},
    {u'A', "May be eligible for 10-year tax option."},
    {u'B', "Designated Roth account distribution."},
    {u'C', "Reportable death benefits under section 6050Y."},
    {u'D',
     "Annuity payments from noqualified annuities and distributions from insurance contracts that may be "
     "subject to tax under section 1411."},
    {u'E', "Distribution under Employee Plans Compliance Resolution System (EPCRS)."},
    {u'F', "Charitable gift annuity."},
    {u'G', "Direct rollover and direct payment."},
    {u'H', "Direct rollover of a designated Roth account distribution to a Roth IRA."},
    {u'J', "Early distribution from a Roth IRA."},
    {u'K', "Distribution of traditional IRA assets not having a readily available FMV."},
    {u'L', "Loans treated as deemed distributions under section 72(p)."},
    {u'M', "Qualified plan loan offset."},
    {u'N', "Recharacterized IRA contribution made for 2022."},
    {u'P', "Excess contributions plus earnings/excess deferrals taxable in 2021."},
    {u'Q', "Qualified distribution from a Roth IRA."},
    {u'R', "Recharacterized IRA contribution made for 2021."},
    {u'S', "Early distribution from a SIMPLE IRA in the first 2 years, no known exception."},
    {u'T', "Roth IRA distribution, exception applies. "},
    {u'U', "Dividend Distribution from ESOP under section 404(k)."},
    {u'W',
     "Charges or payments for purchasing qualified long-term care insurance contracts under combined "
     "arrangements."},
}};

// The codes that may stand together in box 7: each first code with its partners.
struct Pairing
{
    char first;
    const char *seconds;
};

// Each pair is written once, under one of its two codes, because IsAcceptedDistributionEntry tries
// both orders.
constexpr Pairing kPairs[] = {
    {'1', "8BDKLMP"}, {'2', "8BDKLMP"}, {'3', "D"}, {'4', "8ABDGHKLMP"}, {'6', "W"}, {'7', "ABDKLM"},
    {'8', "BJK"},     {'B', "GLMPU"},   {'C', "D"}, {'G', "K"},          {'J', "P"},
};

// A linear search of kCodes; a character missing from the table, such as 'I' or 'O', gives false.
bool isCode(QChar ch)
{
    for (const DistributionCode &code : kCodes) {
        if (code.code == ch)
            return true;
    }
    return false;
}

// Order matters here: `a` must be a listed first code and `b` one of its partners. pairs('1','B')
// is true and pairs('B','1') is false.
bool pairs(QChar a, QChar b)
{
    for (const Pairing &pairing : kPairs) {
        if (QLatin1Char(pairing.first) == a && QLatin1String(pairing.seconds).contains(b))
            return true;
    }
    return false;
}

} // namespace

std::span<const DistributionCode> DistributionCodes()
{
    return kCodes;
}

// For example, "b1" becomes "B1"; pairs('B','1') fails and pairs('1','B') succeeds, so it is
// accepted. An empty entry, or one longer than two characters, is refused.
bool IsAcceptedDistributionEntry(const QString &entry)
{
    const QString upper = entry.toUpper();
    if (upper.size() == 1)
        return isCode(upper[0]);
    return upper.size() == 2 && (pairs(upper[0], upper[1]) || pairs(upper[1], upper[0]));
}

// "7" with 'A' gives "7A". An empty box, or a full pair like "7A", is replaced by "A". The result
// is not checked against the pair list.
QString WithDistributionCode(const QString &box, QChar code)
{
    return box.size() == 1 ? box + code : QString(code);
}

} // namespace kovrin
