#pragma once

#include "helpers/UserInterface.h"
#include "support/QtPrinters.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>
#include <ostream>

namespace kovrin {
// Failures name message flags ("Error (16)") instead of printing their number.
inline void PrintTo(MsgFlags::Value flags, std::ostream *out)
{
    *out << MsgFlagsName(flags).toStdString() << " (" << int(flags) << ')';
}
} // namespace kovrin

namespace kovrin::test {

// The user of a test: it answers as the test says, remembers everything it was shown and plays
// the user's part in the program's own windows. Constructed, it is the program's user until it is
// destroyed, which puts the previous one back; a window script queued and never used then fails
// the test. One per test (a member of the fixture or a local).
class ScriptedUser final : public UserInterface
{
public:
    struct Message
    {
        QString text;
        QString caption;
        MsgFlags::Value flags = MsgFlags::Ok;
    };

    ScriptedUser();
    ~ScriptedUser() override;
    ScriptedUser(const ScriptedUser &) = delete;
    ScriptedUser &operator=(const ScriptedUser &) = delete;

    // Answers, consumed in order; when none is queued the default button is pressed, folder
    // pickers and password prompts are cancelled.
    void answerNextMessage(int result) { m_messageAnswers.push_back(result); }
    void answerNextFolder(std::optional<QString> folder) { m_folderAnswers.push_back(std::move(folder)); }
    void answerNextPassword(std::optional<QString> password) { m_passwordAnswers.push_back(std::move(password)); }
    void answerNextFile(std::optional<QString> path) { m_fileAnswers.push_back(std::move(path)); }
    // The print dialog: the printer chosen, or nothing for Cancel (also when none is queued).
    void AnswerNextPrinter(std::optional<QString> printer) { m_printerAnswers.push_back(std::move(printer)); }
    const QStringList &PrintJobsAsked() const { return m_printJobs; }
    // openExternal answers true unless told otherwise.
    void setExternalOpensSucceed(bool succeed) { m_externalSucceeds = succeed; }
    // The next of the program's own windows runs `script` instead of waiting for a real user:
    // the script gets the window, already shown, fills it in and returns its result. Scripts are
    // used in the order they were queued.
    // A window that runs with no script queued fails the test and is closed at once, rejected,
    // instead of waiting for a user who is not there.
    void QueueWindow(WindowScript script) { m_windowScripts.push_back(std::move(script)); }
    int QueuedWindows() const { return int(m_windowScripts.size()); }
    // How many of the program's own windows have run.
    int WindowsRun() const { return m_windowsRun; }

    const QList<Message> &messages() const { return m_messages; }
    QStringList messageTexts() const;
    const QList<QString> &busyMessages() const { return m_busyTexts; }
    bool busyMessageShown() const { return m_busyVisible; }
    int busyCursorDepth() const { return m_busyCursorDepth; }
    int passwordPrompts() const { return m_passwordPrompts; }
    QString lastPasswordPrompt() const { return m_lastPasswordPrompt; }
    const QList<FileDialogRequest> &fileDialogs() const { return m_fileDialogs; }
    const QStringList &openedExternally() const { return m_opened; }
    const QList<int> &helpTopics() const { return m_helpTopics; }
    // Forgets what was shown (not the answers and scripts still queued).
    void clear();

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
    WindowScript NextWindowScript() override;
    std::optional<QString> ChoosePrinter(const QString &jobTitle) override;

private:
    std::optional<QString> nextFile(const FileDialogRequest &request);

    UserInterface *m_previous = nullptr;
    QList<Message> m_messages;
    QList<QString> m_busyTexts;
    bool m_busyVisible = false;
    int m_busyCursorDepth = 0;
    int m_passwordPrompts = 0;
    QString m_lastPasswordPrompt;
    std::deque<int> m_messageAnswers;
    std::deque<std::optional<QString>> m_folderAnswers;
    std::deque<std::optional<QString>> m_passwordAnswers;
    std::deque<std::optional<QString>> m_fileAnswers;
    std::deque<WindowScript> m_windowScripts;
    std::deque<std::optional<QString>> m_printerAnswers;
    QStringList m_printJobs;
    int m_windowsRun = 0;
    QList<FileDialogRequest> m_fileDialogs;
    QStringList m_opened;
    bool m_externalSucceeds = true;
    QList<int> m_helpTopics;
};

} // namespace kovrin::test
