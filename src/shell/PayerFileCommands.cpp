/*
 * Carries out the payer-file commands against the data module: creating, opening, closing and
 * reopening a file, saving it under a new name, and backing it up to or restoring it from a
 * folder. Before any copy, the copy commands refuse a target that is the current file or its own
 * folder, or one held open by another running copy. They then close the open file and copy the
 * payee file followed by its payer partner. The current file is reopened whether or not a copy
 * threw, and any copy error is rethrown afterwards. SaveAs names the payer copy after the payee
 * target; backup and restore keep each file's own name.
 */
#include "shell/PayerFileCommands.h"

#include "helpers/AppException.h"
#include "helpers/AppInfo.h"
#include "helpers/FileHelpers.h"
#include "helpers/Interaction.h"
#include "helpers/TextHelpers.h"
#include "helpers/UserInterface.h"
#include "storage/FrmDataModule.h"
#include "storage/RecordFile.h"

#include <QDir>
#include <QFileInfo>

#include <exception>
#include <initializer_list>

namespace kovrin {

namespace {

QString withExtension(const QString &path, const QString &extension)
{
    // completeBaseName drops only the last suffix, so "/d/acme.v2.PE22" becomes "/d/acme.v2" plus
    // the new extension.
    const QFileInfo info(path);
    return info.path() + u'/' + info.completeBaseName() + extension;
}

bool sameFile(const QString &a, const QString &b)
{
    const QFileInfo first(a), second(b);
    // When both files exist, canonical paths also match through links and relative parts.
    // Otherwise cleaned absolute paths are compared, so a target not yet created can still match.
    if (first.exists() && second.exists())
        return first.canonicalFilePath() == second.canonicalFilePath();
    return QDir::cleanPath(first.absoluteFilePath()) == QDir::cleanPath(second.absoluteFilePath());
}

// A copy never replaces a record file that another copy of the program holds open: that copy
// would go on reading and writing a file no longer on disk. True, with a message naming the first
// such file, when one of `targets` is held.
void showHeldElsewhere(const QString &file)
{
    ShowMessageBox(QFileInfo(file).fileName()
                       + QStringLiteral(" is open in another copy of Kovrin 2022.~Close it there and try again."),
                   kAppTitle, MsgFlags::Error);
}

bool refusedAsHeldElsewhere(std::initializer_list<QString> targets)
{
    // Stops at the first held target, so the user sees a single message.
    for (const QString &target : targets) {
        if (RecordFile::InUse(target)) {
            showHeldElsewhere(target);
            return true;
        }
    }
    return false;
}

} // namespace

PayerFileCommands::PayerFileCommands(TFrmDataModule &data, const AppFolders &folders)
    : m_data(data)
    , m_folders(folders)
{}

void PayerFileCommands::closeAndOpen(const QString &payeeFile)
{
    // Closes before opening, so the old file is shut before the new one is taken up.
    m_data.ClosePayerFile();
    m_data.OpenPayerFile(payeeFile);
}

bool PayerFileCommands::CreateNew(const QString &name)
{
    // DataFolder is joined with no separator added between it and the name.
    const QString file = m_folders.DataFolder + name + kPayeeExtension;
    if (QFileInfo::exists(file)) {
        ShowMessageBox(QStringLiteral("File already exists!"), kAppTitle, MsgFlags::Error);
        return false;
    }
    closeAndOpen(file);
    // The name is stored only when the open succeeded, cut to 40 characters.
    if (m_data.PayerFileOpen)
        m_data.WorkPayer.setText(PayerField::PayerName, name.left(40));
    return true;
}

bool PayerFileCommands::OpenChosen(const QString &path)
{
    // The comparison ignores case: the suffix is upper-cased and compared with the extension
    // constant minus its first character.
    if (QFileInfo(path).suffix().toUpper() != kPayeeExtension.mid(1)) {
        ShowMessageBox(QStringLiteral("The selected file is not valid"), kAppTitle, MsgFlags::Error);
        return false;
    }
    closeAndOpen(path);
    const bool showPayer = m_data.PayerFileOpen && m_data.WorkPayer.flag(PayerField::ShowPayerOnOpen);
    // The flag is read and then cleared in the working record, so it asks for the payer screen
    // only on this open.
    m_data.WorkPayer.setFlag(PayerField::ShowPayerOnOpen, false);
    return showPayer;
}

void PayerFileCommands::Close()
{
    m_data.ClosePayerFile();
    // Clears every name that pointed at the closed file, along with the open flag.
    m_data.CurrentFileName.clear();
    m_data.RSPayee.SetFileName(QString());
    m_data.PayerFileOpen = false;
}

void PayerFileCommands::OpenRecent(int index)
{
    const QString entry = m_data.RecentFilesList.entry(index);
    // A blank recent-file entry is ignored with no message; a missing file gets one.
    if (IsBlank(entry))
        return;
    if (!QFileInfo::exists(entry)) {
        ShowMessageBox(QStringLiteral("File not found"), kAppTitle, MsgFlags::Error);
        return;
    }
    closeAndOpen(entry);
}

void PayerFileCommands::SaveAs()
{
    const auto chosen =
        userInterface().askSaveFile({m_folders.DataFolder, QStringLiteral("*.PE22"), QStringLiteral("PE22")});
    if (!chosen)
        return;
    // The name up to its first point, in the chosen folder, with this year's extension.
    const QFileInfo info(*chosen);
    // Example: "acme.2021.PE22" is cut to "acme" and then takes this program's own payee
    // extension.
    QString name = info.fileName();
    if (name.contains(u'.'))
        name = name.left(name.indexOf(u'.'));
    const QString target = info.path() + u'/' + name + kPayeeExtension;

    if (sameFile(target, m_data.CurrentFileName)) {
        ShowMessageBox(QStringLiteral("The payer file cannot be saved over itself.~Choose another name."), kAppTitle,
                       MsgFlags::Error);
        return;
    }
    // Checks the payee target and its payer partner, the same pair that is copied below.
    if (refusedAsHeldElsewhere({target, withExtension(target, kPayerExtension)}))
        return;
    // An existing target is replaced only after confirmation, and Cancel is the default answer.
    if (QFileInfo::exists(target)
        && ShowMessageBox(QStringLiteral("This file already exists. Do you want to replace it?"), kAppTitle,
                          MsgFlags::OkCancelQuestionCancelDefault)
            != MsgResult::Ok) {
        return;
    }

    ShowBusyMessage(kAppTitle, QStringLiteral("Saving ") + m_data.CurrentFileName + QStringLiteral(" as ") + target);
    // Both source names are captured before ClosePayerFile, so the copies use the names as they
    // were when the command started.
    const QString source = m_data.CurrentFileName;
    const QString payerSource = m_data.PayerFileName;
    std::exception_ptr failure;
    {
        BusyCursor busy;
        m_data.ClosePayerFile();
        try {
            // The payer copy runs only when the payee copy did not throw.
            CopyFileChecked(source, target, false);
            CopyFileChecked(payerSource, withExtension(target, kPayerExtension), false);
        } catch (const ECopyFileException &) {
            failure = std::current_exception();
        }
    }
    HideBusyMessage();
    // The current name switches to the target only when no copy failed, so the reopen below opens
    // the new copy; otherwise it reopens the original.
    if (!CopyFailed()) {
        ShowMessageBox(QStringLiteral("Files have been successfully saved"), kAppTitle, MsgFlags::Information);
        m_data.CurrentFileName = target;
    }
    m_data.ReopenCurrentFile(true);
    // Rethrown only after the reopen, so the caller sees the error while a file is open again.
    if (failure)
        std::rethrow_exception(failure);
}

bool PayerFileCommands::isCurrentFolder(const QString &folder) const
{
    const QFileInfo target(folder);
    const QFileInfo current(QFileInfo(m_data.CurrentFileName).path());
    // A folder that does not exist never matches the current file's folder.
    return target.exists() && target.canonicalFilePath() == current.canonicalFilePath();
}

void PayerFileCommands::BackupTo(const QString &folder)
{
    if (isCurrentFolder(folder)) {
        ShowMessageBox(
            QStringLiteral("The payer file is already in this folder.~Choose another folder for the backup."),
            kAppTitle, MsgFlags::Error);
        return;
    }
    // The trailing separator lets the file names be appended directly to the folder.
    const QString to = AddTrailingSeparator(folder);
    if (refusedAsHeldElsewhere(
            {to + QFileInfo(m_data.CurrentFileName).fileName(), to + QFileInfo(m_data.PayerFileName).fileName()}))
        return;
    ShowBusyMessage(kAppTitle, QStringLiteral("Copying files to ") + folder);
    reopenAfterCopy(m_data.CurrentFileName, to + QFileInfo(m_data.CurrentFileName).fileName(), m_data.PayerFileName,
                    to + QFileInfo(m_data.PayerFileName).fileName(), QStringLiteral("Backup completed successfully"),
                    MsgFlags::Ok);
}

// Both the payee and payer record sets are checked, since a restore overwrites both files.
bool PayerFileCommands::RestoreAllowed() const
{
    // The restored pair replaces the files this copy has open; no other copy may hold them. A
    // browse-only copy is the second one on the file: the first may be writing it.
    if (m_data.RSPayee.BrowseOnly() || m_data.RSPayer.BrowseOnly()) {
        ShowMessageBox(QStringLiteral("This payer file is open in another copy of Kovrin 2022, so it can only be "
                                      "browsed here.~Close it there before restoring it."),
                       kAppTitle, MsgFlags::Error);
        return false;
    }
    if (m_data.RSPayee.OpenElsewhere() || m_data.RSPayer.OpenElsewhere()) {
        showHeldElsewhere(m_data.CurrentFileName);
        return false;
    }
    return true;
}

void PayerFileCommands::RestoreFrom(const QString &folder)
{
    if (isCurrentFolder(folder)) {
        ShowMessageBox(
            QStringLiteral("The payer file is in this folder itself.~Choose the folder that holds the backup."),
            kAppTitle, MsgFlags::Error);
        return;
    }
    if (!RestoreAllowed())
        return;
    ShowBusyMessage(kAppTitle, QStringLiteral("Copying files from ") + folder);
    const QString from = AddTrailingSeparator(folder);
    // A restore copies the same-named files from the folder onto the current file's own paths.
    reopenAfterCopy(from + QFileInfo(m_data.CurrentFileName).fileName(), m_data.CurrentFileName,
                    from + QFileInfo(m_data.PayerFileName).fileName(), m_data.PayerFileName,
                    QStringLiteral("File restore completed successfully"), MsgFlags::Ok);
}

// Closes the open file (posting both records), copies the payee file and then the payer file,
// and reopens the current file without its password whether or not a copy failed. The payer file
// is not copied when the payee copy failed.
void PayerFileCommands::reopenAfterCopy(const QString &payeeSource, const QString &payeeTarget,
                                        const QString &payerSource, const QString &payerTarget,
                                        const QString &successMessage, int successFlags)
{
    // Only ECopyFileException is caught and held. The catch sits inside the busy scope, so the
    // cursor is released before any message shows.
    std::exception_ptr failure;
    {
        BusyCursor busy;
        m_data.ClosePayerFile();
        try {
            CopyFileChecked(payeeSource, payeeTarget, false);
            CopyFileChecked(payerSource, payerTarget, false);
        } catch (const ECopyFileException &) {
            failure = std::current_exception();
        }
    }
    HideBusyMessage();
    // Reopened before the success message, unlike SaveAs, which shows its message first and
    // reopens afterwards.
    m_data.ReopenCurrentFile(true);
    if (!CopyFailed())
        ShowMessageBox(successMessage, kAppTitle, successFlags);
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace kovrin
