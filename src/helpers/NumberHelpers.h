#pragma once

#include <QString>

namespace kovrin {

// The largest amount a box holds: twelve digits of dollars and the cents.
inline constexpr double kLargestAmount = 999999999999.99;

// Conversions of typed text to numbers and the rounding of amounts. Amounts are doubles in
// dollars with the cents as the fraction.

// Keeps only "-", "." and digits of `text` and reads the rest as a decimal number with "." as
// the point: thousands separators, currency signs, blanks and parentheses simply vanish. A blank
// result reads as 0, a lone "-" as -0 and a lone "." as 0. Throws EConvertError when what is left
// is still not a number ("1.2.3", "5-").
double TextToAmount(const QString &text);

// The same for whole numbers: keeps "-" and digits. Throws EConvertError when what is left is
// not a number or does not fit into 32 bits.
int TextToInt(const QString &text);

// `value` rounded to `places` decimals by the program's rule: the value is written with 18
// significant digits and cut at the wanted place, rounding the magnitude up when the next of
// those digits is 5 or more. So 0.125 gives 0.13 but 2.675 gives 2.67 (its 18 digits are
// 2.67499999999999982). Infinity and NaN give 0.
double RoundAmount(double value, int places = 2);

// The point size at which `text` fits into `widthInches` when a 12-point character is a tenth
// of an inch wide: 12 when at most 10 characters go to the inch, otherwise 120 divided by the
// characters per inch (rounded to two decimals).
double FitFontSize(const QString &text, double widthInches);

// An amount as screens and report parameters show it: thousands separators ",", two decimals
// after ".", a leading "-" when negative ("-1,234.50"), whatever the machine's locale. Rounded by
// the same rule as RoundAmount.
QString FormatAmount(double value);

} // namespace kovrin
