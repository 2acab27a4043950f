/*
 * Holds, for each form, which payee box fills each FIRE payment amount code and which boxes give
 * the state and local figures, plus the states of the Combined Federal/State Filing Program with
 * their two-digit codes. FireFormOf finds a form's facts by its position in FormType, so kForms
 * must keep FormType order and hold kFormTypeCount entries. The two state functions search the
 * same pair table, one from abbreviation to code and one back.
 */
#include "filing/FireForms.h"

#include <array>
#include <utility>

namespace kovrin {

namespace {

using F = PayeeField;

// clang-format off
constexpr FireAmountBox kForm1098[] = {
    {'1', F::F1098_1, "1"}, {'2', F::F1098_6, "6"}, {'3', F::F1098_4, "4"}, {'4', F::F1098_5, "5"},
    {'6', F::F1098_2, "2"},
};
// The amount code and the box name often differ: code '3' reads box 2a and code 'A' reads box 4,
// so writers take the code and show `box` to the user.
constexpr FireAmountBox kForm1099DIV[] = {
    {'1', F::F1099DIV1a, "1a"}, {'2', F::F1099DIV1b, "1b"}, {'3', F::F1099DIV2a, "2a"},
    {'5', F::F1099DIV5, "5"},   {'6', F::F1099DIV2b, "2b"}, {'7', F::F1099DIV2c, "2c"},
    {'8', F::F1099DIV2d, "2d"}, {'9', F::F1099DIV3, "3"},   {'A', F::F1099DIV4, "4"},
    {'B', F::F1099DIV6, "6"},   {'C', F::F1099DIV7, "7"},   {'D', F::F1099DIV9, "9"},
    {'E', F::F1099DIV10, "10"}, {'F', F::F1099DIV12, "12"}, {'G', F::F1099DIV13, "13"},
    {'H', F::F1099DIV2e, "2e"}, {'J', F::F1099DIV2f, "2f"},
};
constexpr FireAmountBox kForm1099INT[] = {
    {'1', F::F1099INT1, "1"},   {'2', F::F1099INT2, "2"},   {'3', F::F1099INT3, "3"},
    {'4', F::F1099INT4, "4"},   {'5', F::F1099INT5, "5"},   {'6', F::F1099INT6, "6"},
    {'8', F::F1099INT8, "8"},   {'9', F::F1099INT9, "9"},   {'A', F::F1099INT10, "10"},
    {'B', F::F1099INT11, "11"}, {'D', F::F1099INT13, "13"}, {'E', F::F1099INT12, "12"},
};
constexpr FireAmountBox kForm1099MISC[] = {
    {'1', F::F1099MISC1, "1"},   {'2', F::F1099MISC2, "2"},   {'3', F::F1099MISC3, "3"},
    {'4', F::F1099MISC4, "4"},   {'5', F::F1099MISC5, "5"},   {'6', F::F1099MISC6, "6"},
    {'8', F::F1099MISC8, "8"},   {'A', F::F1099MISC9, "9"},   {'B', F::F1099MISC14, "14"},
    {'C', F::F1099MISC10, "10"}, {'D', F::F1099MISC12, "12"}, {'E', F::F1099MISC15, "15"},
    {'F', F::F1099MISC11, "11"},
};
// The 1099-NEC uses only two amount codes, so a B record of it fills just the places of codes '1'
// and '4'.
constexpr FireAmountBox kForm1099NEC[] = {{'1', F::F1099NEC1, "1"}, {'4', F::F1099NEC4, "4"}};
constexpr FireAmountBox kForm1099R[] = {
    {'1', F::F1099R1, "1"}, {'2', F::F1099R2, "2a"}, {'3', F::F1099R3, "3"},  {'4', F::F1099R4, "4"},
    {'5', F::F1099R5, "5"}, {'6', F::F1099R6, "6"},  {'8', F::F1099R8, "8"},  {'9', F::F1099R9b, "9b"},
    {'B', F::F1099R10, "10"},
};
// Code '5' reads box 6 here, not box 5.
constexpr FireAmountBox kForm1099S[] = {{'2', F::F1099S2, "2"}, {'5', F::F1099S6, "6"}};

// In FormType order.
const std::array<FireFormFacts, kFormTypeCount> kForms = {{
    {kForm1098, {}, {}, {}, false},
    {kForm1099DIV, {F::F1099DIV16_1, F::F1099DIV16_2}, {}, {}, true},
    {kForm1099INT, {F::F1099INT17_1, F::F1099INT17_2}, {}, {}, true},
    {kForm1099MISC, {F::F1099MISC16_1, F::F1099MISC16_2}, {F::F1099MISC18_1, F::F1099MISC18_2}, {}, true},
    {kForm1099NEC, {F::F1099NEC5_1, F::F1099NEC5_2}, {F::F1099NEC7_1, F::F1099NEC7_2}, {}, true},
    {kForm1099R, {F::F1099R14_1, F::F1099R14_2}, {F::F1099R16_1, F::F1099R16_2}, {F::F1099R17_1, F::F1099R17_2}, true},
    {kForm1099S, {}, {}, {}, false},
}};

// The states of the Combined Federal/State Filing Program and their codes.
constexpr std::pair<const char *, const char *> kCombinedFilingStates[] = {
    {"AL", "01"}, {"AZ", "04"}, {"AR", "05"}, {"CA", "06"}, {"CO", "07"}, {"CT", "08"}, {"DE", "10"},
    {"GA", "13"}, {"HI", "15"}, {"ID", "16"}, {"IN", "18"}, {"KS", "20"}, {"LA", "22"}, {"ME", "23"},
    {"MD", "24"}, {"MA", "25"}, {"MI", "26"}, {"MN", "27"}, {"MS", "28"}, {"MO", "29"}, {"MT", "30"},
    {"NE", "31"}, {"NJ", "34"}, {"NM", "35"}, {"NC", "37"}, {"ND", "38"}, {"OH", "39"}, {"OK", "40"},
    {"SC", "45"}, {"WI", "55"},
};
// clang-format on

} // namespace

const FireFormFacts &FireFormOf(FormType form)
{
    // at() throws std::out_of_range for a form value outside 0 to kFormTypeCount - 1 instead of
    // reading past the table.
    return kForms.at(std::size_t(form));
}

std::optional<QString> CombinedFilingStateCode(const QString &state)
{
    // Trimmed and upper-cased first, so " ct" finds "CT" and returns "08".
    const QString wanted = state.trimmed().toUpper();
    // A linear search over the 30 pairs; the first match wins.
    for (const auto &[abbreviation, code] : kCombinedFilingStates) {
        if (wanted == QLatin1String(abbreviation))
            return QString::fromLatin1(code);
    }
    // A state outside the table, such as "TX", or an empty string gets nothing.
    return std::nullopt;
}

std::optional<QString> StateOfCombinedFilingCode(const QString &code)
{
    // Unlike CombinedFilingStateCode, the code is neither trimmed nor padded: "8" or " 08" finds
    // no state, only "08" does.
    for (const auto &[abbreviation, stateCode] : kCombinedFilingStates) {
        if (code == QLatin1String(stateCode))
            return QString::fromLatin1(abbreviation);
    }
    return std::nullopt;
}

} // namespace kovrin
