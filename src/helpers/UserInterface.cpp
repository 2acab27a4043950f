#include "helpers/UserInterface.h"

namespace kovrin {

namespace {

class SilentUserInterface final : public UserInterface
{
public:
    int messageBox(const QString &, const QString &, int flags) override { return defaultButtonFor(flags); }
    void showBusyMessage(const QString &, const QString &) override {}
    void hideBusyMessage() override {}
    void setBusyCursor(bool) override {}
    std::optional<QString> browseForFolder(const QString &, const QString &) override { return std::nullopt; }
    std::optional<QString> askPassword(const QString &, const QString &, PasswordCase) override
    {
        return std::nullopt;
    }
};

SilentUserInterface g_silent;
UserInterface *g_installed = nullptr;

} // namespace

UserInterface &userInterface()
{
    return g_installed ? *g_installed : g_silent;
}

UserInterface *setUserInterface(UserInterface *ui)
{
    UserInterface *previous = g_installed;
    g_installed = ui;
    return previous;
}

int defaultButtonFor(int flags)
{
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
