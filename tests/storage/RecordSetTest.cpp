/*
 * Tests a record set on real files in a temporary folder: opening and creating, navigation,
 * posting, adding and deleting records, the Cancel veto, the messages shown to the user, the order
 * of events, and sharing between two sets in one process. EventLog hooks every event of a set and
 * slips in the messages the ScriptedUser recorded, so one run can be compared with an expected
 * list. Test files hold 32-byte record images whose every byte is the record's number, so one byte
 * read back tells which record arrived.
 */
#include "storage/RecordSet.h"

#include "storage/RecordFileBuilder.h"
#include "support/ScriptedUser.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kovrin {
namespace {

using test::ReadWholeFile;
using test::recordImage;
using test::recordImages;
using test::ScriptedUser;
using test::WriteWholeFile;

// The set hands these texts to the user with real line breaks, while its getters return the same
// texts with '~' in place of each line break (see the first test).
const QString kOpenErr = QStringLiteral("Unable to open database file");
const QString kNewErr = QStringLiteral("Unable to create new record.\nYou have reached the maximum number of "
                                       "records that\ncan be created with this version of the program.");
const QString kDelErr = QStringLiteral("Unable to delete current record\nyou cannot delete the first record "
                                       "when\nits the only record in the database.");
const QString kDelMsg = QStringLiteral("Confirm request\nDelete current record from database?");
// The browse-only notice is the file's path followed by this tail.
const QString kNoticeTail = QStringLiteral(" is already in use!\n\nThe file has been opened in browse only mode. "
                                           "You will not be able to record any changes.");
// The caption shown whenever the set's own caption for a message is blank.
const QString kTitle = QStringLiteral("Kovrin 2022");

// Events and messages in the order they happened.
using Log = std::vector<std::string>;

// Used where only the presence of an entry matters, not its place in the log.
bool contains(const Log &log, const std::string &entry)
{
    return std::find(log.begin(), log.end(), entry) != log.end();
}

// Writes into a list every event a set fires, with the messages shown in between, so the order
// the owner sees can be compared with a table. OnAfterRead notes the first byte of the record
// read, which tells which record image arrived.
class EventLog
{
public:
    // The log keeps a reference to ui, so ui must outlive it. It replaces every handler on the
    // set, so a handler assigned later takes that event out of the log unless it calls add itself.
    EventLog(TRecordSet &set, const ScriptedUser &ui)
        : m_ui(ui)
    {
        // note builds one handler per event name; the names are string literals, so keeping the
        // pointer in the closure stays valid.
        const auto note = [this](const char *name) { return [this, name](TRecordSet &) { add(name); }; };
        set.OnCreateFile = note("OnCreateFile");
        set.OnAfterClose = note("OnAfterClose");
        set.OnAfterDelete = note("OnAfterDelete");
        set.OnAfterNewRec = note("OnAfterNewRec");
        set.OnAfterOpen = note("OnAfterOpen");
        set.OnAfterPost = note("OnAfterPost");
        // The byte goes through uchar so that values above 127 log as 128 to 255, not as negative
        // numbers; a record made by NewRec is all zeros and logs 0.
        set.OnAfterRead = [this](TRecordSet &s) {
            add("OnAfterRead(" + std::to_string(int(uchar(s.RecordBuffer().at(0)))) + ")");
        };
        set.OnBeforeClose = note("OnBeforeClose");
        set.OnBeforeDelete = note("OnBeforeDelete");
        set.OnBeforeNewRec = note("OnBeforeNewRec");
        set.OnBeforeOpen = note("OnBeforeOpen");
        set.OnBeforePost = note("OnBeforePost");
    }

    // Messages shown since the last entry are written first, so each message lands before the
    // event that followed it.
    void add(const std::string &entry)
    {
        takeMessages();
        m_entries.push_back(entry);
    }

    // Taking messages here also catches those shown after the last event, such as a refusal that
    // fires no event at all.
    Log entries()
    {
        takeMessages();
        return m_entries;
    }

    // Pending messages are counted as seen before the clear, so they do not turn up again in the
    // next entries.
    void clear()
    {
        takeMessages();
        m_entries.clear();
    }

private:
    // m_messagesSeen marks how far into ui's message list the log has copied; each new message is
    // written as "message " plus its flags number.
    void takeMessages()
    {
        for (; m_messagesSeen < m_ui.messages().size(); ++m_messagesSeen)
            m_entries.push_back("message " + std::to_string(m_ui.messages().at(m_messagesSeen).flags));
    }

    const ScriptedUser &m_ui;
    Log m_entries;
    qsizetype m_messagesSeen = 0;
};

class RecordSetTest : public ::testing::Test
{
protected:
    // Every file lives in m_dir, which goes away with the fixture.
    void SetUp() override { ASSERT_TRUE(m_dir.isValid()); }

    QString path(const QString &name = QStringLiteral("PAYEES.PE22")) const { return m_dir.filePath(name); }

    // A file of `count` records whose images are filled with 1, 2, ... count.
    QString makeFile(int count, const QString &name = QStringLiteral("PAYEES.PE22"))
    {
        // For example, count 3 gives 96 bytes: 32 bytes of 1, then 32 of 2, then 32 of 3.
        QByteArray bytes;
        for (int n = 1; n <= count; ++n)
            bytes += recordImage(n);
        WriteWholeFile(path(name), bytes);
        return path(name);
    }

    // A set on `file`, opened, on record `current` (not read).
    std::unique_ptr<TRecordSet> openSet(const QString &file, int current = 1, TFileShareMode share = smShareDenyNone)
    {
        // The open mode stays at its default, read-write, as the first test shows.
        auto set = std::make_unique<TRecordSet>();
        set->SetFileName(file);
        set->SetFileShareMode(share);
        set->OpenRecSet();
        // EXPECT rather than ASSERT, because an ASSERT cannot stop a helper that returns a value.
        EXPECT_TRUE(set->Active());
        // Only positions the set: the buffer keeps whatever it held, which for a fresh set is
        // zeros.
        set->SetCurrentRecord(current);
        return set;
    }

