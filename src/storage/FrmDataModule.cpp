/*
 * Wires the two record sets of a payer file to the working payer and payee records, and drives
 * opening and closing through the payee set's event hooks. Opening the payee set runs
 * RSPayeeBeforeOpen, which opens the payer set, reads the payer and checks its password;
 * RSPayeeAfterOpen then reads a payee. Closing posts the payee, then adds the file to the recent
 * list, posts the payer and closes its set. The payee index and the form totals both walk every
 * payee through forEachPayee, which loads each one into WorkPayee.
 */
#include "storage/FrmDataModule.h"

#include "helpers/FileHelpers.h"

#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "payers/PasswordCipher.h"

#include <QFileInfo>

#include <cstring>

namespace kovrin {

namespace {

QString payerFileOf(const QString &payeeFile)
{
    return PayerFileBeside(payeeFile);
}

template <typename Record>
void copyBufferInto(const TRecordSet &set, Record &record)
{
    const QByteArray &buffer = set.RecordBuffer();
    // Copies the raw buffer just read into the working record.
    record.assign(std::span(reinterpret_cast<const std::uint8_t *>(buffer.constData()), std::size_t(buffer.size())));
}

template <typename Record>
void copyIntoBuffer(const Record &record, TRecordSet &set)
{
    // Exactly RecordSize bytes, the size given to the set through SetRecSize.
    set.SetRecordBuffer(QByteArray(reinterpret_cast<const char *>(record.bytes().data()), Record::RecordSize));
}

} // namespace

TFrmDataModule::TFrmDataModule()
{
    RSPayer.SetRecSize(TPayerRecord::RecordSize);
    RSPayer.SetFileOpenMode(omOpenReadWrite);
    RSPayer.SetFileShareMode(smShareDenyWrite);
    RSPayer.SetMaxRec(1000);
    RSPayer.SetAutoCreate(true);
    RSPayer.SetShowOpenMode(false);
    RSPayer.OnAfterRead = [this](TRecordSet &set) { copyBufferInto(set, WorkPayer); };
    RSPayer.OnBeforePost = [this](TRecordSet &set) { copyIntoBuffer(WorkPayer, set); };

    RSPayee.SetRecSize(TPayeeRecord::RecordSize);
    RSPayee.SetFileOpenMode(omOpenReadWrite);
    RSPayee.SetFileShareMode(smShareDenyWrite);
    RSPayee.SetMaxRec(10000);
    RSPayee.SetAutoCreate(true);
    RSPayee.SetShowOpenMode(true);
    RSPayee.OnBeforeOpen = [this](TRecordSet &) { RSPayeeBeforeOpen(); };
    RSPayee.OnAfterOpen = [this](TRecordSet &) { RSPayeeAfterOpen(); };
    RSPayee.OnBeforeClose = [this](TRecordSet &) { RSPayeeBeforeClose(); };
    RSPayee.OnAfterClose = [this](TRecordSet &) { RSPayeeAfterClose(); };
    // Adding or deleting a payee marks the index, so the next BuildPayeeIndex rebuilds it.
    RSPayee.OnAfterNewRec = [this](TRecordSet &) { PayeeIndexDirty = true; };
    RSPayee.OnAfterDelete = [this](TRecordSet &) { PayeeIndexDirty = true; };
    RSPayee.OnAfterRead = [this](TRecordSet &set) { copyBufferInto(set, WorkPayee); };
    RSPayee.OnBeforePost = [this](TRecordSet &set) { copyIntoBuffer(WorkPayee, set); };

    PasswordDialog.Prompt = QStringLiteral("Enter File Password");
}

TFrmDataModule::~TFrmDataModule() = default;

void TFrmDataModule::OpenPayerFile(const QString &payeeFile)
{
    CurrentFileName = payeeFile;
    RSPayee.SetFileName(payeeFile);
    // OpenRecSet runs RSPayeeBeforeOpen first, which can refuse the open.
    RSPayee.OpenRecSet();
    // The payer file opened but the payee file did not: the payer set must not stay open on a
    // file the program no longer shows, or later posts would write the old payer into it.
    if (!RSPayee.Active()) {
        if (RSPayer.Active())
            RSPayer.CloseRecSet();
        PayerFileOpen = false;
    }
}

void TFrmDataModule::ReopenCurrentFile(bool withoutPassword)
{
    // Reset straight after, so a later open from the menu asks for the password again.
    ReopenWithoutPassword = withoutPassword;
    OpenPayerFile(CurrentFileName);
    ReopenWithoutPassword = false;
}

void TFrmDataModule::ClosePayerFile()
{
    RSPayee.CloseRecSet();
}

void TFrmDataModule::RSPayeeBeforeOpen()
{
    PayerFileOpen = true;
    PayerFileName = payerFileOf(CurrentFileName);
    RSPayer.SetFileName(PayerFileName);
    RSPayer.OpenRecSet();
    RSPayer.GetRec();

    // A blank stored password means none is set; any other asks the user, unless this is a reopen.
    if (RSPayer.Active() && !ReopenWithoutPassword && !WorkPayer.text(PayerField::Password).trimmed().isEmpty()
        && !passwordAccepted()) {
        PayerFileOpen = false;
        CurrentFileName.clear();
        RSPayee.SetFileName(QString());
        RSPayer.CloseRecSet();
    }

    if (!RSPayer.Active()) {
        PayerFileOpen = false;
        RSPayee.Cancel();
    }
}

bool TFrmDataModule::passwordAccepted()
{
    // The dialog is given the stored password, decoded. A false Execute without Cancel set is
    // treated as a wrong entry.
    PasswordDialog.Password = DecodePassword(WorkPayer.text(PayerField::Password));
    if (PasswordDialog.Execute())
        return true;
    if (!PasswordDialog.Cancel())
        ShowMessageBox(QStringLiteral("Incorrect Password"), kAppTitle, MsgFlags::Error);
    return false;
}

void TFrmDataModule::RSPayeeAfterOpen()
{
    notifyRecentFiles();
    PayeeIndexDirty = true;
    RSPayee.GetRec();
}

void TFrmDataModule::RSPayeeBeforeClose()
{
    // Posts the current payee before the set closes, so edits held in WorkPayee are written.
    RSPayee.PostRec();
}

void TFrmDataModule::RSPayeeAfterClose()
{
    RecentFilesList.add(CurrentFileName);
    notifyRecentFiles();
    // The payer is posted only after the payee set has closed, and then its set is closed.
    RSPayer.PostRec();
    RSPayer.CloseRecSet();
    PayerFileOpen = false;
}

void TFrmDataModule::notifyRecentFiles()
{
    if (OnRecentFilesChanged)
        OnRecentFilesChanged();
}

void TFrmDataModule::forEachPayee(const std::function<void(int recordIndex)> &visit)
{
    if (!RSPayee.Active())
        return;
    RSPayee.RootRec();
    const int last = RSPayee.LastRecord();
    // Visits LastRecord() records from index 0. Each NextRec reads a record, and OnAfterRead loads
    // it into WorkPayee, which is what visit reads.
    for (int i = 0; i < last; ++i) {
        RSPayee.NextRec();
        visit(i);
    }
    RSPayee.PopRec();
}

void TFrmDataModule::BuildPayeeIndex()
{
    if (!PayeeIndexDirty)
        return;
    PayeeIndex.assign(std::size_t(RSPayee.RecordCount()), PayeeIndexEntry{});
    if (PayeeIndex.size() < 2) {
        // A single payee is listed nowhere by name; the list window refuses one record.
        PayeeIndexDirty = false;
        return;
    }
    forEachPayee([this](int i) {
        // The guard keeps a visit past RecordCount from writing outside the vector.
        if (std::size_t(i) < PayeeIndex.size())
            PayeeIndex[std::size_t(i)] = PayeeIndexEntry{PayeeDisplayName(WorkPayee), i};
    });
    // Each entry keeps its record index i, so the sorted list can still lead back to its record.
    SortPayeeIndex(PayeeIndex);
    PayeeIndexDirty = false;
}

int TFrmDataModule::ComputeFormTotals()
{
    FormTotals totals;
    // Totals start from zero on every call, so the members are replaced, not added to.
    forEachPayee([this, &totals](int) { totals.add(WorkPayee, CurrentFormType); });
    FormCount = totals.FormCount;
    FormTotalAmount = totals.FormTotalAmount;
    FormTotalWithheld = totals.FormTotalWithheld;
    return FormCount;
}

} // namespace kovrin
