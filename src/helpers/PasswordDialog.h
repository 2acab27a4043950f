#pragma once

#include "helpers/UserInterface.h"

#include <QString>

namespace kovrin {

// Asks for a password through the user-interaction seam and checks it against the correct one.
class TPasswordDialog
{
public:
    QString Caption;  // the prompt's caption; the application title when blank
    QString Password; // the correct password, plain
    QString Prompt;   // the line above the entry field; the window's own text when blank
    PasswordCase LetterCase = PasswordCase::Normal;

    // True exactly when the text typed equals Password (letter case counts). Cancel is set when
    // the user cancelled instead of typing.
    bool Execute();
    bool Cancel() const { return m_cancel; }

private:
    bool m_cancel = false;
};

} // namespace kovrin
