#pragma once

#include "printing/ReportProject.h"
#include "ui/BoundControls.h"

class QLabel;

namespace kovrin {

// The paper of a form window: the form's picture, and the window's labels and controls laid over
// their boxes of it, aligned as the box prints.

// The form's picture at the windows' scale: one inch of paper, 96 pixels.
inline constexpr double kFormPixelsPerInch = 96;

// Draws `report` on `picture` (sharp at the screen's pixel ratio), sizes it, gives it paper colours
// (white, black writing) and puts every control of `controls` over its box. Check cells are
// see-through, so that the form's own square shows where to tick.
void LayOnPaper(QLabel &picture, const ReportDefinition &report, const BoundControls &controls);

// The background of a check cell that does not have the focus.
inline constexpr Qt::GlobalColor kCheckCellBackground = Qt::transparent;

// How a box's text is aligned on the screen.
Qt::Alignment AlignmentOf(TextAlign align);

} // namespace kovrin
