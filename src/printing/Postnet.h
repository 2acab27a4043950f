#pragma once

#include <QString>

#include <vector>

namespace kovrin {

class ReportCanvas;

// The USPS POSTNET bar code of a ZIP+4: a tall frame bar, five bars for each of the nine digits
// and for the check digit (two tall and three short each), and a closing frame bar.
namespace Postnet {

inline constexpr double kTallBar = 0.13; // inches
inline constexpr double kShortBar = 0.4 * kTallBar;
inline constexpr double kBarWidth = 0.02;
inline constexpr double kPitch = 1.0 / 22.0; // the symbology's 22 bars to the inch

// The digit that makes the sum of all digits a multiple of ten.
int CheckDigit(const QString &digits);

// Tall (true) and short (false) bars, frame bars included, for the digits of `zip` (every
// character that is not a digit, the hyphen among them, is left out) followed by the check digit.
std::vector<bool> Bars(const QString &zip);

// Draws the bar code with its left edge at `left` and the bottom of its bars at `bottom`.
void Draw(ReportCanvas &canvas, const QString &zip, double left, double bottom);

} // namespace Postnet
} // namespace kovrin
