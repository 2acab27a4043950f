#pragma once

#include "printing/NextPayee.h"

#include <QString>

namespace kovrin {

class ReportCanvas;
class TPayeeRecord;

// The Avery 5160 sheet of mailing labels: 3 across, 10 down, 30 to a sheet, filled by rows, in
// inches from the sheet's top-left corner.
namespace LabelShell {

inline constexpr int kAcross = 3;
inline constexpr int kDown = 10;
inline constexpr int kPerSheet = kAcross * kDown;
inline constexpr double kWidth = 2.625;
inline constexpr double kHeight = 1.0;
inline constexpr double kFirstLeft = 0.188;
inline constexpr double kFirstTop = 0.5;
inline constexpr double kPitchAcross = 2.75;
inline constexpr double kPitchDown = 1.0;
inline constexpr double kBorder = 0.13;       // inset of the printing area on every side
inline constexpr double kOutlineCorner = 0.2; // corner ellipse of the drawn outlines

struct Origin
{
    int sheet;   // 0-based
    double left; // the label's top-left corner
    double top;
};

// Where label `index` (0-based over the whole run) lies.
Origin OriginOf(int index);

// The outlines of all 30 labels of a sheet (the preview shows them; paper does not).
void DrawOutlines(ReportCanvas &canvas);

// One payee's label at `origin`: the first 30 characters of the name, the street and the city line
// in Arial 9 pt, 0.15 inch apart; when the city line ends in a complete ZIP+4, the lines start 0.25
// inch from the label's top and the POSTNET bar code of that ZIP follows, its bottom 0.13 inch below
// the baseline after the third line; otherwise the lines start at 0.38 inch.
void PrintLabel(ReportCanvas &canvas, const TPayeeRecord &payee, const Origin &origin);

// One label for every payee `nextPayee` gives, in that order, 30 to a sheet, a new sheet only for
// a label that goes on it. Returns the number of labels.
int DrawLabels(ReportCanvas &canvas, const NextPayee &nextPayee);

} // namespace LabelShell
} // namespace kovrin
