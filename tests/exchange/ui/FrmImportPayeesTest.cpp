// The payee import and export windows, driven as a user drives them: the fields the columns go
// into, the preview and the refused rows of Check, the backup question and the payees Import
// writes, the mapping offered again, and the CSV file Export writes.
#include "exchange/ui/FrmImportPayees.h"
#include "exchange/PayeeColumns.h"
#include "exchange/PayeeExport.h"
#include "exchange/ui/FrmExportPayees.h"
#include "shell/ui/FrmMain.h"
#include "storage/FrmDataModule.h"
#include "storage/Settings.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

using namespace kovrin;
using namespace kovrin::test;

namespace {

using F = PayeeField;

// A sheet as a spreadsheet saves it: its own headers, a bare "Box 1", a column nothing fits. Line 3
// has a state that does not exist, line 4 a TIN too short; line 5 is the payee already in the file.
const QByteArray kSheet = "Recipient Name,Tax ID,Street,City,State,Zip Code,Box 1,Notes\r\n"
                          "Baker Supply,36-1000001,1 Elm St,Peoria,IL,61602,\"1,200.00\",first\r\n"
                          "Corner Cafe,36-1000002,2 Oak St,Peoria,ZZ,61602,300,\r\n"
                          "Delta Design,36-100,3 Pine St,Peoria,IL,61603,450.50,\r\n"
                          "Acme Widgets,36-1000009,9 Main St,Peoria,IL,61604,75,\r\n"
                          "Echo Labs,36-1000005,5 Lake Rd,Peoria,IL,61605,80,\r\n";

const QString kRefusedState = QStringLiteral("State \"ZZ\" is not a state code.");

// The rows of a table widget, one string a row, its cells joined by " | ".
QStringList rowsOf(const QTableWidget &table)
{
    QStringList rows;
    for (int r = 0; r < table.rowCount(); ++r) {
        QStringList cells;
        for (int c = 0; c < table.columnCount(); ++c)
            cells << (table.item(r, c) ? table.item(r, c)->text() : QString());
        rows << cells.join(QStringLiteral(" | "));
    }
    return rows;
}

QStringList headersOf(const QTableWidget &table)
{
    QStringList headers;
    for (int c = 0; c < table.columnCount(); ++c)
        headers << table.horizontalHeaderItem(c)->text();
    return headers;
}

// The field each column goes into as its combo shows it: the field's key, "-" for not imported.
QString targetsOf(const TFrmImportPayees &window)
{
    QStringList keys;
    for (int i = 0; i < window.TblMapping->rowCount(); ++i) {
        const QString key = window.TargetOf(i)->currentData().toString();
        keys << (key.isEmpty() ? QStringLiteral("-") : key);
    }
    return keys.join(u' ');
}

// Chooses `key` in the combo of column `column`, as a click in its list does.
void choose(TFrmImportPayees &window, int column, const QString &key)
{
    QComboBox *combo = window.TargetOf(column);
    const int index = combo->findData(key);
    ASSERT_GE(index, 0) << key.toStdString();
    combo->setCurrentIndex(index);
    Q_EMIT combo->activated(index);
}

class ImportPayeesTest : public ::testing::Test
{
protected:
    ImportPayeesTest()
    {
        m_settings.store().clear();
        TPayerRecord payer;
        payer.setText(PayerField::PayerName, QStringLiteral("Acme Holdings"));
        payer.setText(PayerField::EmpIDNum, QStringLiteral("36-1234567"));
        payer.setText(PayerField::Address1, QStringLiteral("500 Oak Ave"));
        payer.setText(PayerField::City, QStringLiteral("Springfield"));
        payer.setText(PayerField::State, QStringLiteral("IL"));
        payer.setText(PayerField::ZipCode, QStringLiteral("62704"));
        WritePayer(m_dir.filePath(QStringLiteral("Acme.PR22")), payer);
        TPayeeRecord known = Business(QStringLiteral("Acme Widgets Inc"));
        known.setText(F::SSN_IDNum, QStringLiteral("36-1000009"));
        known.setText(F::Address1, QStringLiteral("1 Old Rd"));
        known.setText(F::City, QStringLiteral("Peoria"));
        known.setText(F::State, QStringLiteral("IL"));
        known.setText(F::ZipCode, QStringLiteral("61604"));
        known.setAmount(F::F1099MISC1, 700);
        WritePayees(m_file, {known});
    }
    ~ImportPayeesTest() override { m_data.ClosePayerFile(); }

