// The data module against real files in a temporary folder, with a scripted user.
#include "storage/FrmDataModule.h"
#include "payers/PasswordCipher.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

namespace {

class DataModuleTest : public ::testing::Test
{
protected:
    QString path(const QString &name) const { return m_dir.filePath(name); }

    // A pair on disk with these payees and an otherwise empty payer.
    QString makePair(const QString &base, const std::vector<TPayeeRecord> &payees, const TPayerRecord &payer = {})
    {
        // The payer goes in .PR22 and the payees in .PE22 under the same base name; the .PE22 path
        // is returned because that is what OpenPayerFile is given.
        WritePayer(path(base + QStringLiteral(".PR22")), payer);
        WritePayees(path(base + QStringLiteral(".PE22")), payees);
        return path(base + QStringLiteral(".PE22"));
    }

    QTemporaryDir m_dir;
    ScriptedUser m_user;
    // Declared after m_user, so it is destroyed before the ScriptedUser it reports to.
    TFrmDataModule m_data;
};

TEST_F(DataModuleTest, OpeningAMissingPairCreatesBothFilesZeroFilled)
{
    // Given only the .PE22 name, the module derives Acme.PR22 and creates both files.
    m_data.OpenPayerFile(path(QStringLiteral("Acme.PE22")));

    ASSERT_TRUE(m_data.PayerFileOpen);
    // A new pair holds one zero-filled payer record of 448 bytes and one zero-filled payee record
    // of 1528 bytes.
    EXPECT_EQ(ReadWholeFile(path(QStringLiteral("Acme.PR22"))), QByteArray(448, '\0'));
    EXPECT_EQ(ReadWholeFile(path(QStringLiteral("Acme.PE22"))), QByteArray(1528, '\0'));
    EXPECT_EQ(m_data.PayerFileName, path(QStringLiteral("Acme.PR22")));
    EXPECT_EQ(m_data.WorkPayee.text(PayeeField::PayeeName), QString());
    EXPECT_TRUE(m_user.messages().isEmpty());
}

TEST_F(DataModuleTest, OpenReadsThePayerAndTheFirstPayeeAndClosePostsBoth)
{
    TPayerRecord payer;
    payer.setText(PayerField::PayerName, QStringLiteral("Acme Stores"));
    const QString file =
        makePair(QStringLiteral("Acme"), {Business(QStringLiteral("Baker")), Business(QStringLiteral("Zed"))}, payer);

    m_data.OpenPayerFile(file);
    ASSERT_TRUE(m_data.PayerFileOpen);
    EXPECT_EQ(m_data.WorkPayer.text(PayerField::PayerName), QStringLiteral("Acme Stores"));
    EXPECT_EQ(m_data.WorkPayee.text(PayeeField::PayeeName), QStringLiteral("Baker"));

    // These edits are made in memory only; the file contents are checked after the close.
    m_data.WorkPayee.setAmount(PayeeField::F1099NEC1, 1250.5);
    m_data.WorkPayer.setText(PayerField::City, QStringLiteral("Albany"));
    m_data.ClosePayerFile();

    EXPECT_FALSE(m_data.PayerFileOpen);
    EXPECT_FALSE(m_data.RSPayer.Active());
    EXPECT_EQ(ReadPayees(file).at(0).amount(PayeeField::F1099NEC1), 1250.5);
    EXPECT_EQ(ReadPayer(path(QStringLiteral("Acme.PR22"))).text(PayerField::City), QStringLiteral("Albany"));
    // The file just closed becomes the first recent entry.
    EXPECT_EQ(m_data.RecentFilesList.entry(0), file);
}

TEST_F(DataModuleTest, ClosingPutsEachFileOnTopOfTheRecentFiles)
{
    int refreshes = 0;
    m_data.OnRecentFilesChanged = [&refreshes] { ++refreshes; };
    const QString a = path(QStringLiteral("A.PE22")), b = path(QStringLiteral("B.PE22")),
                  c = path(QStringLiteral("C.PE22"));
    for (const QString &file : {a, b, c}) {
        m_data.OpenPayerFile(file);
        m_data.ClosePayerFile();
    }
    // Most recent first; slots not yet used hold empty strings.
    EXPECT_EQ(m_data.RecentFilesList.entries().mid(0, 4), (QStringList{c, b, a, QString()}));
    m_data.OpenPayerFile(a);
    m_data.ClosePayerFile();
    // Reopening A moves it to the top instead of adding a second copy.
    EXPECT_EQ(m_data.RecentFilesList.entries().mid(0, 4), (QStringList{a, c, b, QString()}));
    // The list keeps ten slots whether or not they are filled.
    EXPECT_EQ(m_data.RecentFilesList.entries().size(), 10);
    // Four opens and four closes give eight refreshes.
    EXPECT_EQ(refreshes, 8) << "after every open and every close";
}

TEST_F(DataModuleTest, PasswordIsAskedOnOpenAndNotOnAReopenAroundACopy)
{
    TPayerRecord payer;
    payer.setText(PayerField::Password, EncodePassword(QStringLiteral("Secret7")));
    const QString file = makePair(QStringLiteral("Locked"), {Business(QStringLiteral("Baker"))}, payer);

    // The password answer is queued before opening, since the prompt comes during OpenPayerFile.
    m_user.answerNextPassword(QStringLiteral("Secret7"));
    m_data.OpenPayerFile(file);
    EXPECT_TRUE(m_data.PayerFileOpen);
    EXPECT_EQ(m_user.passwordPrompts(), 1);
    EXPECT_EQ(m_user.lastPasswordPrompt(), QStringLiteral("Enter File Password"));

    m_data.ClosePayerFile();
    // Passing true reuses the password already given, so there is no second prompt, and the flag
    // reads false afterwards.
    m_data.ReopenCurrentFile(true);
    EXPECT_TRUE(m_data.PayerFileOpen);
    EXPECT_EQ(m_user.passwordPrompts(), 1);
    EXPECT_FALSE(m_data.ReopenWithoutPassword);
}

TEST_F(DataModuleTest, WrongOrCancelledPasswordLeavesNothingOpen)
{
    TPayerRecord payer;
    payer.setText(PayerField::Password, EncodePassword(QStringLiteral("Secret7")));
    const QString file = makePair(QStringLiteral("Locked"), {Business(QStringLiteral("Baker"))}, payer);
    // A snapshot taken before the failed opens, to prove they write nothing.
    const QByteArray payeesBefore = ReadWholeFile(file);

    struct Case
    {
        std::optional<QString> typed;
        QStringList messages;
    };
    // A wrong letter case gets a message, while a cancelled prompt (nullopt) gets none.
    const Case cases[] = {
        {QStringLiteral("secret7"), {QStringLiteral("Incorrect Password")}}, // letter case counts
        {std::nullopt, {}},                                                  // Cancel is silent
    };
    for (const Case &c : cases) {
        m_user.clear();
        m_user.answerNextPassword(c.typed);
        m_data.OpenPayerFile(file);
        // After a refused or cancelled password, neither record set is active and no current file
        // name is kept.
        EXPECT_FALSE(m_data.PayerFileOpen);
        EXPECT_FALSE(m_data.RSPayer.Active());
        EXPECT_FALSE(m_data.RSPayee.Active());
        EXPECT_TRUE(m_data.CurrentFileName.isEmpty());
        EXPECT_EQ(m_user.messageTexts(), c.messages);
    }
    EXPECT_EQ(ReadWholeFile(file), payeesBefore);
}

TEST_F(DataModuleTest, APayeeFileThatCannotOpenClosesThePayerFileToo)
{
    // The payer file opens, but a folder stands where the payee file should be.
    WritePayer(path(QStringLiteral("Broken.PR22")), TPayerRecord{});
    // A folder with the payee file's name makes the payee open fail after the payer has already
    // opened.
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("Broken.PE22")));

    m_data.OpenPayerFile(path(QStringLiteral("Broken.PE22")));

    EXPECT_FALSE(m_data.PayerFileOpen);
    EXPECT_FALSE(m_data.RSPayer.Active());
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("Unable to open database file")});
}

