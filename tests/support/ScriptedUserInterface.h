/*
 * Declares a UserInterface for tests. Its answers come from one first-in, first-out queue per kind
 * of prompt, which the test fills beforehand, and it keeps logs that the test reads afterwards.
 * The answerNext setters push onto the queues and the overrides pop from them. Accessors return
 * the logs by reference, so a reference held across clear() sees the emptied list.
 */
#pragma once

#include "helpers/UserInterface.h"
#include "support/QtPrinters.h"

#include <QList>
#include <QString>

#include <deque>
#include <optional>

namespace kovrin::test {

// A user that answers as the test says and remembers everything it was shown.
// Install it for a test with ScopedUserInterface.
class ScriptedUserInterface final : public UserInterface
{
public:
    // One message box call as the user saw it.
    struct Message
    {
        QString text;
        QString caption;
        // The flags are kept as the plain int that messageBox received, and are 0 when
        // default-constructed.
        int flags = 0;
    };

    // Answers, consumed in order; when none is queued the default button is pressed, folder
    // pickers and password prompts are cancelled.
    void answerNextMessage(int result) { m_messageAnswers.push_back(result); }
    // Pushing std::nullopt queues an explicit cancel ahead of any later answers.
    void answerNextFolder(std::optional<QString> folder) { m_folderAnswers.push_back(std::move(folder)); }
    void answerNextPassword(std::optional<QString> password) { m_passwordAnswers.push_back(std::move(password)); }
    // File answers serve open and save dialogs alike.
    void answerNextFile(std::optional<QString> path) { m_fileAnswers.push_back(std::move(path)); }
    // openExternal answers true unless told otherwise.
    void setExternalOpensSucceed(bool succeed) { m_externalSucceeds = succeed; }

    const QList<Message> &messages() const { return m_messages; }
    QStringList messageTexts() const;
    const QList<QString> &busyMessages() const { return m_busyTexts; }
    // True from the last showBusyMessage until the next hideBusyMessage.
    bool busyMessageShown() const { return m_busyVisible; }
    // Positive while more busy-on than busy-off calls have been made.
    int busyCursorDepth() const { return m_busyCursorDepth; }
    int passwordPrompts() const { return m_passwordPrompts; }
    QString lastPasswordPrompt() const { return m_lastPasswordPrompt; }
    const QList<FileDialogRequest> &fileDialogs() const { return m_fileDialogs; }
    const QStringList &openedExternally() const { return m_opened; }
    const QList<int> &helpTopics() const { return m_helpTopics; }
    // Empties the logs of what was shown and resets the prompt count. Queued answers, the last
    // password prompt, busy state and the external-open setting are kept.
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

private:
    std::optional<QString> nextFile(const FileDialogRequest &request);

    QList<Message> m_messages;
    QList<QString> m_busyTexts;
    bool m_busyVisible = false;
    int m_busyCursorDepth = 0;
    int m_passwordPrompts = 0;
    QString m_lastPasswordPrompt;
    // Answers pop from the front, so they are used in the order they were queued.
    std::deque<int> m_messageAnswers;
    std::deque<std::optional<QString>> m_folderAnswers;
    std::deque<std::optional<QString>> m_passwordAnswers;
    std::deque<std::optional<QString>> m_fileAnswers;
    QList<FileDialogRequest> m_fileDialogs;
    QStringList m_opened;
    // External opens are reported as successful until setExternalOpensSucceed says otherwise.
    bool m_externalSucceeds = true;
    QList<int> m_helpTopics;
};

} // namespace kovrin::test
