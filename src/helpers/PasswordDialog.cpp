/*
 * Runs the password prompt through the installed UserInterface and compares the answer exactly
 * with Password.
 */
#include "helpers/PasswordDialog.h"

#include "helpers/AppInfo.h"

namespace kovrin {

bool TPasswordDialog::Execute()
{
    // Reset so that an earlier cancel does not persist.
    m_cancel = false;
    const QString caption = Caption.trimmed().isEmpty() ? kAppTitle : Caption;
    const std::optional<QString> typed = userInterface().askPassword(caption, Prompt, LetterCase);
    if (!typed) {
        m_cancel = true;
        return false;
    }
    return *typed == Password;
}

} // namespace kovrin