TEST_F(DataModuleTest, PayeeIndexSortsByNameIgnoringCaseAndKeepsEqualNamesInRecordOrder)
{
    const QString file = makePair(QStringLiteral("Names"),
                                  {
                                      Business(QStringLiteral("Baker")),
                                      Individual(QStringLiteral("Adams"), QStringLiteral("John")),
                                      Individual(QStringLiteral("Carter"), QStringLiteral("Ann")),
                                      Business(QStringLiteral("baker")),
                                      Business(QStringLiteral("Baker")),
                                  });
    m_data.OpenPayerFile(file);
    m_data.RSPayee.SetCurrentRecord(3);
    m_data.RSPayee.GetRec();

    // Individuals are keyed as last name, tab, first name; businesses by name alone. The order
    // ignores case, and equal keys keep file order, which gives Baker 0, baker 3, Baker 4.
    m_data.BuildPayeeIndex();

    const TPayeeIndex expected = {
        {QStringLiteral("Adams\tJohn"), 1}, {QStringLiteral("Baker"), 0},       {QStringLiteral("baker"), 3},
        {QStringLiteral("Baker"), 4},       {QStringLiteral("Carter\tAnn"), 2},
    };
    EXPECT_EQ(m_data.PayeeIndex, expected);
    EXPECT_FALSE(m_data.PayeeIndexDirty);
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 3);
    EXPECT_EQ(m_data.WorkPayee.text(PayeeField::PayeeName), QStringLiteral("Ann Carter"));
}