    QTemporaryDir m_dir;
    ScriptedUser m_ui;
};

TEST_F(RecordSetTest, NewSetStartsWithTheDocumentedValues)
{
    TRecordSet set;
    EXPECT_EQ(set.RecSize(), 32);
    EXPECT_EQ(set.RecordBuffer(), QByteArray(32, '\0'));
    EXPECT_EQ(set.FileOpenMode(), omOpenReadWrite);
    EXPECT_EQ(set.FileShareMode(), smShareDenyNone);
    EXPECT_EQ(set.MaxRec(), 10000);
    EXPECT_TRUE(set.AutoCreate());
    EXPECT_TRUE(set.ShowOpenMode());
    EXPECT_EQ(set.OpenErrText(), kOpenErr);
    // The getters give the texts with '~' where the shown message breaks the line.
    EXPECT_EQ(set.NewErrText(), QString(kNewErr).replace(u'\n', u'~'));
    EXPECT_EQ(set.DelErrText(), QString(kDelErr).replace(u'\n', u'~'));
    EXPECT_EQ(set.DelMsgText(), QString(kDelMsg).replace(u'\n', u'~'));
    // Every caption, the application title and the file name start empty; opening or showing a
    // message fills in the blank captions (see the caption test).
    for (const QString &caption : {set.OpenErrCaption(), set.NewErrCaption(), set.DelErrCaption(), set.DelMsgCaption(),
                                   set.AppTitle(), set.FileName()})
        EXPECT_EQ(caption, QString());
    EXPECT_FALSE(set.Active());
    EXPECT_FALSE(set.BrowseOnly());
    EXPECT_EQ(set.RecordCount(), 0);
    // A closed set reports prior record 0 and first record 1.
    EXPECT_EQ(set.PriorRecord(), 0);
    EXPECT_EQ(set.FirstRecord(), 1);
}

TEST_F(RecordSetTest, RecSizeIgnoresSmallAndEqualValuesAndOtherwiseGivesAZeroBuffer)
{
    TRecordSet set;
    set.SetRecordBuffer(QByteArray(32, 'x'));
    // 31 is below the current 32 and 32 equals it, so both calls are ignored and the 'x' buffer
    // survives.
    set.SetRecSize(31);
    set.SetRecSize(32);
    EXPECT_EQ(set.RecSize(), 32);
    EXPECT_EQ(set.RecordBuffer(), QByteArray(32, 'x')) << "an ignored value keeps the buffer";

    // A larger size replaces the buffer with zeros of the new length, throwing away what it held.
    set.SetRecSize(1528);
    EXPECT_EQ(set.RecSize(), 1528);
    EXPECT_EQ(set.RecordBuffer(), QByteArray(1528, '\0'));
}

TEST_F(RecordSetTest, EventsFireInTheOrderTheOwnerExpects)
{
    struct Case
    {
        const char *name;
        int records;    // records in the file before; 0 = no file
        bool openFirst; // the operation runs on an open set
        int current;
        // act receives the ScriptedUser so that a case can queue an answer before it asks a
        // question.
        std::function<void(TRecordSet &, ScriptedUser &)> act;
        Log expected;
    };
    // Queues Ok as the answer to the next message, which in the delete cases is the confirmation
    // question.
    const auto confirmed = [](ScriptedUser &ui) { ui.answerNextMessage(MsgResult::Ok); };
    const QList<Case> cases = {
        {"open, existing file",
         3,
         false,
         0,
         [](TRecordSet &s, auto &) { s.OpenRecSet(); },
         {"OnBeforeOpen", "OnAfterOpen"}},
        {"open, new file",
         0,
         false,
         0,
         [](TRecordSet &s, auto &) { s.OpenRecSet(); },
         {"OnBeforeOpen", "OnCreateFile", "OnAfterOpen"}},
        {"open, file held by another set: browse-only notice",
         3,
         false,
         0,
         [](TRecordSet &s, auto &) {
             // other opens first with deny-write, so the read-write deny-write open of s is
             // refused for writing and falls back to browsing, which shows the notice between the
             // two open events.
             TRecordSet other;
             other.SetFileName(s.FileName());
             other.SetFileShareMode(smShareDenyWrite);
             other.OpenRecSet();
             s.SetFileShareMode(smShareDenyWrite);
             s.OpenRecSet();
         },
         {"OnBeforeOpen", "message 64", "OnAfterOpen"}},
        {"close", 3, true, 1, [](TRecordSet &s, auto &) { s.CloseRecSet(); }, {"OnBeforeClose", "OnAfterClose"}},
        {"post", 3, true, 2, [](TRecordSet &s, auto &) { s.PostRec(); }, {"OnBeforePost", "OnAfterPost"}},
        {"new",
         3,
         true,
         2,
         [](TRecordSet &s, auto &) { s.NewRec(); },
         {"OnBeforeNewRec", "OnAfterRead(0)", "OnAfterNewRec"}},
        {"new at the limit",
         3,
         true,
         2,
         [](TRecordSet &s, auto &) {
             // The limit equals the three records already present, so NewRec refuses with a
             // message alone and fires not even OnBeforeNewRec.
             s.SetMaxRec(3);
             s.NewRec();
         },
         {"message 16"}},
        {"GetRec", 3, true, 2, [](TRecordSet &s, auto &) { s.GetRec(); }, {"OnAfterRead(2)"}},
        {"FirstRec", 3, true, 3, [](TRecordSet &s, auto &) { s.FirstRec(); }, {"OnAfterRead(1)"}},
        {"LastRec", 3, true, 1, [](TRecordSet &s, auto &) { s.LastRec(); }, {"OnAfterRead(3)"}},
        {"NextRec", 3, true, 2, [](TRecordSet &s, auto &) { s.NextRec(); }, {"OnAfterRead(3)"}},
        {"PriorRec", 3, true, 2, [](TRecordSet &s, auto &) { s.PriorRec(); }, {"OnAfterRead(1)"}},
        {"PopRec",
         3,
         true,
         2,
         [](TRecordSet &s, auto &) {
             // PushRec saves record 2, the move to 3 reads nothing, and PopRec returns to 2 and
             // reads it: the only read in the log.
             s.PushRec();
             s.SetCurrentRecord(3);
             s.PopRec();
         },
         {"OnAfterRead(2)"}},
        {"delete record 2 of 4",
         4,
         true,
         2,
         [&](TRecordSet &s, auto &ui) {
             // Deleting record 2 of 4 reads records 3 and 4 while moving them one place forward,
             // then reads the new record 2, which now holds image 3.
             confirmed(ui);
             s.DeleteRec();
         },
         {"message 289", "OnBeforeDelete", "OnAfterRead(3)", "OnAfterRead(4)", "OnAfterRead(3)", "OnAfterDelete"}},
        {"delete the last of 4",
         4,
         true,
         4,
         [&](TRecordSet &s, auto &ui) {
             // The last record has nothing after it to move, so record 1 becomes current and is
             // the only read.
             confirmed(ui);
             s.DeleteRec();
         },
         {"message 289", "OnBeforeDelete", "OnAfterRead(1)", "OnAfterDelete"}},
        {"delete the only record", 1, true, 1, [](TRecordSet &s, auto &) { s.DeleteRec(); }, {"message 16"}},
        {"delete declined", 3, true, 2, [](TRecordSet &s, auto &) { s.DeleteRec(); }, {"message 289"}},
        {"moves that do not read",
         3,
         true,
         2,
         [](TRecordSet &s, auto &) {
             // Each of these four calls changes the position or the buffer without reading, so the
             // log stays empty.
             s.SetCurrentRecord(3);
             s.PushRec();
             s.NewRecData();
             s.RootRec();
         },
         {}},
    };

    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from its own file; with records 0 no file exists, and removing one that
        // is not there does nothing.
        QFile::remove(path());
        if (c.records > 0)
            makeFile(c.records);
        // A fresh ScriptedUser per case, and the log counts only its messages, so one case's
        // messages do not reach the next.
        ScriptedUser ui;
        TRecordSet set;
        set.SetFileName(path());
        EventLog log(set, ui);
        // The open and the positioning happen before the clear, so only the events of act are
        // compared.
        if (c.openFirst) {
            set.OpenRecSet();
            ASSERT_TRUE(set.Active());
            set.SetCurrentRecord(c.current);
            log.clear();
        }
        c.act(set, ui);
        EXPECT_EQ(log.entries(), c.expected);
    }
}

