/*
 * Holds the installed user-interaction implementation with a silent fallback, and maps message-box
 * flags to names and default buttons. userInterface hands out the installed object or the silent
 * one; setUserInterface swaps the pointer and returns the old one, so a scope can put it back.
 */
#include "helpers/UserInterface.h"

namespace kovrin {

int SilentUserInterface::messageBox(const QString &, const QString &, int flags)
{
    return defaultButtonFor(flags);
}
void SilentUserInterface::showBusyMessage(const QString &, const QString &) {}
void SilentUserInterface::hideBusyMessage() {}
void SilentUserInterface::setBusyCursor(bool) {}
std::optional<QString> SilentUserInterface::browseForFolder(const QString &, const QString &)
{
    return std::nullopt;
}
std::optional<QString> SilentUserInterface::askPassword(const QString &, const QString &, PasswordCase)
{
    return std::nullopt;
}
std::optional<QString> SilentUserInterface::askOpenFile(const FileDialogRequest &)
{
    return std::nullopt;
}
std::optional<QString> SilentUserInterface::askSaveFile(const FileDialogRequest &)
{
    return std::nullopt;
}
bool SilentUserInterface::openExternal(const QString &)
{
    return false;
}
void SilentUserInterface::showHelp(int) {}
std::optional<QString> SilentUserInterface::ChoosePrinter(const QString &)
{
    return std::nullopt;
}

namespace {

SilentUserInterface g_silent;
UserInterface *g_installed = nullptr;

} // namespace

UserInterface &userInterface()
{
    // A null installed pointer, at start or after the previous one is put back, falls back to the
    // silent object.
    return g_installed ? *g_installed : g_silent;
}

UserInterface *setUserInterface(UserInterface *ui)
{
    UserInterface *previous = g_installed;
    g_installed = ui;
    return previous;
}

QString MsgFlagsName(int flags)
{
    switch (flags) {
// One case per entry of KOVRIN_MSG_FLAGS, returning the entry's name: 16 gives "Error", while an
// unlisted 17 falls through to the number "17".
#define KOVRIN_MSG_FLAG_NAME(name, value)                                                                              \
    case value:                                                                                                        \
        return QStringLiteral(#name);
        KOVRIN_MSG_FLAGS(KOVRIN_MSG_FLAG_NAME)
#undef KOVRIN_MSG_FLAG_NAME
    default:
        return QString::number(flags);
    }
}

int defaultButtonFor(int flags)
{
    // Only the Cancel-default and No-default flags differ; every other value, listed or not, gives
    // Ok.
    switch (flags) {
    case MsgFlags::OkCancelQuestionCancelDefault:
        return MsgResult::Cancel;
    case MsgFlags::YesNoWarningNoDefault:
        return MsgResult::No;
    default:
        return MsgResult::Ok;
    }
}

} // namespace kovrin
