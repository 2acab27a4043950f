#pragma once

#include "shell/Startup.h"

#include <QString>

namespace kovrin {

class TFrmDataModule;

// The File-menu commands that change which payer file is open, and the copies around it (Save
// As, Backup, Restore), without their windows: the windows ask, these do. Every message goes
// through the user-interaction seam; copy failures are raised as ECopyFileException after the
// file has been reopened, for the application's error display.
class PayerFileCommands
{
public:
    PayerFileCommands(TFrmDataModule &data, const AppFolders &folders);

    // New, after the name was typed: false with "File already exists!" when DataFolder holds a
    // payee file of that name; otherwise the pair is created and opened, and the payer's name set
    // to the first 40 characters of `name`.
    bool CreateNew(const QString &name);

    // Open, after a file was chosen: refuses anything but a ".PE22" (in any letter case) with
    // "The selected file is not valid"; otherwise opens it. True when the payer dialog is to be
    // shown at once (ShowPayerOnOpen); the flag is cleared in WorkPayer either way.
    bool OpenChosen(const QString &path);

    // Save As with the save dialog of the seam. A target that is the open file itself is refused
    // (a copy onto itself would empty it), and so is one that another copy of the program holds
    // open.
    void SaveAs();

    // Close: nothing is open afterwards.
    void Close();

    // A recent-file item: "File not found" when the entry's file is gone (the entry stays), nothing
    // for a blank entry, otherwise the file is opened (no extension check, no payer dialog).
    void OpenRecent(int index);

    // Copy the pair into / back from `folder` around a close and a reopen without the password.
    // A folder that is the one the file lives in is refused: the copy would target its source.
    // Neither replaces a file another copy of the program holds open: a backup into a folder
    // whose file is open elsewhere is refused, and so is a restore while another copy has the
    // payer file open, browse-only or not (a browse-only copy is told it can only browse).
    void BackupTo(const QString &folder);
    void RestoreFrom(const QString &folder);
    // Whether the open file may be restored in this copy of the program; when not, the user is
    // told why. Asked before the restore window is shown, and again by RestoreFrom.
    bool RestoreAllowed() const;

private:
    void reopenAfterCopy(const QString &payeeSource, const QString &payeeTarget, const QString &payerSource,
                         const QString &payerTarget, const QString &successMessage, int successFlags);
    void closeAndOpen(const QString &payeeFile);
    bool isCurrentFolder(const QString &folder) const;

    TFrmDataModule &m_data;
    AppFolders m_folders;
};

} // namespace kovrin
