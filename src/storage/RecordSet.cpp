#include "storage/RecordSet.h"

#include "helpers/AppInfo.h"
#include "helpers/Interaction.h"
#include "helpers/TextHelpers.h"
#include "helpers/UserInterface.h"

#include <climits>

namespace kovrin {

namespace {

// The caption property itself takes the application title, so the owner sees the caption used.
void useAppTitleIfBlank(QString &caption)
{
    if (IsBlank(caption))
        caption = kAppTitle;
}

RecordFile::Access accessFor(TFileOpenMode mode)
{
    switch (mode) {
    case omOpenRead:
        return RecordFile::Access::Read;
    case omOpenWrite:
        return RecordFile::Access::Write;
    case omOpenReadWrite:
        break;
    }
    return RecordFile::Access::ReadWrite;
}

RecordFile::Share shareFor(TFileShareMode mode)
{
    switch (mode) {
    case smShareCompat:
    case smShareExclusive:
        return RecordFile::Share::Exclusive;
    case smShareDenyWrite:
        return RecordFile::Share::DenyWrite;
    case smShareDenyRead:
        return RecordFile::Share::DenyRead;
    case smShareDenyNone:
        break;
    }
    return RecordFile::Share::DenyNone;
}

} // namespace

TRecordSet::TRecordSet()
    : m_openErrText(QStringLiteral("Unable to open database file"))
    , m_newErrText(QStringLiteral("Unable to create new record.~You have reached the maximum number "
                                  "of records that~can be created with this version of the program."))
    , m_delErrText(QStringLiteral("Unable to delete current record~you cannot delete the first record "
                                  "when~its the only record in the database."))
    , m_delMsgText(QStringLiteral("Confirm request~Delete current record from database?"))
    , m_buffer(m_recSize, '\0')
{}

// The file closes with m_file, quietly: owners close the set (with its events) before they go.
TRecordSet::~TRecordSet() = default;

void TRecordSet::SetRecSize(int value)
{
    if (value < 32 || value == m_recSize)
        return;
    m_recSize = value;
    m_buffer = QByteArray(m_recSize, '\0');
}

void TRecordSet::SetRecordBuffer(const QByteArray &image)
{
    m_buffer = image.left(m_recSize);
    if (m_buffer.size() < m_recSize)
        m_buffer.append(m_recSize - m_buffer.size(), '\0');
}

void TRecordSet::SetCurrentRecord(int value)
{
    if (m_active && value >= FirstRecord() && value <= m_lastRecord)
        m_currentRecord = value;
}

int TRecordSet::RecordCount() const
{
    if (!m_active)
        return 0;
    const qint64 count = m_file.size() / m_recSize;
    return count > INT_MAX ? INT_MAX : int(count);
}

void TRecordSet::OpenRecSet()
{
    if (m_active)
        return;
    useAppTitleIfBlank(m_openErrCaption);
    useAppTitleIfBlank(m_appTitle);
    fire(OnBeforeOpen);
    if (takeCancel())
        return;
    if (IsBlank(m_fileName)) {
        showError(m_openErrText, m_openErrCaption);
        return;
    }
    m_access = accessFor(m_fileOpenMode);
    m_share = shareFor(m_fileShareMode);
    m_browseOnly = false;

    if (RecordFile::exists(m_fileName)) {
        if (!m_file.open(m_fileName, m_access, m_share)) {
            // Under deny-write a refusal (another copy of the program writes the file, or the
            // user may not write it) still lets the user look: read only, sharing everything.
            if (m_fileShareMode != smShareDenyWrite
                || !m_file.open(m_fileName, RecordFile::Access::Read, RecordFile::Share::DenyNone)) {
                showError(m_openErrText, m_openErrCaption);
                return;
            }
            m_browseOnly = true;
        }
        m_active = true;
        m_currentRecord = FirstRecord();
        m_lastRecord = RecordCount();
        if (m_browseOnly && m_showOpenMode) {
            useAppTitleIfBlank(m_appTitle);
            ShowMessageBox(m_fileName + QStringLiteral(" is already in use!~~The file has been opened in browse only")
                               + QStringLiteral(" mode. You will not be able to record any changes."),
                           m_appTitle, MsgFlags::Information);
        }
    } else {
        // A new file is ours alone until it is closed (or reopened by a delete).
        if (!m_autoCreate || !m_file.create(m_fileName, RecordFile::Share::Exclusive)) {
            showError(m_openErrText, m_openErrCaption);
            return;
        }
        m_active = true;
        m_currentRecord = m_lastRecord = FirstRecord();
        zeroBuffer();
        writeRecord(m_currentRecord);
        fire(OnCreateFile);
    }
    fire(OnAfterOpen);
}

void TRecordSet::CloseRecSet()
{
    if (!m_active)
        return;
    fire(OnBeforeClose);
    if (takeCancel())
        return;
    m_file.close();
    m_active = false;
    fire(OnAfterClose);
}

void TRecordSet::RootRec()
{
    if (!m_active)
        return;
    PushRec();
    m_currentRecord = 0;
}

void TRecordSet::PostRec()
{
    if (!m_active)
        return;
    fire(OnBeforePost);
    if (takeCancel())
        return;
    writeRecord(m_currentRecord);
    fire(OnAfterPost);
}

void TRecordSet::NewRec()
{
    if (!m_active)
        return;
    if (m_lastRecord >= m_maxRec) {
        showError(m_newErrText, m_newErrCaption);
        return;
    }
    fire(OnBeforeNewRec);
    if (takeCancel())
        return;
    // A browse-only file cannot grow; adding a record only in memory would leave LastRecord out
    // of step with the file.
    if (m_browseOnly)
        return;
    ++m_lastRecord;
    m_currentRecord = m_lastRecord;
    zeroBuffer();
    writeRecord(m_currentRecord); // at the end of the file, over any trailing fragment
    GetRec();
    fire(OnAfterNewRec);
}

void TRecordSet::GetRec()
{
    if (!m_active)
        return;
    readRecord(m_currentRecord);
    fire(OnAfterRead);
}

void TRecordSet::FirstRec()
{
    if (!m_active)
        return;
    m_currentRecord = FirstRecord();
    GetRec();
}

void TRecordSet::LastRec()
{
    if (!m_active)
        return;
    m_currentRecord = m_lastRecord;
    GetRec();
}

void TRecordSet::NextRec()
{
    if (!m_active)
        return;
    m_currentRecord = m_currentRecord + 1 > m_lastRecord ? FirstRecord() : m_currentRecord + 1;
    GetRec();
}

void TRecordSet::PriorRec()
{
    if (!m_active)
        return;
    m_currentRecord = m_currentRecord - 1 < FirstRecord() ? m_lastRecord : m_currentRecord - 1;
    GetRec();
}

void TRecordSet::PushRec()
{
    if (m_active)
        m_priorRecord = m_currentRecord;
}

void TRecordSet::PopRec()
{
    if (!m_active)
        return;
    m_currentRecord = m_priorRecord;
    GetRec();
}

void TRecordSet::NewRecData()
{
    if (m_active)
        zeroBuffer();
}

void TRecordSet::DeleteRec()
{
    // At the root position there is no current record to delete.
    if (!m_active || m_currentRecord < FirstRecord())
        return;
    if (RecordCount() <= 1) {
        showError(m_delErrText, m_delErrCaption);
        return;
    }
    useAppTitleIfBlank(m_delMsgCaption);
    if (ShowMessageBox(m_delMsgText, m_delMsgCaption, MsgFlags::OkCancelQuestionCancelDefault) != MsgResult::Ok)
        return;
    fire(OnBeforeDelete);
    if (takeCancel())
        return;
    // A browse-only file cannot shrink: nothing moves and the record stays current.
    if (m_browseOnly)
        return;

    bool reopened = false;
    {
        BusyCursor busy;
        const int deleted = m_currentRecord;
        for (int i = deleted; i < m_lastRecord; ++i) {
            m_currentRecord = i + 1;
            GetRec();
            writeRecord(i);
        }
        m_file.truncate(offsetOf(m_lastRecord)); // the last image is now a duplicate
        // Reopening with the configured sharing ends the exclusive hold of a file this set created.
        m_file.close();
        reopened = m_file.open(m_fileName, m_access, m_share);
        if (reopened) {
            m_lastRecord = RecordCount();
            m_currentRecord = deleted > m_lastRecord ? FirstRecord() : deleted;
            GetRec();
        }
    }
    if (!reopened) {
        // The file is gone from under us (removed, or taken by another program): end closed
        // rather than half open, and say so.
        m_active = false;
        showError(m_openErrText, m_openErrCaption);
        return;
    }
    fire(OnAfterDelete);
}

void TRecordSet::fire(const TNotifyEvent &event)
{
    if (event)
        event(*this);
}

bool TRecordSet::takeCancel()
{
    const bool cancelled = m_cancelled;
    m_cancelled = false;
    return cancelled;
}

void TRecordSet::zeroBuffer()
{
    m_buffer.fill('\0');
}

qint64 TRecordSet::offsetOf(int record) const
{
    return qint64(record - 1) * m_recSize;
}

void TRecordSet::readRecord(int record)
{
    // A short read (past the end of the file) leaves the rest of the buffer as it was.
    if (record >= FirstRecord())
        m_file.readAt(offsetOf(record), m_buffer.data(), m_recSize);
}

void TRecordSet::writeRecord(int record)
{
    // Checked here, not left to the read-only descriptor: no write of a browse-only set may
    // reach the disk, whatever the system would allow.
    if (m_browseOnly || record < FirstRecord())
        return;
    m_file.writeAt(offsetOf(record), m_buffer.constData(), m_recSize);
}

void TRecordSet::showError(const QString &text, QString &caption)
{
    useAppTitleIfBlank(caption);
    ShowMessageBox(text, caption, MsgFlags::Error);
}

} // namespace kovrin
