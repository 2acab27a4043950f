/*
 * Thin wrappers that pass messages, the busy window and the folder picker to whichever
 * UserInterface is installed, filling in the application title and the message formatting.
 */
#include "helpers/Interaction.h"

#include "helpers/AppInfo.h"
#include "helpers/TextHelpers.h"
#include "helpers/UserInterface.h"

namespace kovrin {

int ShowMessageBox(const QString &text, const QString &caption, int flags)
{
    // Conversion is skipped when there is no tilde, so the text passes unchanged.
    const QString shown = text.contains(u'~') ? TildeToLineBreak(text) : text;
    return userInterface().messageBox(shown, IsBlank(caption) ? kAppTitle : caption, flags);
}

void ShowError(const QString &message)
{
    // Like every error display of its kind, it ends a sentence the message left open.
    QString shown = message;
    // Compares by character code: a letter or digit gets a full stop, while ".", ")" and "!" sort
    // no higher and are left as they are.
    if (!shown.isEmpty() && shown.back() > u'.')
        shown += u'.';
    userInterface().messageBox(shown, kAppTitle, MsgFlags::Error);
}

void ShowBusyMessage(const QString &caption, const QString &text)
{
    userInterface().showBusyMessage(caption, text);
}

void HideBusyMessage()
{
    userInterface().hideBusyMessage();
}

bool BrowseForFolder(const QString &caption, QString &folder)
{
    const std::optional<QString> chosen = userInterface().browseForFolder(caption, folder);
    if (!chosen)
        return false;
    folder = *chosen;
    return true;
}

int Tell(const QString &text, int flags)
{
    return userInterface().messageBox(text, kAppTitle, flags);
}

} // namespace kovrin
