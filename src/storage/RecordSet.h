#pragma once

#include "storage/RecordFile.h"

#include <QByteArray>
#include <QString>

#include <functional>

namespace kovrin {

// Access a record set asks for when it opens its file.
enum TFileOpenMode { omOpenRead, omOpenWrite, omOpenReadWrite };

// What a record set lets other openers of its file do: compat and exclusive nothing, deny-write
// only read, deny-read only write, deny-none both.
enum TFileShareMode { smShareCompat, smShareExclusive, smShareDenyWrite, smShareDenyRead, smShareDenyNone };

class TRecordSet;

// A notification whose only argument is the record set that sends it.
using TNotifyEvent = std::function<void(TRecordSet &)>;

// A file of fixed-length records without header, numbered from 1, with a current record,
// wrap-around navigation, one saved position, append, post and delete by shifting. It knows
// nothing about what a record holds: it moves raw record images through RecordBuffer and tells
// its owner about every step through the On... events, where the owner copies the buffer to and
// from its typed record. No caching: every move reads one record, every post writes one.
//
// Every operation except Cancel, the property writers and OpenRecSet does nothing while the set
// is not active. Destroying the set releases its file without firing any event.
class TRecordSet
{
public:
    TRecordSet();
    virtual ~TRecordSet();
    TRecordSet(const TRecordSet &) = delete;
    TRecordSet &operator=(const TRecordSet &) = delete;

    // Bytes per record. A value below 32, or the current one, is ignored; any other value
    // replaces the buffer by a zero-filled one of that size.
    int RecSize() const { return m_recSize; }
    void SetRecSize(int value);

    const QString &FileName() const { return m_fileName; }
    void SetFileName(const QString &value) { m_fileName = value; }
    TFileOpenMode FileOpenMode() const { return m_fileOpenMode; }
    void SetFileOpenMode(TFileOpenMode value) { m_fileOpenMode = value; }
    TFileShareMode FileShareMode() const { return m_fileShareMode; }
    void SetFileShareMode(TFileShareMode value) { m_fileShareMode = value; }

    // Largest record count NewRec may reach.
    int MaxRec() const { return m_maxRec; }
    void SetMaxRec(int value) { m_maxRec = value; }

    // Messages ("~" is a line break) and their captions. A caption that is blank when its
    // message is about to be shown becomes the application title and keeps it.
    const QString &OpenErrText() const { return m_openErrText; }
    void SetOpenErrText(const QString &value) { m_openErrText = value; }
    const QString &OpenErrCaption() const { return m_openErrCaption; }
    void SetOpenErrCaption(const QString &value) { m_openErrCaption = value; }
    const QString &NewErrText() const { return m_newErrText; }
    void SetNewErrText(const QString &value) { m_newErrText = value; }
    const QString &NewErrCaption() const { return m_newErrCaption; }
    void SetNewErrCaption(const QString &value) { m_newErrCaption = value; }
    const QString &DelErrText() const { return m_delErrText; }
    void SetDelErrText(const QString &value) { m_delErrText = value; }
    const QString &DelErrCaption() const { return m_delErrCaption; }
    void SetDelErrCaption(const QString &value) { m_delErrCaption = value; }
    const QString &DelMsgText() const { return m_delMsgText; }
    void SetDelMsgText(const QString &value) { m_delMsgText = value; }
    const QString &DelMsgCaption() const { return m_delMsgCaption; }
    void SetDelMsgCaption(const QString &value) { m_delMsgCaption = value; }

    // Create the file when it does not exist.
    bool AutoCreate() const { return m_autoCreate; }
    void SetAutoCreate(bool value) { m_autoCreate = value; }

    // Caption of the browse-only notice, and whether that notice is shown at all.
    const QString &AppTitle() const { return m_appTitle; }
    void SetAppTitle(const QString &value) { m_appTitle = value; }
    bool ShowOpenMode() const { return m_showOpenMode; }
    void SetShowOpenMode(bool value) { m_showOpenMode = value; }

    // Notifications; an empty one is not called. The order in which they fire is the contract
    // with the owner (see each operation).
    TNotifyEvent OnCreateFile;
    TNotifyEvent OnAfterClose;
    TNotifyEvent OnAfterDelete;
    TNotifyEvent OnAfterNewRec;
    TNotifyEvent OnAfterOpen;
    TNotifyEvent OnAfterPost;
    TNotifyEvent OnAfterRead;
    TNotifyEvent OnBeforeClose;
    TNotifyEvent OnBeforeDelete;
    TNotifyEvent OnBeforeNewRec;
    TNotifyEvent OnBeforeOpen;
    TNotifyEvent OnBeforePost;