    QString Path(const QString &name) const { return m_dir.filePath(name); }
    QString WriteCsv(const QByteArray &bytes, const QString &name = QStringLiteral("payees.csv")) const
    {
        WriteWholeFile(Path(name), bytes);
        return Path(name);
    }
    QByteArray PayerFileBytes() const
    {
        return ReadWholeFile(m_file) + ReadWholeFile(m_dir.filePath(QStringLiteral("Acme.PR22")));
    }

    // File, Import Payees on `csv` with the 1099-NEC screen last used; `script` plays the user in
    // the window.
    void Import(const QString &csv, std::function<int(TFrmImportPayees &)> script)
    {
        if (!m_data.PayerFileOpen)
            m_data.OpenPayerFile(m_file);
        ASSERT_TRUE(m_data.PayerFileOpen);
        m_data.CurrentFormType = FormType::Form1099NEC;
        m_user.answerNextFile(csv);
        m_user.QueueWindow([script = std::move(script)](QDialog &dialog) {
            auto *window = qobject_cast<TFrmImportPayees *>(&dialog);
            EXPECT_NE(window, nullptr) << "the import window";
            return window ? script(*window) : int(QDialog::Rejected);
        });
        ShowImportPayees(
            m_data, m_settings, m_dir.path(),
            [this](QWidget *) {
                ++m_backups;
                return m_backupMade;
            },
            nullptr);
    }

