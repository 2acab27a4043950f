/*
 * Turns a ZIP code into POSTNET bars and draws them. digitsOf keeps only the digits, Bars puts the
 * five-bar pattern of each digit and of the check digit between two tall frame bars, and Draw lays
 * the bars out left to right at a fixed pitch.
 */
#include "printing/Postnet.h"

#include "printing/ReportCanvas.h"

#include <array>

namespace kovrin::Postnet {

namespace {

// Bars of the digits 0 to 9, first bar first; 1 is a tall bar.
constexpr std::array<std::array<bool, 5>, 10> kDigitBars = {{
    {1, 1, 0, 0, 0}, // 0
    {0, 0, 0, 1, 1}, // 1
    {0, 0, 1, 0, 1}, // 2
    {0, 0, 1, 1, 0}, // 3
    {0, 1, 0, 0, 1}, // 4
    {0, 1, 0, 1, 0}, // 5
    {0, 1, 1, 0, 0}, // 6
    {1, 0, 0, 0, 1}, // 7
    {1, 0, 0, 1, 0}, // 8
    {1, 0, 1, 0, 0}, // 9
}};

QString digitsOf(const QString &zip)
{
    QString digits;
    for (QChar ch : zip) {
        // Only ASCII 0 to 9 are kept, so "12345-6789" gives "123456789", and a ZIP with no digits
        // gives an empty string.
        if (ch >= u'0' && ch <= u'9')
            digits += ch;
    }
    return digits;
}

} // namespace

int CheckDigit(const QString &digits)
{
    int sum = 0;
    for (QChar ch : digits)
        sum += ch.digitValue();
    // The outer % 10 turns a sum that is already a multiple of ten into 0 instead of 10: a sum of
    // 15 gives 5, and a sum of 20 gives 0.
    return (10 - sum % 10) % 10;
}

std::vector<bool> Bars(const QString &zip)
{
    const QString digits = digitsOf(zip);
    // Starts with the opening frame bar, so nine digits end up as 1 + 45 + 5 + 1 = 52 bars.
    std::vector<bool> bars{true};
    const auto append = [&bars](int digit) {
        bars.insert(bars.end(), kDigitBars[std::size_t(digit)].begin(), kDigitBars[std::size_t(digit)].end());
    };
    for (QChar ch : digits)
        append(ch.digitValue());
    append(CheckDigit(digits));
    bars.push_back(true);
    return bars;
}

void Draw(ReportCanvas &canvas, const QString &zip, double left, double bottom)
{
    const std::vector<bool> bars = Bars(zip);
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double x = left + double(i) * kPitch;
        const double height = bars[i] ? kTallBar : kShortBar;
        // Each bar runs from bottom - height to bottom, so all bars share one bottom edge and only
        // their tops differ.
        canvas.FillRect(x, bottom - height, x + kBarWidth, bottom);
    }
}

} // namespace kovrin::Postnet