    // The current record image, always RecSize bytes.
    const QByteArray &RecordBuffer() const { return m_buffer; }
    // Replaces the image: a longer one is cut to RecSize, a shorter one filled up with zeros.
    void SetRecordBuffer(const QByteArray &image);
    // The image's RecSize bytes for editing in place.
    char *RecordData() { return m_buffer.data(); }

    // 0 is the root position before record 1 (see RootRec).
    int CurrentRecord() const { return m_currentRecord; }
    // When active and 1 <= value <= LastRecord, makes `value` current (without reading it);
    // any other value is ignored.
    void SetCurrentRecord(int value);
    int FirstRecord() const { return 1; }
    int PriorRecord() const { return m_priorRecord; }
    int LastRecord() const { return m_lastRecord; }
    // Whole records in the file, measured on the file each time; 0 when not active. A trailing
    // fragment shorter than RecSize is not counted.
    int RecordCount() const;
    bool Active() const { return m_active; }
    bool Bof() const { return m_currentRecord == FirstRecord(); }
    bool Eof() const { return m_currentRecord == m_lastRecord; }
    // The file was opened read-only because another program holds it (or it may not be
    // written); nothing is ever written to it in this state.
    bool BrowseOnly() const { return m_browseOnly; }
    // Someone else (another copy of the program, another record set) has the file open too.
    bool OpenElsewhere() const { return m_active && m_file.HeldByOthers(); }

    // Opens FileName (creating it with one zero record when missing and AutoCreate is set).
    // Events: OnBeforeOpen, [OnCreateFile], OnAfterOpen. Reads no record.
    virtual void OpenRecSet();
    // OnBeforeClose, close, OnAfterClose. Does not post the buffer.
    virtual void CloseRecSet();
    // Saves the position (PushRec) and goes to 0 without reading, so NextRec reads record 1.
    virtual void RootRec();
    // OnBeforePost (the owner fills the buffer), write at CurrentRecord, OnAfterPost.
    virtual void PostRec();
    // Appends a zero record and makes it current: OnBeforeNewRec, OnAfterRead, OnAfterNewRec;
    // at MaxRec shows NewErrText instead.
    virtual void NewRec();
    // Reads CurrentRecord into the buffer, then OnAfterRead.
    virtual void GetRec();
    virtual void FirstRec();
    virtual void LastRec();
    // Next and prior record, wrapping around at both ends.
    virtual void NextRec();
    virtual void PriorRec();
    // One saved position, no stack.
    virtual void PushRec();
    virtual void PopRec();
    // Zero-fills the buffer.
    virtual void NewRecData();
    // Asks, then deletes the current record by moving every later record one place forward and
    // cutting the file; the record that followed becomes current (record 1 after deleting the
    // last one).
    virtual void DeleteRec();

    // From an OnBefore... handler, vetoes the operation in progress. At any other time the veto
    // waits for the next open, close, post, new or delete, which is then skipped silently.
    void Cancel() { m_cancelled = true; }

private:
    void fire(const TNotifyEvent &event);
    bool takeCancel();
    void zeroBuffer();
    qint64 offsetOf(int record) const;
    void readRecord(int record);
    void writeRecord(int record);
    void showError(const QString &text, QString &caption);

    int m_recSize = 32;
    QString m_fileName;
    TFileOpenMode m_fileOpenMode = omOpenReadWrite;
    TFileShareMode m_fileShareMode = smShareDenyNone;
    int m_maxRec = 10000;
    QString m_openErrText;
    QString m_openErrCaption;
    QString m_newErrText;
    QString m_newErrCaption;
    QString m_delErrText;
    QString m_delErrCaption;
    QString m_delMsgText;
    QString m_delMsgCaption;
    bool m_autoCreate = true;
    QString m_appTitle;
    bool m_showOpenMode = true;

    QByteArray m_buffer;
    int m_currentRecord = 0;
    int m_priorRecord = 0;
    int m_lastRecord = 0;
    bool m_active = false;
    bool m_browseOnly = false;
    bool m_cancelled = false;

    // The file and the access and sharing asked for at the last open; a delete reopens with them.
    RecordFile m_file;
    RecordFile::Access m_access = RecordFile::Access::ReadWrite;
    RecordFile::Share m_share = RecordFile::Share::DenyNone;
};

} // namespace kovrin
