#include "helpers/NumberHelpers.h"

#include "helpers/AppException.h"
#include "helpers/TextHelpers.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <system_error>

namespace kovrin {

namespace {

constexpr int kSignificantDigits = 18;

// A value cut to a number of decimals: the sign, the digits before the point (at least one)
// and exactly `places` digits after it.
struct FixedDigits
{
    bool negative = false;
    std::string integerPart;
    std::string fractionPart;
};

// Writes `value` (finite) with 18 significant digits and cuts at `places` decimals, rounding
// the magnitude up when the first digit cut off is 5 or more. Working on the decimal digits
// instead of on the double keeps the rule exact: arithmetic on the binary value would round
// 2.675 differently depending on how the multiplication happens to come out.
FixedDigits toFixedDigits(double value, int places)
{
    if (places < 0)
        places = 0;

    FixedDigits result;
    result.negative = std::signbit(value);

    // "d.ddddddddddddddddde+XX": 18 digits, correctly rounded by the C library.
    char buffer[40];
    std::snprintf(buffer, sizeof buffer, "%.*e", kSignificantDigits - 1, std::fabs(value));
    std::string digits;
    const char *p = buffer;
    for (; *p != 'e' && *p != '\0'; ++p)
        if (*p >= '0' && *p <= '9')
            digits.push_back(*p);
    const int exponent = (*p == 'e') ? std::atoi(p + 1) : 0;

    // Digit i stands for 10^(exponent - i); the last one kept stands for 10^-places.
    const int kept = exponent + places + 1;
    std::string fixed; // every digit from the highest place kept down to 10^-places
    if (value == 0.0 || kept < 0) {
        fixed.assign(static_cast<std::size_t>(places) + 1, '0');
    } else if (kept >= kSignificantDigits) {
        fixed = digits + std::string(static_cast<std::size_t>(kept - kSignificantDigits), '0');
    } else {
        fixed = digits.substr(0, static_cast<std::size_t>(kept));
        if (digits[static_cast<std::size_t>(kept)] >= '5') {
            int i = kept - 1;
            for (; i >= 0; --i) {
                if (fixed[static_cast<std::size_t>(i)] == '9') {
                    fixed[static_cast<std::size_t>(i)] = '0';
                } else {
                    ++fixed[static_cast<std::size_t>(i)];
                    break;
                }
            }
            if (i < 0)
                fixed.insert(fixed.begin(), '1');
        }
    }
    if (fixed.size() < static_cast<std::size_t>(places) + 1)
        fixed.insert(0, static_cast<std::size_t>(places) + 1 - fixed.size(), '0');

    const std::size_t integerLength = fixed.size() - static_cast<std::size_t>(places);
    result.integerPart = fixed.substr(0, integerLength);
    result.fractionPart = fixed.substr(integerLength);
    return result;
}

EConvertError invalidFloat(const QString &text)
{
    return EConvertError(QStringLiteral("'%1' is not a valid floating point value").arg(text));
}

EConvertError invalidInteger(const QString &text)
{
    return EConvertError(QStringLiteral("'%1' is not a valid integer value").arg(text));
}

// The filtered text as a decimal number: an optional "-", digits with at most one ".", and at
// least one digit.
double parseDecimal(const QString &text)
{
    const std::string s = text.toStdString();
    int digitCount = 0;
    int points = 0;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] >= '0' && s[i] <= '9')
            ++digitCount;
        else if (s[i] == '.')
            ++points;
        else if (!(s[i] == '-' && i == 0))
            throw invalidFloat(text);
    }
    if (digitCount == 0 || points > 1)
        throw invalidFloat(text);

    double value = 0.0;
    const char *first = s.data();
    const char *last = s.data() + s.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::fixed);
    if (error != std::errc() || end != last)
        throw invalidFloat(text);
    return value;
}

} // namespace

double TextToAmount(const QString &text)
{
    QString filtered = FilterChars(text, CharSet("-.0123456789"));
    if (filtered.isEmpty())
        filtered = QStringLiteral("0");
    else if (filtered == u"-")
        filtered = QStringLiteral("-0");
    else if (filtered == u".")
        filtered = QStringLiteral("0.");
    return parseDecimal(filtered);
}

int TextToInt(const QString &text)
{
    QString filtered = FilterChars(text, CharSet("-0123456789"));
    if (filtered.isEmpty())
        filtered = QStringLiteral("0");
    else if (filtered == u"-")
        filtered = QStringLiteral("-0");

    const std::string s = filtered.toStdString();
    int value = 0;
    const char *last = s.data() + s.size();
    const auto [end, error] = std::from_chars(s.data(), last, value);
    if (error != std::errc() || end != last)
        throw invalidInteger(filtered);
    return value;
}

double RoundAmount(double value, int places)
{
    if (!std::isfinite(value))
        return 0.0;
    const FixedDigits fixed = toFixedDigits(value, places);
    std::string text = fixed.negative ? "-" : "";
    text += fixed.integerPart;
    if (!fixed.fractionPart.empty())
        text += '.' + fixed.fractionPart;

    double result = 0.0;
    const char *last = text.data() + text.size();
    const auto [end, error] = std::from_chars(text.data(), last, result);
    if (error != std::errc() || end != last)
        return 0.0;
    return result;
}

double FitFontSize(const QString &text, double widthInches)
{
    // A width of 0 gives an infinite ratio, which RoundAmount turns into 0: the full size.
    const double perInch = RoundAmount(static_cast<double>(text.size()) / widthInches, 2);
    return perInch <= 10.0 ? 12.0 : 120.0 / perInch;
}

QString FormatAmount(double value)
{
    if (std::isnan(value))
        return QStringLiteral("NAN");
    if (std::isinf(value))
        return value < 0 ? QStringLiteral("-INF") : QStringLiteral("INF");

    const FixedDigits fixed = toFixedDigits(value, 2);
    std::string grouped;
    const std::size_t length = fixed.integerPart.size();
    for (std::size_t i = 0; i < length; ++i) {
        if (i > 0 && (length - i) % 3 == 0)
            grouped += ',';
        grouped += fixed.integerPart[i];
    }
    // An amount that rounds to nothing shows no sign.
    const bool zero = fixed.integerPart.find_first_not_of('0') == std::string::npos
        && fixed.fractionPart.find_first_not_of('0') == std::string::npos;
    const std::string text = (fixed.negative && !zero ? "-" : "") + grouped + '.' + fixed.fractionPart;
    return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

} // namespace kovrin
