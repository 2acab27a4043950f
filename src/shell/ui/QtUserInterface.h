#pragma once

#include "helpers/UserInterface.h"

#include <functional>
#include <memory>

namespace kovrin {

class TFrmMsgWin;

// The user-interaction seam on Qt Widgets: message boxes, the busy window, the hourglass
// cursor, the folder picker and the password prompt. The program installs one for its run
// (after the QApplication exists) with ScopedUserInterface.
class QtUserInterface final : public UserInterface
{
public:
    QtUserInterface();
    ~QtUserInterface() override;
    QtUserInterface(const QtUserInterface &) = delete;
    QtUserInterface &operator=(const QtUserInterface &) = delete;

    int messageBox(const QString &text, const QString &caption, int flags) override;
    void showBusyMessage(const QString &caption, const QString &text) override;
    void hideBusyMessage() override;
    void setBusyCursor(bool busy) override;
    std::optional<QString> browseForFolder(const QString &prompt, const QString &startFolder) override;
    std::optional<QString> askPassword(const QString &caption, const QString &prompt, PasswordCase letterCase) override;
    std::optional<QString> askOpenFile(const FileDialogRequest &request) override;
    std::optional<QString> askSaveFile(const FileDialogRequest &request) override;
    bool openExternal(const QString &pathOrUrl) override;
    void showHelp(int topic) override;
    std::optional<QString> ChoosePrinter(const QString &jobTitle) override;

    // The help window, supplied by the shell (it lives above this seam).
    void setHelpViewer(std::function<void(int topic)> show) { m_showHelp = std::move(show); }

private:
    std::function<void(int topic)> m_showHelp;
    // The one busy window, while it is shown.
    std::unique_ptr<TFrmMsgWin> m_busyWindow;
    // Hourglass cursors this object has put up and not yet taken down.
    int m_busyCursorDepth = 0;
};

} // namespace kovrin