TEST_F(RecordSetTest, OpeningAMissingFileCreatesOneZeroRecord)
{
    TRecordSet set;
    // The size is set before opening, so the one created record is 448 zero bytes.
    set.SetRecSize(448);
    set.SetFileName(path(QStringLiteral("NEW.PR22")));
    set.OpenRecSet();

    EXPECT_TRUE(set.Active());
    EXPECT_FALSE(set.BrowseOnly());
    EXPECT_EQ(set.LastRecord(), 1);
    EXPECT_EQ(set.CurrentRecord(), 1);
    EXPECT_EQ(set.RecordCount(), 1);
    EXPECT_EQ(ReadWholeFile(path(QStringLiteral("NEW.PR22"))), QByteArray(448, '\0'));
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

TEST_F(RecordSetTest, OpenFailuresShowTheOpenErrorAndLeaveTheSetClosed)
{
    struct Case
    {
        const char *name;
        QString fileName;
        bool autoCreate;
        QString caption; // OpenErrCaption before the open
        // The caption the message is expected to show; the set also keeps it as its OpenErrCaption
        // afterwards.
        QString shownCaption;
    };
    // A blank caption, whether empty or a single space, becomes the application title; a given one
    // such as "Payer file" is kept.
    const QList<Case> cases = {
        {"blank file name", QStringLiteral("   "), true, QString(), kTitle},
        {"empty file name", QString(), true, QStringLiteral("Payer file"), QStringLiteral("Payer file")},
        {"missing file, no auto-create", path(QStringLiteral("MISSING.PE22")), false, QString(), kTitle},
        {"cannot be created (no such folder)", path(QStringLiteral("nowhere/NEW.PE22")), true, QStringLiteral(" "),
         kTitle},
        {"a folder, not a file", m_dir.path(), true, QString(), kTitle},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedUser ui;
        TRecordSet set;
        set.SetFileName(c.fileName);
        set.SetAutoCreate(c.autoCreate);
        set.SetOpenErrCaption(c.caption);
        EventLog log(set, ui);
        set.OpenRecSet();

        EXPECT_FALSE(set.Active());
        EXPECT_EQ(set.RecordCount(), 0);
        // A failed open fires OnBeforeOpen and shows the error, but never fires OnAfterOpen.
        EXPECT_EQ(log.entries(), (Log{"OnBeforeOpen", "message 16"}));
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages().at(0).text, kOpenErr);
        EXPECT_EQ(ui.messages().at(0).caption, c.shownCaption);
        EXPECT_EQ(set.OpenErrCaption(), c.shownCaption) << "a blank caption keeps the application title";
    }
    // With auto-create off the missing file is not created.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("MISSING.PE22"))));
}

TEST_F(RecordSetTest, BlankCaptionsBecomeTheApplicationTitleAndKeepIt)
{
    makeFile(1);
    auto set = openSet(path());
    // Only the delete error gets a caption of its own; the new-record error keeps a blank one.
    set->SetDelErrCaption(QStringLiteral("Payees"));
    // Deleting the only record shows the delete error with the caption given above.
    set->DeleteRec();
    // A limit of one with one record present makes NewRec refuse, under the application title that
    // replaces its blank caption.
    set->SetMaxRec(1);
    set->NewRec();
    ASSERT_EQ(m_ui.messages().size(), 2);
    EXPECT_EQ(m_ui.messages().at(0).caption, QStringLiteral("Payees"));
    EXPECT_EQ(m_ui.messages().at(1).caption, kTitle);
    EXPECT_EQ(set->DelErrCaption(), QStringLiteral("Payees"));
    EXPECT_EQ(set->NewErrCaption(), kTitle);
    EXPECT_EQ(set->OpenErrCaption(), kTitle) << "opening fills in the open caption";
    EXPECT_EQ(set->AppTitle(), kTitle) << "opening fills in the browse-only caption";
}

