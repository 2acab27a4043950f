#pragma once

class QDialog;
class QHBoxLayout;
class QPushButton;

namespace kovrin {

// The "&Ok" and "&Cancel" buttons at the foot of the program's dialogs, right-aligned in a row.
// Cancel rejects the dialog; what OK does is the caller's to connect.
struct OkCancelButtons
{
    QPushButton *ok;
    QPushButton *cancel;
    QHBoxLayout *row;
};

// `okIsDefault`: Enter anywhere in the dialog presses OK (windows whose Enter moves to the next
// field pass false).
OkCancelButtons MakeOkCancelButtons(QDialog &dialog, bool okIsDefault);

} // namespace kovrin
