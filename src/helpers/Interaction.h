#pragma once

#include <QString>

namespace kovrin {

// The program's ways of talking to the user, all through the installed UserInterface.

// Shows a modal message box and returns the MsgResult of the button pressed (see MsgFlags for
// the flags). A "~" in `text` starts a new line; a blank caption becomes the application title.
int ShowMessageBox(const QString &text, const QString &caption, int flags);

// Shows `text` exactly as given (no "~" line breaks) under the application title; returns the
// MsgResult of the button pressed.
int Tell(const QString &text, int flags);

// The application's error display: `message` with the error icon and the application title,
// and a full stop appended when its last character sorts after "." (a letter or a digit, say).
void ShowError(const QString &message);

// Shows the small busy window for a long operation that follows on this thread. There is at
// most one; a second call replaces its texts.
void ShowBusyMessage(const QString &caption, const QString &text);
void HideBusyMessage();

// The folder picker with `caption` as its prompt, starting at `folder`. True and `folder` set
// when the user confirms a folder; false and `folder` unchanged when cancelled.
bool BrowseForFolder(const QString &caption, QString &folder);

} // namespace kovrin