TEST_F(RecordSetTest, TrailingFragmentIsNoRecordAndTheNextNewRecordOverwritesIt)
{
    // Two whole records followed by a 16-byte fragment; the record count takes only whole records,
    // so it is 2.
    QByteArray bytes = recordImages({1, 2}) + QByteArray(16, '\x7f');
    WriteWholeFile(path(), bytes);
    auto set = openSet(path());
    EXPECT_EQ(set->RecordCount(), 2);
    EXPECT_EQ(set->LastRecord(), 2);

    // The new record is written at offset 64, over the fragment, so the file ends up exactly three
    // images long.
    set->NewRec();
    EXPECT_EQ(set->CurrentRecord(), 3);
    EXPECT_EQ(set->LastRecord(), 3);
    EXPECT_EQ(set->RecordBuffer(), QByteArray(32, '\0'));
    EXPECT_EQ(ReadWholeFile(path()), recordImages({1, 2, 0}));
}

TEST_F(RecordSetTest, NavigationWrapsAroundAtBothEnds)
{
    makeFile(3);
    auto set = openSet(path(), 3);
    // Record 3 of 3 is the end, so NextRec wraps round to record 1 and reads it.
    EXPECT_TRUE(set->Eof());
    set->NextRec();
    EXPECT_EQ(set->CurrentRecord(), 1);
    EXPECT_EQ(set->RecordBuffer(), recordImage(1));
    EXPECT_TRUE(set->Bof());

    // From record 1, PriorRec wraps round to the last record.
    set->PriorRec();
    EXPECT_EQ(set->CurrentRecord(), 3);
    EXPECT_EQ(set->RecordBuffer(), recordImage(3));

    set->PriorRec();
    EXPECT_EQ(set->CurrentRecord(), 2);
    EXPECT_EQ(set->RecordBuffer(), recordImage(2));
    EXPECT_FALSE(set->Bof());
    EXPECT_FALSE(set->Eof());
}

TEST_F(RecordSetTest, RootRecScanVisitsEveryRecordAndPopRecReturns)
{
    makeFile(5);
    auto set = openSet(path(), 3);
    set->GetRec();
    // RootRec saves record 3 as the prior record and moves to 0 without reading, so the first
    // NextRec after it lands on record 1.
    set->RootRec();
    EXPECT_EQ(set->CurrentRecord(), 0);
    EXPECT_EQ(set->PriorRecord(), 3);
    EXPECT_EQ(set->RecordBuffer(), recordImage(3)) << "RootRec does not read";

    QList<int> seen;
    // LastRecord is 5, so five NextRec calls visit records 1 to 5 exactly once.
    for (int i = 0; i < set->LastRecord(); ++i) {
        set->NextRec();
        seen << int(set->RecordBuffer().at(0));
    }
    EXPECT_EQ(seen, QList<int>({1, 2, 3, 4, 5}));

    // PopRec returns to the record RootRec saved and reads it.
    set->PopRec();
    EXPECT_EQ(set->CurrentRecord(), 3);
    EXPECT_EQ(set->RecordBuffer(), recordImage(3));
}

TEST_F(RecordSetTest, PostWritesTheBufferAtTheCurrentRecordOnly)
{
    makeFile(3);
    auto set = openSet(path(), 2);
    // The handler runs just before the write and puts in a 14-byte text; the file gets it at
    // record 2, padded with zero bytes to 32.
    set->OnBeforePost = [](TRecordSet &s) { s.SetRecordBuffer(QByteArray("owner's record")); };
    set->PostRec();
    QByteArray expected = recordImages({1, 2, 3});
    // Record 2 begins at offset 32 and is 32 bytes long.
    expected.replace(32, 32, QByteArray("owner's record").leftJustified(32, '\0'));
    EXPECT_EQ(ReadWholeFile(path()), expected);
}

TEST_F(RecordSetTest, DeletingAMiddleRecordMovesTheLaterOnesForward)
{
    makeFile(4);
    auto set = openSet(path(), 2);
    QList<int> cursorDuringMoves;
    // Notes the busy cursor depth at each read: the two moves and the final read of the new
    // current record.
    set->OnAfterRead = [&](TRecordSet &) { cursorDuringMoves << m_ui.busyCursorDepth(); };
    // Answers the confirmation question with Ok so the delete goes ahead.
    m_ui.answerNextMessage(MsgResult::Ok);
    set->DeleteRec();

    EXPECT_EQ(ReadWholeFile(path()), recordImages({1, 3, 4}));
    EXPECT_EQ(set->LastRecord(), 3);
    EXPECT_EQ(set->CurrentRecord(), 2);
    EXPECT_EQ(set->RecordBuffer(), recordImage(3));
    EXPECT_EQ(cursorDuringMoves, QList<int>({1, 1, 1})) << "the hourglass shows while records move";
    EXPECT_EQ(m_ui.busyCursorDepth(), 0);
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages().at(0).text, kDelMsg);
    EXPECT_EQ(m_ui.messages().at(0).caption, kTitle);
    EXPECT_EQ(m_ui.messages().at(0).flags, MsgFlags::OkCancelQuestionCancelDefault);
}

TEST_F(RecordSetTest, DeletingTheLastRecordMakesRecordOneCurrent)
{
    makeFile(4);
    // Record 4 is the last of four, so nothing moves and the file is only cut by one record.
    auto set = openSet(path(), 4);
    m_ui.answerNextMessage(MsgResult::Ok);
    set->DeleteRec();

    EXPECT_EQ(ReadWholeFile(path()), recordImages({1, 2, 3}));
    EXPECT_EQ(set->LastRecord(), 3);
    EXPECT_EQ(set->CurrentRecord(), 1);
    EXPECT_EQ(set->RecordBuffer(), recordImage(1));
}

