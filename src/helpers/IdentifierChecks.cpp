/*
 * Format checks for identifiers typed on the payer and payee screens. Each check trims the text
 * only to measure its length, then tests fixed 1-based character positions of the untrimmed text,
 * so a value is accepted only in its exact pattern.
 */
#include "helpers/IdentifierChecks.h"

#include "helpers/NumberHelpers.h"
#include "helpers/TextHelpers.h"

#include <array>
#include <initializer_list>

namespace kovrin {

namespace {

// True when every listed 1-based position holds a digit; a position past the end counts as not a
// digit.
bool allDigits(const QString &text, std::initializer_list<int> positions)
{
    for (int position : positions)
        if (!IsDigitAt(text, position))
            return false;
    return true;
}

bool zipFiveDigits(const QString &text)
{
    return allDigits(text, {1, 2, 3, 4, 5});
}

bool zipPlus4Form(const QString &text)
{
    return zipFiveDigits(text) && IsCharAt(text, 6, u'-') && allDigits(text, {7, 8, 9, 10});
}

} // namespace

bool IsValidSSN(const QString &text)
{
    if (TrimText(text).size() != 11)
        return false;
    // Position 1 must be a digit other than 9; text[0] is that same character counted from 0.
    if (!IsDigitAt(text, 1) || text[0] == u'9')
        return false;
    if (!allDigits(text, {2, 3, 5, 6, 8, 9, 10, 11}) || !IsCharAt(text, 4, u'-') || !IsCharAt(text, 7, u'-'))
        return false;
    // In "234-56-7890" the area is "234", the group at positions 5 and 6 is "56" and the serial is
    // "7890".
    const QString area = MidStr(text, 1, 3);
    if (area == u"666" || area == u"000")
        return false;
    if (MidStr(text, 5, 2) == u"00")
        return false;
    if (RightStr(text, 4) == u"0000")
        return false;
    return text != u"123-45-6789";
}

bool IsValidEIN(const QString &text)
{
    if (TrimText(text).size() != 10)
        return false;
    if (!IsCharAt(text, 3, u'-') || !allDigits(text, {1, 2, 4, 5, 6, 7, 8, 9, 10}))
        return false;
    // IndexOfText gives 0 when the first two characters match none of the refused prefixes.
    return IndexOfText(LeftStr(text, 2), InvalidEINPrefixes) == 0;
}

bool IsValidPhone(const QString &text)
{
    return TrimText(text).size() == 12 && allDigits(text, {1, 2, 3, 5, 6, 7, 9, 10, 11, 12}) && IsCharAt(text, 4, u'-')
        && IsCharAt(text, 8, u'-');
}

bool IsValidZip(const QString &text)
{
    const qsizetype length = TrimText(text).size();
    if (length == 5)
        return zipFiveDigits(text);
    if (length == 10)
        return zipPlus4Form(text);
    return false;
}

bool IsValidZipPlus4(const QString &text)
{
    return TrimText(text).size() == 10 && zipPlus4Form(text);
}

bool IsValidRoutingNumber(const QString &text)
{
    const qsizetype length = TrimText(text).size();
    if (length < 9)
        return false;
    // Longer entries cannot be typed into the routing-number field; they are let through.
    if (length > 9)
        return true;

    static constexpr std::array<int, 8> kWeights{3, 7, 1, 3, 7, 1, 3, 7};
    int sum = 0;
    // Example "011000015": the first eight digits times the weights give 0+7+1+0+0+0+0+7 = 15, so
    // the check digit is 10 - 5 = 5, which matches the ninth digit.
    for (int i = 0; i < 8; ++i) {
        const int digit = IsDigitAt(text, i + 1) ? text[i].unicode() - u'0' : 0;
        sum += digit * kWeights[static_cast<std::size_t>(i)];
    }
    int check = 10 - sum % 10;
    if (check == 10)
        check = 0;
    if (!IsDigitAt(text, 9) || text[8].unicode() - u'0' != check)
        return false;
    return IsBlank(text) || !IsCharAt(text, 1, u'5');
}

QString MaskSSN(const QString &text)
{
    return IsValidSSN(text) ? QStringLiteral("***-**-") + RightStr(text, 4) : QString();
}

} // namespace kovrin
