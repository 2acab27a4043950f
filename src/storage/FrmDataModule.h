#pragma once

#include "forms/FormType.h"
#include "forms/PrintOffsets.h"
#include "helpers/PasswordDialog.h"
#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"
#include "storage/FormTotals.h"
#include "storage/PayeeIndex.h"
#include "storage/RecentFiles.h"
#include "storage/RecordSet.h"

#include <QString>

#include <array>
#include <functional>

namespace kovrin {

// The program's data while it runs: the two record sets of the open payer file, the working
// copies of the payer and of the current payee that every window reads and writes, the sorted
// payee index, the form totals and the recent files. A payer file is a pair with one base name:
// the payee file ".PE22" (the name the user sees) and the payer file ".PR22". Opening the payee
// set opens the payer set first; closing it posts both records and closes the payer set after it.
//
// Windows never touch the record buffers: they read and write WorkPayer and WorkPayee and call
// the posts and moves of the record sets.
class TFrmDataModule
{
public:
    TFrmDataModule();
    ~TFrmDataModule();
    TFrmDataModule(const TFrmDataModule &) = delete;
    TFrmDataModule &operator=(const TFrmDataModule &) = delete;

    TRecordSet RSPayer;
    TRecordSet RSPayee;
    TPayerRecord WorkPayer;
    TPayeeRecord WorkPayee;
    TPasswordDialog PasswordDialog;

    // The open payee file, or empty; the payer file beside it.
    QString CurrentFileName;
    QString PayerFileName;
    bool PayerFileOpen = false;
    // Set only while Save As, Backup and Restore reopen the file they just closed: no password.
    bool ReopenWithoutPassword = false;
    FormType CurrentFormType = FormType::Form1098;
    // Each form's print offsets, the seven payee forms by form type and then the Form 1096; a
    // form's screen loads them from the settings when it is shown.
    std::array<PrintOffsets, kFormTypeCount + 1> Offsets{};
    // Whether the program-generated forms mask the recipients' SSNs: one choice for the run of the
    // program, made in the print choice window.
    bool MaskSSN = false;

    RecentFiles RecentFilesList;
    // Called after every open and close, for the recent-file menu.
    std::function<void()> OnRecentFilesChanged;

    TPayeeIndex PayeeIndex;
    bool PayeeIndexDirty = true;

    int FormCount = 0;
    double FormTotalAmount = 0;
    double FormTotalWithheld = 0;

    // Makes `payeeFile` the current file and opens the pair (a missing pair is created with one
    // empty record each). On return PayerFileOpen tells whether it is open; a refused password,
    // a file that cannot be opened, or a payee file that fails after its payer file opened all
    // end with both sets closed.
    void OpenPayerFile(const QString &payeeFile);
    // Reopens CurrentFileName (after a close around a copy), optionally without the password.
    void ReopenCurrentFile(bool withoutPassword);
    // Posts the current payee and the payer and closes both files; nothing when none is open.
    void ClosePayerFile();

    void PostPayer() { RSPayer.PostRec(); }
    void PostPayee() { RSPayee.PostRec(); }

    // Brings PayeeIndex up to date when it is dirty; the current payee stays current.
    void BuildPayeeIndex();
    // Totals of CurrentFormType over every payee; returns FormCount. The current payee stays.
    int ComputeFormTotals();

private:
    void RSPayeeBeforeOpen();
    void RSPayeeAfterOpen();
    void RSPayeeBeforeClose();
    void RSPayeeAfterClose();
    bool passwordAccepted();
    void notifyRecentFiles();

    // Visits every payee in record order and returns to the current one, as the index and the
    // totals do.
    void forEachPayee(const std::function<void(int recordIndex)> &visit);
};

} // namespace kovrin