TEST_F(DataModuleTest, PayeeIndexOfOnePayeeHasOneNamelessEntry)
{
    m_data.OpenPayerFile(makePair(QStringLiteral("One"), {Business(QStringLiteral("Solo"))}));
    m_data.BuildPayeeIndex();
    // With a single payee, the index holds one entry with an empty key that points at record 0.
    EXPECT_EQ(m_data.PayeeIndex, (TPayeeIndex{{QString(), 0}}));
}

TEST_F(DataModuleTest, NewAndDeleteMakeTheIndexDirty)
{
    m_data.OpenPayerFile(
        makePair(QStringLiteral("Dirty"), {Business(QStringLiteral("A")), Business(QStringLiteral("B"))}));
    m_data.BuildPayeeIndex();
    m_data.RSPayee.NewRec();
    EXPECT_TRUE(m_data.PayeeIndexDirty);
    m_data.BuildPayeeIndex();
    // Deleting asks first; Ok is queued so the delete goes ahead.
    m_user.answerNextMessage(MsgResult::Ok);
    m_data.RSPayee.DeleteRec();
    EXPECT_TRUE(m_data.PayeeIndexDirty);
}

TEST_F(DataModuleTest, FormTotalsCountPayeesWithReportedAmountsAndSumWithholding)
{
    auto nec = [](double box1, double box4) {
        TPayeeRecord payee;
        payee.setAmount(PayeeField::F1099NEC1, box1);
        payee.setAmount(PayeeField::F1099NEC4, box4);
        return payee;
    };
    // Box 1 holds 100, 0 and 50, and box 4 holds 10, 5 and 0. Two payees have a box 1 amount,
    // totalling 150, while withholding sums over all three to 15.
    m_data.OpenPayerFile(makePair(QStringLiteral("Totals"), {nec(100, 10), nec(0, 5), nec(50, 0)}));
    m_data.RSPayee.SetCurrentRecord(2);
    m_data.RSPayee.GetRec();
    m_data.CurrentFormType = FormType::Form1099NEC;

    EXPECT_EQ(m_data.ComputeFormTotals(), 2);
    EXPECT_EQ(m_data.FormTotalAmount, 150);
    EXPECT_EQ(m_data.FormTotalWithheld, 15);
    // Computing the totals leaves the current record where it was.
    EXPECT_EQ(m_data.RSPayee.CurrentRecord(), 2);

    m_data.CurrentFormType = FormType::Form1099MISC;
    // No payee has MISC amounts, so the count is zero.
    EXPECT_EQ(m_data.ComputeFormTotals(), 0);
}

TEST_F(DataModuleTest, DamagedFilesOpenWithoutHarm)
{
    // Two and a half payees, a length byte of 255 and a NaN amount.
    TPayeeRecord damaged = Business(QStringLiteral("Baker"));
    // With 255 in byte 5, the name must still come back as 40 characters and must not overrun.
    damaged.bytes()[5] = 255;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    std::memcpy(damaged.bytes().data() + 1192, &nan, sizeof nan);
    // Two full records of 1528 bytes plus a half record of 764 bytes; the partial tail is not
    // counted, so RecordCount is 2.
    QByteArray bytes = ImageOf(damaged) + ImageOf(Business(QStringLiteral("Zed"))) + QByteArray(764, 'x');
    WritePayer(path(QStringLiteral("Odd.PR22")), TPayerRecord{});
    WriteWholeFile(path(QStringLiteral("Odd.PE22")), bytes);

    m_data.OpenPayerFile(path(QStringLiteral("Odd.PE22")));
    ASSERT_TRUE(m_data.PayerFileOpen);
    EXPECT_EQ(m_data.RSPayee.RecordCount(), 2);
    EXPECT_EQ(m_data.WorkPayee.text(PayeeField::PayeeName).size(), 40);
    m_data.CurrentFormType = FormType::Form1099NEC;
    // Neither payee yields a counted amount, the NaN included, so the count is zero.
    EXPECT_EQ(m_data.ComputeFormTotals(), 0);
    m_data.BuildPayeeIndex();
    EXPECT_EQ(m_data.PayeeIndex.size(), 2u);
}

} // namespace