    QTemporaryDir m_dir;
    QString m_file = m_dir.filePath(QStringLiteral("Acme.PE22"));
    ScriptedUser m_user;
    Settings m_settings;
    TFrmDataModule m_data;
    int m_backups = 0;
    bool m_backupMade = true;
};

// The columns go where their headers say; Check shows the payees as they will be stored and each
// refused row with its reason, and the payer file stays as it was, byte for byte, until Import.
TEST_F(ImportPayeesTest, CheckShowsThePayeesAndTheRefusedRowsAndWritesNothing)
{
    const QString csv = WriteCsv(kSheet);
    const QByteArray before = PayerFileBytes();
    Import(csv, [&](TFrmImportPayees &window) {
        EXPECT_EQ(window.LblFile->text(), QStringLiteral("payees.csv: 5 rows in 8 columns"));
        EXPECT_EQ(window.CbFormType->currentText(), QStringLiteral("Form 1099-NEC"));
        EXPECT_EQ(targetsOf(window), QStringLiteral("PayeeName SSN_IDNum Address1 City State ZipCode F1099NEC1 -"));
        EXPECT_TRUE(window.RbUpdate->isChecked());
        EXPECT_FALSE(window.BtnImport->isEnabled()) << "nothing to import before Check";

        window.BtnCheck->click();
        EXPECT_EQ(window.LblSummary->text(),
                  QStringLiteral("2 payees to add, 1 to update, 2 rows refused (not imported). Press Import to write "
                                 "the others, or mend the refused rows first."));
        EXPECT_EQ(headersOf(*window.TblPreview),
                  (QStringList{QStringLiteral("Line"), QStringLiteral("Action"), QStringLiteral("Payee"),
                               QStringLiteral("TIN"), QStringLiteral("Address"), QStringLiteral("1099-NEC box 1")}));
        EXPECT_EQ(rowsOf(*window.TblPreview),
                  (QStringList{
                      QStringLiteral("2 | Add | Baker Supply | 36-1000001 | 1 Elm St, Peoria, IL 61602 | 1200.00"),
                      QStringLiteral("5 | Update | Acme Widgets | 36-1000009 | 9 Main St, Peoria, IL 61604 | 75.00"),
                      QStringLiteral("6 | Add | Echo Labs | 36-1000005 | 5 Lake Rd, Peoria, IL 61605 | 80.00"),
                  }));
        const QStringList refused = rowsOf(*window.TblRefused);
        EXPECT_EQ(refused.size(), 2);
        EXPECT_EQ(refused.value(0), QStringLiteral("3 | Corner Cafe | ") + kRefusedState);
        EXPECT_TRUE(refused.value(1).startsWith(QStringLiteral("4 | Delta Design | Payee's Federal ID number is not "
                                                               "valid")))
            << refused.value(1).toStdString();
        EXPECT_TRUE(window.BtnImport->isEnabled());

        // Adding every row as new: the payee with the same TIN is no longer updated.
        window.RbAddAll->click();
        EXPECT_FALSE(window.BtnImport->isEnabled()) << "a changed choice needs a new check";
        window.BtnCheck->click();
        EXPECT_TRUE(window.LblSummary->text().startsWith(QStringLiteral("3 payees to add, 0 to update, 2 rows")));
        EXPECT_EQ(PayerFileBytes(), before) << "Check writes nothing";
        window.BtnCancel->click();
        return window.result();
    });
    EXPECT_EQ(m_user.WindowsRun(), 1);
    EXPECT_TRUE(m_user.messages().isEmpty()) << m_user.messageTexts().join(u'\n').toStdString();
    m_data.ClosePayerFile();
    EXPECT_EQ(PayerFileBytes(), before) << "cancelled: nothing written";
    EXPECT_TRUE(m_settings.ImportMapping().isEmpty()) << "the mapping is kept only by an import";
}

// Import asks about a backup first: Yes backs up, then imports; No imports; Cancel, or a backup
// not made, imports nothing and leaves the window open.
struct BackupCase
{
    const char *what;
    int answer;
    bool backupMade;
    int backups;
    bool imported;
};

class ImportBackupTest : public ImportPayeesTest, public ::testing::WithParamInterface<BackupCase>
{};

TEST_P(ImportBackupTest, ImportFollowsTheAnswerToTheBackupQuestion)
{
    const BackupCase &c = GetParam();
    m_backupMade = c.backupMade;
    const QString csv = WriteCsv(kSheet);
    const QByteArray before = PayerFileBytes();
    Import(csv, [&](TFrmImportPayees &window) {
        window.BtnCheck->click();
        m_user.answerNextMessage(c.answer);
        window.BtnImport->click();
        EXPECT_EQ(window.isVisible(), !c.imported) << "the window closes after the import";
        return window.result();
    });
    EXPECT_EQ(m_backups, c.backups);
    ASSERT_GE(m_user.messages().size(), 1);
    EXPECT_TRUE(m_user.messages().front().text.startsWith(QStringLiteral("Back up the payer file first?")));
    m_data.ClosePayerFile();
    if (!c.imported) {
        EXPECT_EQ(m_user.messages().size(), 1);
        EXPECT_EQ(PayerFileBytes(), before) << "nothing written";
        return;
    }
    ASSERT_EQ(m_user.messages().size(), 2);
    EXPECT_EQ(m_user.messages().at(1).text,
              QStringLiteral("2 payees added, 1 updated; 2 rows refused (not imported)."));
    const std::vector<TPayeeRecord> payees = ReadPayees(m_file);
    ASSERT_EQ(payees.size(), 3u);
    // The payee with the same TIN keeps what the sheet has no column for.
    EXPECT_EQ(payees[0].text(F::PayeeName), QStringLiteral("Acme Widgets"));
    EXPECT_EQ(payees[0].text(F::Address1), QStringLiteral("9 Main St"));
    EXPECT_EQ(payees[0].amount(F::F1099NEC1), 75);
    EXPECT_EQ(payees[0].amount(F::F1099MISC1), 700);
    EXPECT_EQ(payees[1].text(F::PayeeName), QStringLiteral("Baker Supply"));
    EXPECT_EQ(payees[1].text(F::ZipCode), QStringLiteral("61602"));
    EXPECT_EQ(payees[1].amount(F::F1099NEC1), 1200);
    EXPECT_EQ(payees[2].text(F::PayeeName), QStringLiteral("Echo Labs"));
    EXPECT_EQ(payees[2].amount(F::F1099NEC1), 80);
}

// clang-format off
const BackupCase kBackupCases[] = {
    {"Yes, backed up",       MsgResult::Yes,    true,  1, true},
    {"Yes, backup cancelled", MsgResult::Yes,   false, 1, false},
    {"No",                   MsgResult::No,     true,  0, true},
    {"Cancel",               MsgResult::Cancel, true,  0, false},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Answers, ImportBackupTest, ::testing::ValuesIn(kBackupCases),
                         [](const auto &info) { return std::to_string(info.index); });

// The fields chosen for the columns are offered again for a file with the same headers; a header
// the last import did not have is guessed.
TEST_F(ImportPayeesTest, TheMappingOfTheLastImportIsOfferedAgain)
{
    Import(WriteCsv(kSheet), [&](TFrmImportPayees &window) {
        choose(window, 7, QStringLiteral("AcctNum1099NEC"));
        window.BtnCheck->click();
        m_user.answerNextMessage(MsgResult::No);
        window.BtnImport->click();
        return window.result();
    });
    ASSERT_EQ(m_user.messages().size(), 2) << m_user.messageTexts().join(u'\n').toStdString();
    EXPECT_EQ(ReadPayees(m_file).at(1).text(F::AcctNum1099NEC), QStringLiteral("first"));

    const QString next = WriteCsv("Zip Code,Notes,Recipient Name,EIN,City\r\n61602,x,Fox Inc,361000007,Peoria\r\n",
                                  QStringLiteral("next.csv"));
    Import(next, [&](TFrmImportPayees &window) {
        EXPECT_EQ(targetsOf(window), QStringLiteral("ZipCode AcctNum1099NEC PayeeName EIN City"));
        window.BtnCancel->click();
        return window.result();
    });
}

// A second copy of the program only browses the file: the command says so and asks for nothing.
TEST_F(ImportPayeesTest, ABrowseOnlySessionImportsNothing)
{
    TFrmDataModule first;
    first.OpenPayerFile(m_file);
    m_data.OpenPayerFile(m_file);
    ASSERT_TRUE(m_data.RSPayee.BrowseOnly());
    m_user.clear();
    const QByteArray before = PayerFileBytes();

    ShowImportPayees(m_data, m_settings, m_dir.path(), {}, nullptr);
    EXPECT_EQ(m_user.messageTexts(),
              QStringList{QStringLiteral("This payer file is open for browsing only: another copy of Kovrin 2022 has "
                                         "it open.\nClose it there before importing payees into it.")});
    EXPECT_TRUE(m_user.fileDialogs().isEmpty()) << "no file asked for";
    EXPECT_EQ(m_user.WindowsRun(), 0);
    first.ClosePayerFile();
    m_data.ClosePayerFile();
    EXPECT_EQ(PayerFileBytes(), before);
}

// A file that cannot be imported is refused with the reason, before any window.
TEST_F(ImportPayeesTest, AFileWithoutPayeesIsRefusedWithTheReason)
{
    struct Case
    {
        const char *what;
        QString path;
        QString message; // its start
    };
    const Case cases[] = {
        {"missing", Path(QStringLiteral("gone.csv")),
         QStringLiteral("The file\n") + Path(QStringLiteral("gone.csv")) + QStringLiteral("\ncannot be read (")},
        {"empty", WriteCsv("", QStringLiteral("empty.csv")), QStringLiteral("empty.csv holds no payees")},
        {"header only", WriteCsv("Name,TIN\r\n", QStringLiteral("header.csv")),
         QStringLiteral("header.csv holds no payees")},
        {"a workbook", WriteCsv(QByteArray("PK\x03\x04\x14\0\x06\0", 8), QStringLiteral("book.csv")),
         QStringLiteral("book.csv is not a CSV file")},
    };
    m_data.OpenPayerFile(m_file);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        m_user.clear();
        m_user.answerNextFile(c.path);
        ShowImportPayees(m_data, m_settings, m_dir.path(), {}, nullptr);
        ASSERT_EQ(m_user.messages().size(), 1);
        EXPECT_TRUE(m_user.messages().front().text.startsWith(c.message))
            << m_user.messages().front().text.toStdString();
        EXPECT_EQ(m_user.messages().front().flags, MsgFlags::Error);
        ASSERT_EQ(m_user.fileDialogs().size(), 1);
        EXPECT_EQ(m_user.fileDialogs().front().filter, QStringLiteral("*.csv *.txt"));
    }
    EXPECT_EQ(m_user.WindowsRun(), 0);
}