TEST_F(RecordSetTest, DeleteIsRefusedOrDeclinedWithoutTouchingTheFile)
{
    struct Case
    {
        const char *name;
        int records;
        QString message;
        int flags;
    };
    const QList<Case> cases = {
        {"the only record", 1, kDelErr, MsgFlags::Error},
        {"confirmation declined", 3, kDelMsg, MsgFlags::OkCancelQuestionCancelDefault},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        makeFile(c.records);
        const QByteArray before = ReadWholeFile(path());
        // This ScriptedUser receives the messages of this case; no answer is queued, and the test
        // expects that to decline the confirmation.
        ScriptedUser ui;
        auto set = openSet(path(), 1);
        // One record cannot be deleted, and three records wait for the declined question; either
        // way the file stays as it was.
        set->DeleteRec();
        EXPECT_EQ(ReadWholeFile(path()), before);
        EXPECT_EQ(set->LastRecord(), c.records);
        EXPECT_EQ(set->CurrentRecord(), 1);
        ASSERT_EQ(ui.messages().size(), 1);
        EXPECT_EQ(ui.messages().at(0).text, c.message);
        EXPECT_EQ(ui.messages().at(0).caption, kTitle);
        EXPECT_EQ(ui.messages().at(0).flags, c.flags);
    }
}

TEST_F(RecordSetTest, NewRecStopsAtMaxRec)
{
    makeFile(1);
    auto set = openSet(path());
    // One record present and a limit of 3, so the next two NewRec calls succeed without a message.
    set->SetMaxRec(3);
    set->NewRec();
    set->NewRec();
    EXPECT_EQ(set->LastRecord(), 3);
    EXPECT_TRUE(m_ui.messages().isEmpty());

    EventLog log(*set, m_ui);
    // The third NewRec would make a fourth record, so it is refused.
    set->NewRec();
    EXPECT_EQ(log.entries(), Log{"message 16"}) << "the limit message and no event";
    EXPECT_EQ(m_ui.messages().at(0).text, kNewErr);
    EXPECT_EQ(m_ui.messages().at(0).caption, kTitle);
    EXPECT_EQ(set->LastRecord(), 3);
    EXPECT_EQ(set->CurrentRecord(), 3);
    // The two records NewRec added are zero images.
    EXPECT_EQ(ReadWholeFile(path()), recordImages({1, 0, 0}));
}

TEST_F(RecordSetTest, SetCurrentRecordIgnoresNumbersOutsideTheFile)
{
    makeFile(3);
    auto set = openSet(path(), 2);
    set->GetRec();
    // 0 and -1 lie before the first record, 4 and 100 after the last of three, so each one is
    // ignored and record 2 stays current.
    for (int value : {0, -1, 4, 100}) {
        SCOPED_TRACE(value);
        set->SetCurrentRecord(value);
        EXPECT_EQ(set->CurrentRecord(), 2);
        set->GetRec();
        EXPECT_EQ(set->RecordBuffer(), recordImage(2));
    }
    // A number inside the file moves the set but reads nothing, so the buffer still holds image 2.
    set->SetCurrentRecord(3);
    EXPECT_EQ(set->CurrentRecord(), 3);
    EXPECT_EQ(set->RecordBuffer(), recordImage(2)) << "positioning does not read";
}

TEST_F(RecordSetTest, CancelInsideOnBeforePostKeepsTheFileAndTheNextPostWorks)
{
    makeFile(3);
    auto set = openSet(path(), 2);
    bool veto = true;
    int afterPosts = 0;
    // The handler changes the buffer and then vetoes, so the file keeps image 2 and OnAfterPost
    // does not fire.
    set->OnBeforePost = [&](TRecordSet &s) {
        s.SetRecordBuffer(recordImage(9));
        if (veto)
            s.Cancel();
    };
    set->OnAfterPost = [&](TRecordSet &) { ++afterPosts; };

    set->PostRec();
    EXPECT_EQ(ReadWholeFile(path()), recordImages({1, 2, 3}));
    EXPECT_EQ(afterPosts, 0);

    // Without the veto the same handler lets image 9 reach record 2.
    veto = false;
    set->PostRec();
    EXPECT_EQ(ReadWholeFile(path()), recordImages({1, 9, 3}));
    EXPECT_EQ(afterPosts, 1);
}

