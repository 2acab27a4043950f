/*
 * Implements the program's user-interaction calls with Qt Widgets, each dialog parented to the
 * active window and run modally. Message boxes decode an integer flag word into buttons, icon and
 * default button through the helpers in the anonymous namespace, then map the button pressed back
 * to a result code. The busy window and the wait cursor are state held by the object: the window
 * lives until hideBusyMessage, and a depth counter tracks cursor overrides so the destructor can
 * undo them. Help requests are passed to a callback that the shell sets.
 */
#include "shell/ui/QtUserInterface.h"

#include "helpers/TextHelpers.h"
#include "shell/ui/FrmMsgWin.h"
#include "shell/ui/PasswordDlg.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QUrl>

#include <vector>

namespace kovrin {

namespace {

// The buttons of a message box, in the order the flags count them for the default button, with
// the result each one returns.
struct ButtonChoice
{
    QMessageBox::StandardButton button;
    int result;
};

// Low four bits of the flags: which buttons (the message-box flags of the system the program
// comes from; the program itself uses OK, OK/Cancel and Yes/No).
std::vector<ButtonChoice> buttonsFor(int flags)
{
    // Example: flags 0x124 gives 4 here (Yes, No), 0x20 for the icon (Question) and 1 for the
    // default index (No).
    switch (flags & 0xF) {
    case 1:
        return {{QMessageBox::Ok, MsgResult::Ok}, {QMessageBox::Cancel, MsgResult::Cancel}};
    case 2:
        return {{QMessageBox::Abort, 3}, {QMessageBox::Retry, 4}, {QMessageBox::Ignore, 5}};
    case 3:
        return {{QMessageBox::Yes, MsgResult::Yes},
                {QMessageBox::No, MsgResult::No},
                {QMessageBox::Cancel, MsgResult::Cancel}};
    case 4:
        return {{QMessageBox::Yes, MsgResult::Yes}, {QMessageBox::No, MsgResult::No}};
    case 5:
        return {{QMessageBox::Retry, 4}, {QMessageBox::Cancel, MsgResult::Cancel}};
    default:
        // Any other value, 0 included, shows OK alone.
        return {{QMessageBox::Ok, MsgResult::Ok}};
    }
}

// Bits 4 to 7: the icon.
QMessageBox::Icon iconFor(int flags)
{
    // Only these exact values match, so a mix such as 0x50 shows no icon.
    switch (flags & 0xF0) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// Bits 8 to 11: which button is the default (0 the first, 1 the second, 2 the third).
std::size_t defaultIndexFor(int flags, std::size_t buttonCount)
{
    const auto index = static_cast<std::size_t>((flags & 0xF00) >> 8);
    // An index past the buttons falls back to the first: flags 0x200 with OK alone gives 0.
    return index < buttonCount ? index : 0;
}

} // namespace

QtUserInterface::QtUserInterface() = default;

QtUserInterface::~QtUserInterface()
{
    // Pops every override this object pushed, so a wait cursor left on by an early return does not
    // outlive the interface.
    while (m_busyCursorDepth > 0)
        setBusyCursor(false);
}

int QtUserInterface::messageBox(const QString &text, const QString &caption, int flags)
{
    const std::vector<ButtonChoice> choices = buttonsFor(flags);
    QMessageBox::StandardButtons buttons;
    for (const ButtonChoice &choice : choices)
        buttons |= choice.button;

    // Parented to the active window, or to none when no window is active.
    QMessageBox box(iconFor(flags), caption, text, buttons, QApplication::activeWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    // Plain text, so "<" or "&" in a message is shown as typed.
    box.setTextFormat(Qt::PlainText);
    // buttonsFor never returns an empty list, and defaultIndexFor keeps the index below its size.
    box.setDefaultButton(choices[defaultIndexFor(flags, choices.size())].button);
    box.exec();

    const QMessageBox::StandardButton clicked = box.standardButton(box.clickedButton());
    for (const ButtonChoice &choice : choices)
        if (choice.button == clicked)
            return choice.result;
    // Closed some other way (the window system closed it): as the Escape key would answer.
    const QMessageBox::StandardButton escape = box.standardButton(box.escapeButton());
    for (const ButtonChoice &choice : choices)
        if (choice.button == escape)
            return choice.result;
    // Last resort: the final button, for example No for Yes/No.
    return choices.back().result;
}

void QtUserInterface::showBusyMessage(const QString &caption, const QString &text)
{
    // Repeated calls reuse the window and change only its title and text.
    if (!m_busyWindow)
        m_busyWindow = std::make_unique<TFrmMsgWin>();
    m_busyWindow->setWindowTitle(caption);
    m_busyWindow->setMessage(text);
    m_busyWindow->showNow();
}

void QtUserInterface::hideBusyMessage()
{
    // Deleting the window is how it is hidden; the next showBusyMessage builds a new one.
    m_busyWindow.reset();
}

void QtUserInterface::setBusyCursor(bool busy)
{
    if (busy) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        ++m_busyCursorDepth;
    } else if (m_busyCursorDepth > 0) {
        QApplication::restoreOverrideCursor();
        --m_busyCursorDepth;
    }
}

std::optional<QString> QtUserInterface::browseForFolder(const QString &prompt, const QString &startFolder)
{
    const QString folder =
        QFileDialog::getExistingDirectory(QApplication::activeWindow(), prompt, startFolder, QFileDialog::ShowDirsOnly);
    // A cancelled dialog returns an empty string, which becomes no value.
    if (folder.isEmpty())
        return std::nullopt;
    return folder;
}

std::optional<QString> QtUserInterface::askPassword(const QString &caption, const QString &prompt,
                                                    PasswordCase letterCase)
{
    TPasswordDlg dialog(QApplication::activeWindow());
    dialog.setWindowTitle(caption);
    // A blank prompt keeps the dialog's own text.
    if (!IsBlank(prompt))
        dialog.setPrompt(prompt);
    dialog.setPasswordCase(letterCase);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.password();
}

namespace {

// The newer-style file dialog of the platform, with one file type.
QFileDialog *fileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    // Allocated on the heap; runFileDialog holds it in a unique_ptr.
    auto *dialog = new QFileDialog(QApplication::activeWindow());
    dialog->setAcceptMode(mode);
    dialog->setDirectory(request.folder);
    dialog->setNameFilter(request.filter);
    if (!request.fileName.isEmpty())
        dialog->selectFile(request.fileName);
    dialog->setDefaultSuffix(request.defaultSuffix);
    // Opening requires an existing file; saving accepts any name.
    dialog->setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // The replace question is the program's own, asked after the dialog.
    dialog->setOption(QFileDialog::DontConfirmOverwrite);
    return dialog;
}

std::optional<QString> runFileDialog(const FileDialogRequest &request, QFileDialog::AcceptMode mode)
{
    std::unique_ptr<QFileDialog> dialog(fileDialog(request, mode));
    // Cancelling, or accepting with nothing selected, gives no value; otherwise the result is the
    // first selected file.
    if (dialog->exec() != QDialog::Accepted || dialog->selectedFiles().isEmpty())
        return std::nullopt;
    return dialog->selectedFiles().constFirst();
}

} // namespace

std::optional<QString> QtUserInterface::askOpenFile(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptOpen);
}

std::optional<QString> QtUserInterface::askSaveFile(const FileDialogRequest &request)
{
    return runFileDialog(request, QFileDialog::AcceptSave);
}

bool QtUserInterface::openExternal(const QString &pathOrUrl)
{
    // Relative paths resolve against the current directory, and AssumeLocalFile makes a bare name
    // such as "report.pdf" a file URL rather than a web host.
    const QUrl url = QUrl::fromUserInput(pathOrUrl, QDir::currentPath(), QUrl::AssumeLocalFile);
    return QDesktopServices::openUrl(url);
}

std::optional<QString> QtUserInterface::ChoosePrinter(const QString &jobTitle)
{
    QPrinter printer;
    printer.setDocName(jobTitle);
    QPrintDialog dialog(&printer, QApplication::activeWindow());
    dialog.setWindowTitle(jobTitle);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // Only the printer's name is returned; the other settings chosen in the dialog are dropped
    // with the QPrinter.
    return printer.printerName();
}

void QtUserInterface::showHelp(int topic)
{
    // Does nothing until setHelpViewer has supplied a callback.
    if (m_showHelp)
        m_showHelp(topic);
}

} // namespace kovrin
