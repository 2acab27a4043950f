/*
 * Makes the File, Restore window as a TFrmBackupRestore. It supplies the restore title, the
 * warning, the folder caption and the browse prompt, along with the current file, its folder and
 * the remembered folder. AskRestoreFolder starts the window from the stored backup path and lets
 * ConfirmedFolder run it.
 */
#include "shell/ui/FrmRestore.h"

#include "storage/Settings.h"

#include <QFileInfo>

namespace kovrin {

TFrmRestore::TFrmRestore(const QString &currentFile, const QString &folder, QWidget *parent)
    : TFrmBackupRestore(
        {QStringLiteral("Kovrin Restore File Backup"),
         QStringLiteral("You are about to restore the current file from a previous backup. If you are restoring "
                        "from a removable storage device (such as a USB flash drive), connect it to your system "
                        "before clicking Ok."),
         QStringLiteral(" Restore Current File Backup From: "), QStringLiteral("Select the folder to restore from")},
        currentFile, QFileInfo(currentFile).path(), folder, parent)
{
    setObjectName(QStringLiteral("FrmRestore"));
}

std::optional<QString> AskRestoreFolder(Settings &settings, const QString &currentFile, QWidget *parent)
{
    // The remembered backup path is where the restore window starts.
    TFrmRestore window(currentFile, settings.backupPath(), parent);
    return window.ConfirmedFolder(settings);
}

} // namespace kovrin