// Cancel vetoes one open, close, post, new or delete, whether it is called from the OnBefore...
// handler or earlier; moves in between leave a waiting veto alone. The next attempt works.
TEST_F(RecordSetTest, CancelVetoesExactlyOneOperation)
{
    struct Operation
    {
        const char *name;
        bool startOpen;
        // A pointer to the event member lets one loop install its handler on whichever event comes
        // before the operation.
        TNotifyEvent TRecordSet::*before;
        std::function<void(TRecordSet &, ScriptedUser &)> run;
        // Checks the file or the Active state to tell whether the operation really happened.
        std::function<bool(TRecordSet &)> tookEffect;
        const char *after;
    };
    const QString file = path();
    // post checks offset 32, the first byte of record 2; new expects four records of 32 bytes and
    // delete two.
    const QList<Operation> operations = {
        {"open", false, &TRecordSet::OnBeforeOpen, [](TRecordSet &s, auto &) { s.OpenRecSet(); },
         [](TRecordSet &s) { return s.Active(); }, "OnAfterOpen"},
        {"close", true, &TRecordSet::OnBeforeClose, [](TRecordSet &s, auto &) { s.CloseRecSet(); },
         [](TRecordSet &s) { return !s.Active(); }, "OnAfterClose"},
        {"post", true, &TRecordSet::OnBeforePost,
         [](TRecordSet &s, auto &) {
             s.SetRecordBuffer(recordImage(9));
             s.PostRec();
         },
         [file](TRecordSet &) { return ReadWholeFile(file).at(32) == 9; }, "OnAfterPost"},
        {"new", true, &TRecordSet::OnBeforeNewRec, [](TRecordSet &s, auto &) { s.NewRec(); },
         [file](TRecordSet &) { return ReadWholeFile(file).size() == 4 * 32; }, "OnAfterNewRec"},
        {"delete", true, &TRecordSet::OnBeforeDelete,
         [](TRecordSet &s, ScriptedUser &ui) {
             ui.answerNextMessage(MsgResult::Ok);
             s.DeleteRec();
         },
         [file](TRecordSet &) { return ReadWholeFile(file).size() == 2 * 32; }, "OnAfterDelete"},
    };

    // true vetoes from inside the OnBefore handler; false calls Cancel before the operation and
    // moves in between.
    for (bool fromHandler : {true, false}) {
        for (const Operation &op : operations) {
            SCOPED_TRACE(std::string(op.name) + (fromHandler ? ", from the handler" : ", waiting"));
            makeFile(3);
            ScriptedUser ui;
            TRecordSet set;
            set.SetFileName(file);
            if (op.startOpen) {
                set.OpenRecSet();
                set.SetCurrentRecord(2);
            }
            EventLog log(set, ui);
            // vetoNow turns false after one veto, so the handler lets the second run through.
            bool vetoNow = fromHandler;
            // Replaces the log's handler for this one event, which is why the handler calls
            // log.add itself.
            set.*op.before = [&](TRecordSet &s) {
                log.add("before");
                if (vetoNow) {
                    vetoNow = false;
                    s.Cancel();
                }
            };
            // The moves must not use up the waiting veto; clearing the log hides their reads from
            // the checks below.
            if (!fromHandler) {
                set.Cancel();
                set.GetRec();
                set.NextRec();
                set.PriorRec();
                log.clear();
            }

            op.run(set, ui);
            EXPECT_FALSE(op.tookEffect(set));
            EXPECT_FALSE(contains(log.entries(), op.after));
            EXPECT_TRUE(contains(log.entries(), "before"));
            // The only message allowed is the delete confirmation question; a vetoed operation
            // shows no error.
            for (const auto &m : ui.messages())
                EXPECT_EQ(m.flags, MsgFlags::OkCancelQuestionCancelDefault) << "a veto is silent";

            log.clear();
            // The same operation run again takes effect, since the veto applied once only.
            op.run(set, ui);
            EXPECT_TRUE(op.tookEffect(set));
            EXPECT_TRUE(contains(log.entries(), op.after));
        }
    }
}

TEST_F(RecordSetTest, ShortReadLeavesTheRestOfTheBufferAsItWas)
{
    makeFile(3);
    auto set = openSet(path(), 2);
    // Someone cuts the file in the middle of record 3 while the set has it open.
    ASSERT_TRUE(QFile::resize(path(), 2 * 32 + 10));
    // Filling with 0xee shows which bytes a read replaced: the read of record 3 at offset 64 gets
    // only 10 bytes, and the rest stays 0xee.
    set->SetRecordBuffer(QByteArray(32, '\xee'));
    set->LastRec();
    EXPECT_EQ(set->RecordBuffer(), QByteArray(10, '\3') + QByteArray(22, '\xee'));

    // The file now holds record 1 alone, so reading record 3 at offset 64 gets no bytes at all.
    ASSERT_TRUE(QFile::resize(path(), 32));
    set->SetRecordBuffer(QByteArray(32, '\xee'));
    set->LastRec();
    EXPECT_EQ(set->RecordBuffer(), QByteArray(32, '\xee')) << "nothing arrives past the end";
}

TEST_F(RecordSetTest, DamagedFileOfOddSizeKeepsWholeRecords)
{
    // Three whole records followed by a 7-byte fragment; the count takes only whole records.
    WriteWholeFile(path(), recordImages({1, 2, 3}) + QByteArray(7, '\x55'));
    auto set = openSet(path(), 3);
    EXPECT_EQ(set->RecordCount(), 3);

    set->SetRecordBuffer(recordImage(8));
    // The post writes 32 bytes at offset 64, and the fragment after them stays.
    set->PostRec();
    EXPECT_EQ(ReadWholeFile(path()), recordImages({1, 2, 8}) + QByteArray(7, '\x55'))
        << "a post writes one record image and nothing else";

    set->SetCurrentRecord(1);
    m_ui.answerNextMessage(MsgResult::Ok);
    // Deleting record 1 moves records 2 and 3 forward and cuts the file to two whole records,
    // which drops the fragment.
    set->DeleteRec();
    EXPECT_EQ(ReadWholeFile(path()), recordImages({2, 8})) << "the cut after a delete drops the fragment";
    EXPECT_EQ(set->RecordCount(), 2);
    // Record 1 stays current and is read again, now holding image 2.
    EXPECT_EQ(set->RecordBuffer(), recordImage(2));
}

TEST_F(RecordSetTest, ClosedSetIgnoresEveryOperation)
{
    makeFile(3);
    auto set = openSet(path(), 2);
    // Saves record 2 as the prior record and moves to 3 before closing; both numbers must survive
    // every call below.
    set->PushRec();
    set->SetCurrentRecord(3);
    set->CloseRecSet();
    const QByteArray before = ReadWholeFile(path());
    // The buffer is set after the close, so a read on the closed set would show up as a change.
    set->SetRecordBuffer(recordImage(7));
    // The log is attached after the close, so any event fired by a call below would appear.
    EventLog log(*set, m_ui);

    const QList<std::pair<const char *, std::function<void()>>> operations = {
        {"CloseRecSet", [&] { set->CloseRecSet(); }},
        {"RootRec", [&] { set->RootRec(); }},
        {"PostRec", [&] { set->PostRec(); }},
        {"NewRec", [&] { set->NewRec(); }},
        {"GetRec", [&] { set->GetRec(); }},
        {"FirstRec", [&] { set->FirstRec(); }},
        {"LastRec", [&] { set->LastRec(); }},
        {"NextRec", [&] { set->NextRec(); }},
        {"PriorRec", [&] { set->PriorRec(); }},
        {"PushRec", [&] { set->PushRec(); }},
        {"PopRec", [&] { set->PopRec(); }},
        {"NewRecData", [&] { set->NewRecData(); }},
        {"DeleteRec",
         [&] {
             m_ui.answerNextMessage(MsgResult::Ok);
             set->DeleteRec();
         }},
        {"SetCurrentRecord", [&] { set->SetCurrentRecord(1); }},
    };
    // Every call must leave the position, the buffer and the file as they were, fire no event and
    // show no message; a closed set counts 0 records.
    for (const auto &[name, run] : operations) {
        SCOPED_TRACE(name);
        run();
        EXPECT_EQ(log.entries(), Log());
        EXPECT_EQ(set->CurrentRecord(), 3);
        EXPECT_EQ(set->PriorRecord(), 2);
        EXPECT_EQ(set->RecordBuffer(), recordImage(7));
        EXPECT_EQ(set->RecordCount(), 0);
        EXPECT_EQ(ReadWholeFile(path()), before);
    }
}

