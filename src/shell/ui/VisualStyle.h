#pragma once

class QApplication;

namespace kovrin {

// The program's look, "Cyan Night": the Fusion style with a deep teal frame, light entry fields
// and cyan highlights. Applied once at start, before any window exists.
void ApplyCyanNight(QApplication &app);

} // namespace kovrin