// Export writes the header of the columns chosen and one row a payee; a folder it cannot write to
// is told, and nothing is left behind.
TEST_F(ImportPayeesTest, ExportWritesTheHeaderAndOneRowAPayee)
{
    m_data.OpenPayerFile(m_file);
    m_data.CurrentFormType = FormType::Form1099MISC;
    const QString target = Path(QStringLiteral("out.csv"));
    const auto exportAs = [this](const QString &path) {
        m_user.clear();
        m_user.QueueWindow([](QDialog &dialog) {
            auto &window = dynamic_cast<TFrmExportPayees &>(dialog);
            EXPECT_TRUE(window.RbAllFields->isChecked());
            EXPECT_EQ(window.CbFormType->currentText(), QStringLiteral("Form 1099-MISC"));
            window.RbForm->click();
            window.BtnOk->click();
            return window.result();
        });
        m_user.answerNextFile(path);
        return ShowExportPayees(m_data, m_dir.path(), nullptr);
    };

    EXPECT_EQ(exportAs(target), 1);
    ASSERT_EQ(m_user.fileDialogs().size(), 1);
    EXPECT_EQ(m_user.fileDialogs().front().fileName, QStringLiteral("Acme.csv"));
    EXPECT_EQ(m_user.messageTexts(), QStringList{QStringLiteral("1 payee written to\n") + target});
    const QByteArray bytes = ReadWholeFile(target);
    EXPECT_TRUE(bytes.endsWith("\r\n"));
    EXPECT_EQ(bytes.count('\n'), 2) << "the header and one payee";
    const CsvTable written = ReadCsv(bytes);
    QStringList keys;
    for (const PayeeColumn *column : ExportColumns(FormType::Form1099MISC))
        keys << column->key;
    EXPECT_EQ(written.header, keys);
    ASSERT_EQ(written.rows.size(), 1u);
    const QStringList &row = written.rows.front().fields;
    EXPECT_EQ(row.value(keys.indexOf(QStringLiteral("PayeeName"))), QStringLiteral("Acme Widgets Inc"));
    EXPECT_EQ(row.value(keys.indexOf(QStringLiteral("SSN_IDNum"))), QStringLiteral("36-1000009"));
    EXPECT_EQ(row.value(keys.indexOf(QStringLiteral("F1099MISC1"))), QStringLiteral("700.00"));
    EXPECT_FALSE(keys.contains(QStringLiteral("F1099NEC1"))) << "no other form's boxes";

    const QString nowhere = Path(QStringLiteral("no such folder/out.csv"));
    EXPECT_EQ(exportAs(nowhere), std::nullopt);
    ASSERT_EQ(m_user.messages().size(), 1);
    EXPECT_TRUE(
        m_user.messages().front().text.startsWith(QStringLiteral("The CSV file cannot be written to\n") + nowhere));
    EXPECT_FALSE(QDir(Path(QStringLiteral("no such folder"))).exists()) << "nothing left behind";
}

// The two commands sit in the File menu and need an open payer file, as the other file commands do.
TEST_F(ImportPayeesTest, TheMenuCommandsNeedAnOpenPayerFile)
{
    AppFolders folders;
    folders.ProgramFolder = m_dir.filePath(QStringLiteral("program/"));
    TFrmMain main(m_data, m_settings, folders);
    for (const char *name : {"MnuImportPayees", "MnuExportPayees"}) {
        SCOPED_TRACE(name);
        QAction *command = main.command(QString::fromLatin1(name));
        ASSERT_NE(command, nullptr);
        main.EnableMenuItems(false);
        EXPECT_FALSE(command->isEnabled());
        main.EnableMenuItems(true);
        EXPECT_TRUE(command->isEnabled());
    }
    EXPECT_EQ(main.command(QStringLiteral("MnuImportPayees"))->text(), QStringLiteral("&Import Payees..."));
}

} // namespace