TEST_F(RecordSetTest, FailedReopenAfterDeleteEndsClosedWithTheOpenError)
{
    makeFile(4);
    auto set = openSet(path(), 2);
    EventLog log(*set, m_ui);
    // The file disappears by name while the delete is under way; the reopen cannot find it.
    set->OnBeforeDelete = [&](TRecordSet &) {
        log.add("OnBeforeDelete");
        // The file's name goes away before any record moves; the log entry is written here because
        // this handler replaces the log's own.
        QFile::remove(path());
    };
    m_ui.answerNextMessage(MsgResult::Ok);
    set->DeleteRec();

    EXPECT_FALSE(set->Active());
    EXPECT_EQ(set->RecordCount(), 0);
    // Both moves still read records 3 and 4, then the reopen fails with the open error, with no
    // OnAfterDelete and no read of the new current record.
    EXPECT_EQ(log.entries(), (Log{"message 289", "OnBeforeDelete", "OnAfterRead(3)", "OnAfterRead(4)", "message 16"}));
    EXPECT_EQ(m_ui.messages().last().text, kOpenErr);
    EXPECT_EQ(m_ui.messages().last().caption, kTitle);
    // The busy cursor is released even though the delete ended in failure.
    EXPECT_EQ(m_ui.busyCursorDepth(), 0);

    log.clear();
    set->NextRec();
    set->CloseRecSet();
    EXPECT_EQ(log.entries(), Log()) << "inactive: nothing more happens";
}

// Number of descriptors this process has open.
int openDescriptors()
{
    // Counts the entries of /proc/self/fd, which exists on Linux only; the tests compare counts,
    // so any descriptors the listing itself uses cancel out.
    return int(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::Files | QDir::System).size());
}

