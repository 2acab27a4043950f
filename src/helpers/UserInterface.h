#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class QDialog;

namespace kovrin {

// Message-box flags: the buttons, icon and default button of a message, as the program uses them.
// clang-format off
#define KOVRIN_MSG_FLAGS(X)                                                   \
    X(Ok, 0)                              /* OK, no icon */                   \
    X(Error, 16)                          /* OK, error (stop) icon */         \
    X(OkCancelQuestion, 33)               /* OK and Cancel, question, OK default */ \
    X(YesNoCancelQuestion, 35)            /* Yes, No and Cancel, question, Yes default */ \
    X(Warning, 48)                        /* OK, warning icon */              \
    X(Information, 64)                    /* OK, information icon */          \
    X(OkCancelQuestionCancelDefault, 289) /* OK and Cancel, question, Cancel default */ \
    X(YesNoWarningNoDefault, 308)         /* Yes and No, warning, No default */
// clang-format on
namespace MsgFlags {
enum Value : int {
#define KOVRIN_MSG_FLAG(name, value) name = value,
    KOVRIN_MSG_FLAGS(KOVRIN_MSG_FLAG)
#undef KOVRIN_MSG_FLAG
};
} // namespace MsgFlags

// The name of a message's flags ("Error"), or its number for flags the program does not use.
QString MsgFlagsName(int flags);

// The button a message box was closed with.
namespace MsgResult {
inline constexpr int Ok = 1;
inline constexpr int Cancel = 2;
inline constexpr int Yes = 6;
inline constexpr int No = 7;
} // namespace MsgResult

enum class PasswordCase { Normal, Upper, Lower };

// What a file open or save dialog starts with.
struct FileDialogRequest
{
    QString folder;        // initial folder
    QString filter;        // one file type, for example "*.PE22"
    QString defaultSuffix; // added to a typed name without one, for example "PE22"
    QString fileName;      // the name offered in a save dialog; empty for none
};

// The one seam through which the program talks to the user. The program installs the Qt
// implementation; tests install a scripted one that records what was shown and answers as told,
// so every command runs without a display and without a blocking modal window.
class UserInterface
{
public:
    virtual ~UserInterface() = default;

    // Shows a modal message box; returns the MsgResult of the button pressed. The text has its
    // line breaks already in place.
    virtual int messageBox(const QString &text, const QString &caption, int flags) = 0;

    // The small busy window shown, without being modal, during a long operation.
    virtual void showBusyMessage(const QString &caption, const QString &text) = 0;
    virtual void hideBusyMessage() = 0;

    // The hourglass cursor during a long operation (nests like a stack).
    virtual void setBusyCursor(bool busy) = 0;

    // The system's folder picker; nothing when cancelled.
    virtual std::optional<QString> browseForFolder(const QString &prompt, const QString &startFolder) = 0;

    // The password prompt window; nothing when cancelled, otherwise the text typed.
    virtual std::optional<QString> askPassword(const QString &caption, const QString &prompt,
                                               PasswordCase letterCase) = 0;

    // The system's file dialogs; nothing when cancelled, otherwise the full path chosen. The open
    // dialog only offers files that exist.
    virtual std::optional<QString> askOpenFile(const FileDialogRequest &request) = 0;
    virtual std::optional<QString> askSaveFile(const FileDialogRequest &request) = 0;

    // Opens a document, a program or a web address with the system's handler; false when none
    // could be started.
    virtual bool openExternal(const QString &pathOrUrl) = 0;

    // Shows the program's help at a topic number.
    virtual void showHelp(int topic) = 0;

    // The system's print dialog for a job titled `jobTitle`; nothing when cancelled, otherwise the
    // name of the printer chosen.
    virtual std::optional<QString> ChoosePrinter(const QString &jobTitle) = 0;

    // The program's own modal windows run through DialogRunner, which first asks here for a
    // script that plays the user's part: it gets the window, already shown, and returns the
    // window's result. Nothing (always, but for a scripted user in tests): the window runs for
    // real.
    using WindowScript = std::function<int(QDialog &window)>;
    virtual WindowScript NextWindowScript() { return {}; }
};

// A user who is not there: every question is answered with its default button, every prompt
// and dialog is cancelled, nothing is shown. Installed until the program installs its own; tools
// derive from it to answer one kind of question differently.
class SilentUserInterface : public UserInterface
{
public:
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
};

// The installed implementation. Until one is installed, a silent one answers every question
// with its default button and cancels every prompt.
UserInterface &userInterface();

// Installs `ui` (not owned; it must outlive its use) and returns the one it replaces.
UserInterface *setUserInterface(UserInterface *ui);

// Installs an implementation for the lifetime of a scope.
class ScopedUserInterface
{
public:
    explicit ScopedUserInterface(UserInterface &ui)
        : m_previous(setUserInterface(&ui))
    {}
    ~ScopedUserInterface() { setUserInterface(m_previous); }
    ScopedUserInterface(const ScopedUserInterface &) = delete;
    ScopedUserInterface &operator=(const ScopedUserInterface &) = delete;

private:
    UserInterface *m_previous;
};

// Hourglass cursor for the length of a scope, restored however the scope is left.
class BusyCursor
{
public:
    BusyCursor() { userInterface().setBusyCursor(true); }
    ~BusyCursor() { userInterface().setBusyCursor(false); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// The default button of a message box with these flags.
int defaultButtonFor(int flags);

} // namespace kovrin
