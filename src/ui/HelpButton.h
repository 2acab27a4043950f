#pragma once

class QPushButton;
class QWidget;

namespace kovrin {

// F1 anywhere in `window` opens the help at `topic`, which becomes the window's "helpTopic".
void InstallHelpKey(QWidget &window, int topic);

// The help picture button of a window, hint "Help with this form", that opens the help at
// `topic`; F1 anywhere in the window does the same. Owned by `window`.
QPushButton *MakeHelpButton(QWidget &window, int topic);

} // namespace kovrin