TEST_F(RecordSetTest, DestroyingTheSetReleasesTheFileQuietly)
{
    makeFile(3);
    const int before = openDescriptors();
    QStringList events;
    {
        // Exclusive sharing, so the reopen further down succeeds only if this set let go of the
        // file.
        auto set = openSet(path(), 1, smShareExclusive);
        // One open set holds one more descriptor.
        EXPECT_EQ(openDescriptors(), before + 1);
        // Both handlers are set after the open, so any close event that destruction fired would be
        // recorded.
        set->OnBeforeClose = [&](TRecordSet &) { events << QStringLiteral("OnBeforeClose"); };
        set->OnAfterClose = [&](TRecordSet &) { events << QStringLiteral("OnAfterClose"); };
    }
    EXPECT_EQ(openDescriptors(), before);
    EXPECT_EQ(events, QStringList());

    // Opening exclusively again, with no message, proves the destroyed set released the file.
    auto next = openSet(path(), 1, smShareExclusive);
    EXPECT_TRUE(next->Active());
    EXPECT_FALSE(next->BrowseOnly());
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

TEST_F(RecordSetTest, WriteOnlySetPostsButReadsNothing)
{
    makeFile(3);
    TRecordSet set;
    set.SetFileName(path());
    set.SetFileOpenMode(omOpenWrite);
    set.OpenRecSet();
    ASSERT_TRUE(set.Active());
    set.SetRecordBuffer(recordImage(6));
    // A write-only set moves to record 2 but reads nothing, so the buffer keeps image 6.
    set.NextRec();
    EXPECT_EQ(set.RecordBuffer(), recordImage(6));
    // The post writes image 6 at record 2, where NextRec left the set.
    set.PostRec();
    EXPECT_EQ(ReadWholeFile(path()), recordImages({1, 6, 3}));
}

// Two sets on one file in one process: the second one meets the first one's sharing exactly as
// two programs would on Windows. A deny-write open that is refused falls back to browsing.
TEST_F(RecordSetTest, SharingBetweenTwoSetsFollowsTheWindowsRules)
{
    // Opens: full access with no message; BrowseOnly: opened for reading with the notice; Refused:
    // closed with the open error.
    enum Outcome { Opens, BrowseOnly, Refused };
    struct Case
    {
        TFileOpenMode firstAccess;
        TFileShareMode firstShare;
        TFileOpenMode secondAccess;
        TFileShareMode secondShare;
        Outcome outcome;
    };
    // A second deny-write open refused for writing falls back to browsing, except when the first
    // set also denies reading (deny-read or exclusive), which refuses it outright.
    const QList<Case> cases = {
        {omOpenRead, smShareDenyNone, omOpenRead, smShareDenyNone, Opens},
        {omOpenRead, smShareDenyNone, omOpenReadWrite, smShareDenyNone, Opens},
        {omOpenReadWrite, smShareDenyNone, omOpenReadWrite, smShareDenyNone, Opens},
        {omOpenRead, smShareDenyWrite, omOpenReadWrite, smShareDenyNone, Refused},
        {omOpenRead, smShareDenyWrite, omOpenRead, smShareDenyNone, Opens},
        {omOpenRead, smShareDenyWrite, omOpenRead, smShareDenyWrite, Opens},
        {omOpenReadWrite, smShareDenyNone, omOpenRead, smShareDenyRead, Refused},
        {omOpenWrite, smShareDenyNone, omOpenRead, smShareDenyRead, Opens},
        {omOpenWrite, smShareDenyRead, omOpenWrite, smShareDenyRead, Opens},
        {omOpenWrite, smShareDenyRead, omOpenRead, smShareDenyNone, Refused},
        {omOpenWrite, smShareDenyRead, omOpenReadWrite, smShareDenyWrite, Refused},
        {omOpenReadWrite, smShareExclusive, omOpenRead, smShareDenyNone, Refused},
        {omOpenReadWrite, smShareCompat, omOpenRead, smShareDenyNone, Refused},
        {omOpenRead, smShareDenyNone, omOpenRead, smShareExclusive, Refused},
        {omOpenRead, smShareDenyNone, omOpenWrite, smShareCompat, Refused},
        {omOpenReadWrite, smShareDenyNone, omOpenReadWrite, smShareDenyWrite, BrowseOnly},
        {omOpenReadWrite, smShareDenyWrite, omOpenReadWrite, smShareDenyWrite, BrowseOnly},
        {omOpenWrite, smShareDenyNone, omOpenRead, smShareDenyWrite, BrowseOnly},
        {omOpenReadWrite, smShareExclusive, omOpenReadWrite, smShareDenyWrite, Refused},
    };
    // One file serves every case; each case closes both sets before the next begins.
    makeFile(3);
    for (const Case &c : cases) {
        // The modes print as the numbers of their enum values.
        SCOPED_TRACE(QStringLiteral("first %1/%2, second %3/%4")
                         .arg(c.firstAccess)
                         .arg(c.firstShare)
                         .arg(c.secondAccess)
                         .arg(c.secondShare)
                         .toStdString());
        ScriptedUser ui;
        TRecordSet first;
        first.SetFileName(path());
        first.SetFileOpenMode(c.firstAccess);
        first.SetFileShareMode(c.firstShare);
        first.OpenRecSet();
        ASSERT_TRUE(first.Active());

        TRecordSet second;
        second.SetFileName(path());
        second.SetFileOpenMode(c.secondAccess);
        second.SetFileShareMode(c.secondShare);
        second.OpenRecSet();
        EXPECT_EQ(second.Active(), c.outcome != Refused);
        EXPECT_EQ(second.BrowseOnly(), c.outcome == BrowseOnly);
        // -1 means that no message is expected.
        const int expectedFlags = c.outcome == Refused ? MsgFlags::Error
            : c.outcome == BrowseOnly                  ? MsgFlags::Information
                                                       : -1;
        if (expectedFlags < 0) {
            EXPECT_TRUE(ui.messages().isEmpty());
        } else {
            ASSERT_EQ(ui.messages().size(), 1);
            EXPECT_EQ(ui.messages().at(0).flags, expectedFlags);
        }

        // Once the first lets go, the second opens as it asked.
        second.CloseRecSet();
        first.CloseRecSet();
        // Alone on the file, the second set now gets the access it asked for.
        second.OpenRecSet();
        EXPECT_TRUE(second.Active());
        EXPECT_FALSE(second.BrowseOnly());
    }
}

TEST_F(RecordSetTest, BrowseOnlySetShowsTheNoticeOnceAndNeverWrites)
{
    makeFile(3);
    // The owner holds the file with deny-write, so the deny-write open below can only browse.
    auto owner = openSet(path(), 1, smShareDenyWrite);
    const QByteArray before = ReadWholeFile(path());

    TRecordSet set;
    set.SetFileName(path());
    set.SetFileShareMode(smShareDenyWrite);
    // The application title is the caption of the browse-only notice.
    set.SetAppTitle(QStringLiteral("Payee file"));
    set.OpenRecSet();
    ASSERT_TRUE(set.Active());
    EXPECT_TRUE(set.BrowseOnly());
    EXPECT_EQ(set.LastRecord(), 3);
    ASSERT_EQ(m_ui.messages().size(), 1);
    EXPECT_EQ(m_ui.messages().at(0).text, path() + kNoticeTail);
    EXPECT_EQ(m_ui.messages().at(0).caption, QStringLiteral("Payee file"));
    EXPECT_EQ(m_ui.messages().at(0).flags, MsgFlags::Information);

    set.NextRec();
    EXPECT_EQ(set.RecordBuffer(), recordImage(2)) << "browsing reads as usual";
    set.SetRecordBuffer(recordImage(9));
    // Post, new and delete write nothing to a browse-only file; only the delete still asks its
    // question.
    set.PostRec();
    set.NewRec();
    m_ui.answerNextMessage(MsgResult::Ok);
    set.DeleteRec();
    EXPECT_EQ(ReadWholeFile(path()), before);
    EXPECT_EQ(set.LastRecord(), 3);
    // Record 2 comes from the NextRec above; none of the refused writes moved the set.
    EXPECT_EQ(set.CurrentRecord(), 2);
    EXPECT_EQ(m_ui.messages().size(), 2) << "the notice once, then only the delete question";

    set.CloseRecSet();
    m_ui.clear();
    // With ShowOpenMode off the set still opens browse-only, but without the notice.
    set.SetShowOpenMode(false);
    set.OpenRecSet();
    EXPECT_TRUE(set.BrowseOnly());
    EXPECT_TRUE(m_ui.messages().isEmpty());
}

TEST_F(RecordSetTest, NewFileIsExclusiveUntilADeleteReopensIt)
{
    TRecordSet creator;
    creator.SetFileName(path());
    // No file exists yet, so this open creates it.
    creator.OpenRecSet();
    ASSERT_TRUE(creator.Active());

    TRecordSet reader;
    reader.SetFileName(path());
    reader.SetFileOpenMode(omOpenRead);
    // The read-only open is refused while the creator holds the file it just created.
    reader.OpenRecSet();
    EXPECT_FALSE(reader.Active()) << "a file just created is not shared";

    // A second record is added first, because the only record cannot be deleted.
    creator.NewRec();
    m_ui.answerNextMessage(MsgResult::Ok);
    creator.DeleteRec();
    ASSERT_TRUE(creator.Active());
    // The delete reopened the creator's file with its deny-none sharing, so the reader's retry
    // succeeds.
    reader.OpenRecSet();
    EXPECT_TRUE(reader.Active()) << "reopened with the configured deny-none sharing";
}

} // namespace
} // namespace kovrin
