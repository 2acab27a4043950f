/*
 * Implements the scripted test user. Each interface call logs what the program showed, then takes
 * the next answer from its own queue, or a default when that queue is empty. The constructor makes
 * this object the program's user and keeps the one it replaced. The destructor puts that one back,
 * then fails the test if window scripts are still queued.
 */
#include "support/ScriptedUser.h"

#include <gtest/gtest.h>

namespace kovrin::test {

ScriptedUser::ScriptedUser()
    : m_previous(setUserInterface(this))
{}

ScriptedUser::~ScriptedUser()
{
    setUserInterface(m_previous);
    if (!m_windowScripts.empty())
        ADD_FAILURE() << m_windowScripts.size() << " window script(s) were queued but no window ran them";
}

UserInterface::WindowScript ScriptedUser::NextWindowScript()
{
    // The count goes up before the empty check, so WindowsRun also counts windows that ran without
    // a script.
    ++m_windowsRun;
    if (m_windowScripts.empty()) {
        ADD_FAILURE() << "a window of the program ran with no script queued for it";
        // This fallback returns 0 at once, so the window closes rejected instead of waiting for
        // input.
        return [](QDialog &) { return 0; };
    }
    WindowScript script = std::move(m_windowScripts.front());
    m_windowScripts.pop_front();
    return script;
}

QStringList ScriptedUser::messageTexts() const
{
    QStringList texts;
    for (const Message &m : m_messages)
        texts << m.text;
    return texts;
}

// Print jobs asked, windows run, the last password prompt, busy visibility and cursor depth are
// kept, along with every queued answer and script.
void ScriptedUser::clear()
{
    m_messages.clear();
    m_busyTexts.clear();
    m_passwordPrompts = 0;
    m_fileDialogs.clear();
    m_opened.clear();
    m_helpTopics.clear();
}

int ScriptedUser::messageBox(const QString &text, const QString &caption, int flags)
{
    // The message is logged before the answer is chosen, so a test still sees it when the default
    // button is used.
    m_messages.append({text, caption, static_cast<MsgFlags::Value>(flags)});
    if (m_messageAnswers.empty())
        return defaultButtonFor(flags);
    const int answer = m_messageAnswers.front();
    m_messageAnswers.pop_front();
    return answer;
}

void ScriptedUser::showBusyMessage(const QString &, const QString &text)
{
    m_busyTexts.append(text);
    m_busyVisible = true;
}

void ScriptedUser::hideBusyMessage()
{
    m_busyVisible = false;
}

void ScriptedUser::setBusyCursor(bool busy)
{
    // This is a depth, not a flag: each true adds one and each false takes one away, so balanced
    // calls end at zero.
    m_busyCursorDepth += busy ? 1 : -1;
}

std::optional<QString> ScriptedUser::browseForFolder(const QString &, const QString &)
{
    if (m_folderAnswers.empty())
        return std::nullopt;
    auto answer = m_folderAnswers.front();
    m_folderAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedUser::askPassword(const QString &, const QString &prompt, PasswordCase)
{
    ++m_passwordPrompts;
    // The prompt is kept even when the answer turns out to be a cancel.
    m_lastPasswordPrompt = prompt;
    if (m_passwordAnswers.empty())
        return std::nullopt;
    auto answer = m_passwordAnswers.front();
    m_passwordAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedUser::nextFile(const FileDialogRequest &request)
{
    // Open and save dialogs share this log and one answer queue, so answers are used in call order
    // across both kinds.
    m_fileDialogs.append(request);
    if (m_fileAnswers.empty())
        return std::nullopt;
    auto answer = m_fileAnswers.front();
    m_fileAnswers.pop_front();
    return answer;
}

std::optional<QString> ScriptedUser::askOpenFile(const FileDialogRequest &request)
{
    return nextFile(request);
}

std::optional<QString> ScriptedUser::askSaveFile(const FileDialogRequest &request)
{
    return nextFile(request);
}

bool ScriptedUser::openExternal(const QString &pathOrUrl)
{
    m_opened.append(pathOrUrl);
    return m_externalSucceeds;
}

void ScriptedUser::showHelp(int topic)
{
    m_helpTopics.append(topic);
}

std::optional<QString> ScriptedUser::ChoosePrinter(const QString &jobTitle)
{
    // The title is logged first, so PrintJobsAsked also lists dialogs that were cancelled.
    m_printJobs.append(jobTitle);
    if (m_printerAnswers.empty())
        return std::nullopt;
    auto answer = m_printerAnswers.front();
    m_printerAnswers.pop_front();
    return answer;
}

} // namespace kovrin::test
