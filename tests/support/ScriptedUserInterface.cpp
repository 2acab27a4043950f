/*
 * Implements the test user that replays queued answers and logs what the program showed it. Each
 * prompting call records the request and then pops the front of its own queue. When that queue is
 * empty it falls back to a default: the flags' default button for messages, and no value for
 * folders, passwords and files. Busy messages, the busy cursor, external opens and help topics are
 * only recorded.
 */
#include "support/ScriptedUserInterface.h"

namespace kovrin::test {

QStringList ScriptedUserInterface::messageTexts() const
{
    QStringList texts;
    for (const Message &m : m_messages)
        texts << m.text;
    return texts;
}

void ScriptedUserInterface::clear()
{
    m_messages.clear();
    m_busyTexts.clear();
    m_passwordPrompts = 0;
    m_fileDialogs.clear();
    m_opened.clear();
    m_helpTopics.clear();
}

int ScriptedUserInterface::messageBox(const QString &text, const QString &caption, int flags)
{
    // The flags are stored as the raw int that was passed in.
    m_messages.append({text, caption, flags});
    if (m_messageAnswers.empty())
        return defaultButtonFor(flags);
    const int answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return answer;
}

void ScriptedUserInterface::showBusyMessage(const QString &, const QString &text)
{
    m_busyTexts.append(text);
    m_busyVisible = true;
}

void ScriptedUserInterface::hideBusyMessage()
{
    m_busyVisible = false;
}

void ScriptedUserInterface::setBusyCursor(bool busy)
{
    // Nested busy calls stack, so the depth returns to zero only once each true has a matching
    // false.
    m_busyCursorDepth += busy ? 1 : -1;
}

std::optional<QString> ScriptedUserInterface::browseForFolder(const QString &, const QString &)
{
    if (m_folderAnswers.empty())
        return std::nullopt;
    auto answer = m_folderAnswers.front();
    m_folderAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedUserInterface::askPassword(const QString &, const QString &prompt, PasswordCase)
{
    ++m_passwordPrompts;
    // The prompt is counted and remembered before the queue is checked, so cancelled prompts still
    // show up.
    m_lastPasswordPrompt = prompt;
    if (m_passwordAnswers.empty())
        return std::nullopt;
    auto answer = m_passwordAnswers.front();
    m_passwordAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedUserInterface::nextFile(const FileDialogRequest &request)
{
    // Open and save requests go into one log and draw on one answer queue, in call order.
    m_fileDialogs.append(request);
    if (m_fileAnswers.empty())
        return std::nullopt;
    auto answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedUserInterface::askOpenFile(const FileDialogRequest &request)
{
    return nextFile(request);
}

std::optional<QString> ScriptedUserInterface::askSaveFile(const FileDialogRequest &request)
{
    return nextFile(request);
}

bool ScriptedUserInterface::openExternal(const QString &pathOrUrl)
{
    m_opened.append(pathOrUrl);
    // The path is logged whether or not the open is reported as successful.
    return m_externalSucceeds;
}

void ScriptedUserInterface::showHelp(int topic)
{
    m_helpTopics.append(topic);
}

} // namespace kovrin::test
