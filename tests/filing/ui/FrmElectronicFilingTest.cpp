// The electronic filing window and the transmitter window, driven as a user drives them: the
// faults Check lists and the screens a double-click opens, other payer files and their passwords,
// and the FIRE file Save File writes, read back record by record.
#include "filing/ui/FrmElectronicFiling.h"
#include "controls/ui/FilterEdit.h"
#include "controls/ui/StateEdit.h"
#include "filing/FireReader.h"
#include "filing/ui/FrmTransmitter.h"
#include "payers/PasswordCipher.h"
#include "storage/FrmDataModule.h"
#include "storage/Settings.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>

using namespace kovrin;
using namespace kovrin::test;

namespace {

using F = PayeeField;

constexpr int kRecordLength = 750;
// The B record's first payee name line and the T record's test file indicator, 1-based, as the
// record layouts place them.
constexpr int kPayeeNameStart = 288;
constexpr int kPayeeNameLength = 40;
constexpr int kTestFileIndicator = 28;

const FireTransmitter kTransmitter{QStringLiteral("AB12C"),         QStringLiteral("36-1111111"),
                                   QStringLiteral("Ledger & Sons"), QStringLiteral("10 Main St"),
                                   QStringLiteral("Springfield"),   QStringLiteral("IL"),
                                   QStringLiteral("62701"),         QStringLiteral("Jane Roe"),
                                   QStringLiteral("217-555-0100"),  QStringLiteral("jane@ledger.example")};

// A payee FIRE takes, with `amount` in `box`.
TPayeeRecord payee(const QString &name, PayeeField box, double amount,
                   const QString &tin = QStringLiteral("401-23-4567"))
{
    TPayeeRecord record = Business(name);
    record.setText(F::SSN_IDNum, tin);
    record.setText(F::Address1, QStringLiteral("1 Elm St"));
    record.setText(F::City, QStringLiteral("Peoria"));
    record.setText(F::State, QStringLiteral("IL"));
    record.setText(F::ZipCode, QStringLiteral("61602"));
    record.setAmount(box, amount);
    return record;
}

// The rows of the fault list: payer file, payee, form, box.
QStringList faultRows(const TFrmElectronicFiling &window)
{
    QStringList rows;
    for (int i = 0; i < window.LstProblems->topLevelItemCount(); ++i) {
        const QTreeWidgetItem *item = window.LstProblems->topLevelItem(i);
        EXPECT_FALSE(item->text(4).isEmpty()) << "a fault without its message";
        rows << QStringList{item->text(0), item->text(1), item->text(2), item->text(3)}.join(u" | ");
    }
    return rows;
}

// The records of a FIRE file as its reader reads them; each must be 750 bytes long.
std::vector<QByteArray> recordsOf(const QString &path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    std::vector<QByteArray> records;
    FireReader reader(file);
    while (const auto item = reader.Next()) {
        EXPECT_EQ(item->length, kRecordLength) << "record " << item->number;
        records.push_back(item->record.Bytes());
    }
    return records;
}

// The payees' names of the B records, in file order.
QStringList payeesOf(const std::vector<QByteArray> &records)
{
    QStringList names;
    for (const QByteArray &record : records) {
        if (record.startsWith('B'))
            names << QString::fromLatin1(record.mid(kPayeeNameStart - 1, kPayeeNameLength)).trimmed();
    }
    return names;
}

// A double-click on a row of the fault list, as the mouse gives it: a click, then the double-click
// event (QTest's double-click is that event alone).
void doubleClick(QTreeWidget &list, int row)
{
    QTreeWidgetItem *item = list.topLevelItem(row);
    ASSERT_NE(item, nullptr);
    QCoreApplication::processEvents(); // the rows are laid out
    const QRect place = list.visualItemRect(item);
    ASSERT_TRUE(place.isValid());
    QTest::mouseClick(list.viewport(), Qt::LeftButton, {}, place.center());
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, place.center());
}

class ElectronicFilingTest : public ::testing::Test
{
protected:
    ElectronicFilingTest()
    {
        m_settings.store().clear();
        m_settings.SetTransmitter(kTransmitter);
    }
    ~ElectronicFilingTest() override { m_data.ClosePayerFile(); }

    QString Path(const QString &name) const { return m_dir.filePath(name); }

    // A payer file pair whose payer FIRE takes.
    QString WritePayerFile(const QString &name, const std::vector<TPayeeRecord> &payees, const QString &password = {})
    {
        TPayerRecord payer;
        payer.setText(PayerField::PayerName, name + QStringLiteral(" Widgets"));
        payer.setText(PayerField::EmpIDNum, QStringLiteral("36-1234567"));
        payer.setText(PayerField::Address1, QStringLiteral("500 Oak Ave"));
        payer.setText(PayerField::City, QStringLiteral("Springfield"));
        payer.setText(PayerField::State, QStringLiteral("IL"));
        payer.setText(PayerField::ZipCode, QStringLiteral("62704"));
        payer.setText(PayerField::PhoneNum, QStringLiteral("217-555-0199"));
        if (!password.isEmpty())
            payer.setText(PayerField::Password, EncodePassword(password));
        WritePayer(Path(name + QStringLiteral(".PR22")), payer);
        WritePayees(Path(name + QStringLiteral(".PE22")), payees);
        return Path(name + QStringLiteral(".PE22"));
    }

    // Opens `file` as the program's open payer file, with the 1099-NEC screen last used, and the
    // filing window over it.
    TFrmElectronicFiling &OpenWindow(const QString &file)
    {
        m_data.OpenPayerFile(file);
        EXPECT_TRUE(m_data.PayerFileOpen);
        m_data.CurrentFormType = FormType::Form1099NEC;
        // Each window opened notes its name and the payee current then, and mends as told.
        const auto opened = [this](const QString &window) {
            m_screensOpened.push_back({window, m_data.WorkPayee.text(F::PayeeName).trimmed()});
            if (m_mendOnScreen)
                m_mendOnScreen(m_data.WorkPayee);
            m_data.PostPayee();
        };
        FilingScreens screens{[opened](FormType form, QWidget *) { opened(FormName(form)); }, [](QWidget *) {},
                              [opened](QWidget *) { opened(QStringLiteral("Payee")); }};
        m_window = std::make_unique<TFrmElectronicFiling>(m_data, m_settings, Path(QStringLiteral("Data")),
                                                          std::move(screens));
        m_window->show();
        return *m_window;
    }

    QCheckBox *FormBox(FormType form) const { return m_window->CbForms[std::size_t(form)]; }

    // Changes the payee of record `record` (1-based) as a payee screen would, and posts it.
    void MendPayee(int record, const std::function<void(TPayeeRecord &)> &change)
    {
        m_data.RSPayee.SetCurrentRecord(record);
        m_data.RSPayee.GetRec();
        change(m_data.WorkPayee);
        m_data.PostPayee();
    }

    QTemporaryDir m_dir;
    ScriptedUser m_user;
    Settings m_settings;
    TFrmDataModule m_data;
    std::unique_ptr<TFrmElectronicFiling> m_window;
    // The windows the filing window opened (a form screen by its form's name, or "Payee") and the
    // payee current then.
    std::vector<std::pair<QString, QString>> m_screensOpened;
    std::function<void(TPayeeRecord &)> m_mendOnScreen;
};

// Check names each payee at fault with its form and box and offers no file; mended through the
// records, Check finds nothing and Save File writes 750-byte records with a B record a payee.
TEST_F(ElectronicFilingTest, CheckListsTheFaultsAndSaveWritesTheFileOnceTheyAreMended)
{
    TPayeeRecord noTin = payee(QStringLiteral("Baker Supply"), F::F1099NEC1, 1200, QString());
    TPayeeRecord badName = payee(QStringLiteral("O'Hara Consulting"), F::F1099MISC1, 500);
    TPayeeRecord clean = payee(QStringLiteral("Clean Co"), F::F1099NEC1, 300);
    for (auto [record, number] : {std::pair{&noTin, 1}, {&badName, 2}, {&clean, 3}})
        record->setInteger(F::RecNum, number);
    TFrmElectronicFiling &window = OpenWindow(WritePayerFile(QStringLiteral("Acme"), {noTin, badName, clean}));

    for (int i = 0; i < kFormTypeCount; ++i)
        EXPECT_EQ(window.CbForms[std::size_t(i)]->isChecked(), FormType(i) == FormType::Form1099NEC)
            << "only the form last used starts ticked";
    EXPECT_FALSE(window.BtnSave->isEnabled()) << "Save File before any check";
    FormBox(FormType::Form1099MISC)->click();
    window.BtnCheck->click();
    EXPECT_EQ(faultRows(window),
              (QStringList{QStringLiteral("Acme.PE22 | Baker Supply | 1099-NEC | TIN"),
                           QStringLiteral("Acme.PE22 | O'Hara Consulting | 1099-MISC | Name")}));
    EXPECT_TRUE(window.LblStatus->text().contains(QStringLiteral("2 faults")));
    EXPECT_FALSE(window.BtnSave->isEnabled());

    MendPayee(1, [](TPayeeRecord &p) { p.setText(F::SSN_IDNum, QStringLiteral("401-23-4568")); });
    MendPayee(2, [](TPayeeRecord &p) { p.setText(F::PayeeName, QStringLiteral("OHara Consulting")); });
    window.BtnCheck->click();
    EXPECT_EQ(faultRows(window), QStringList{});
    ASSERT_TRUE(window.BtnSave->isEnabled());

    const QString target = Path(QStringLiteral("Acme-FIRE.txt"));
    m_user.clear();
    m_user.answerNextFile(target);
    window.BtnSave->click();
    ASSERT_EQ(m_user.fileDialogs().size(), 1);
    EXPECT_EQ(m_user.fileDialogs().front().folder, Path(QStringLiteral("Data")));
    EXPECT_EQ(m_user.fileDialogs().front().fileName, QStringLiteral("Acme-FIRE.txt"));

    const QByteArray bytes = ReadWholeFile(target);
    const std::vector<QByteArray> records = recordsOf(target);
    EXPECT_EQ(bytes.size(), qsizetype(records.size()) * kRecordLength);
    // Forms in form order (the 1099-MISC, then the 1099-NEC), payees in name order.
    EXPECT_EQ(
        payeesOf(records),
        (QStringList{QStringLiteral("OHARA CONSULTING"), QStringLiteral("BAKER SUPPLY"), QStringLiteral("CLEAN CO")}));
    EXPECT_TRUE(CheckFireFile(target).Passed());
    ASSERT_EQ(m_user.messages().size(), 1);
    const QString told = m_user.messages().front().text;
    for (const QString &part : {target, QStringLiteral("3 returns under 2 payer records"),
                                QStringLiteral("https://fire.irs.gov"), QStringLiteral("5 business days")})
        EXPECT_TRUE(told.contains(part)) << part.toStdString() << " not in: " << told.toStdString();
}

struct SaveCase
{
    const char *what;
    bool testFile;
    const char *target; // relative to the test's folder
    QByteArray before;  // written to the target first; empty: none
    bool written;
    const char *told; // part of the last message shown
};

class SaveFileTest : public ElectronicFilingTest, public ::testing::WithParamInterface<SaveCase>
{};

// Save File writes the file whole, or says why not and leaves the folder as it was.
TEST_P(SaveFileTest, WritesTheFileOrSaysWhyNot)
{
    const SaveCase &c = GetParam();
    TFrmElectronicFiling &window =
        OpenWindow(WritePayerFile(QStringLiteral("Acme"), {payee(QStringLiteral("Clean Co"), F::F1099NEC1, 300)}));
    window.CbTestFile->setChecked(c.testFile);
    window.BtnCheck->click();
    ASSERT_TRUE(window.BtnSave->isEnabled()) << faultRows(window).join(u'\n').toStdString();
    const QString target = Path(QString::fromLatin1(c.target));
    if (!c.before.isEmpty()) {
        WriteWholeFile(target, c.before);
        m_user.answerNextMessage(MsgResult::Ok); // replace it
    }
    const QStringList filesBefore = QDir(m_dir.path()).entryList(QDir::Files);
    const QByteArray bytesBefore = QFile::exists(target) ? ReadWholeFile(target) : QByteArray();

    m_user.answerNextFile(target);
    window.BtnSave->click();
    ASSERT_FALSE(m_user.messages().isEmpty());
    EXPECT_TRUE(m_user.messages().back().text.contains(QString::fromLatin1(c.told)))
        << m_user.messages().back().text.toStdString();
    if (!c.written) {
        EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), filesBefore) << "a half-written file was left behind";
        EXPECT_EQ(QFile::exists(target) ? ReadWholeFile(target) : QByteArray(), bytesBefore);
        return;
    }
    const std::vector<QByteArray> records = recordsOf(target);
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records.front().at(kTestFileIndicator - 1), c.testFile ? 'T' : ' ');
    EXPECT_EQ(payeesOf(records), QStringList{QStringLiteral("CLEAN CO")});
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, SaveFileTest, ::testing::Values(
    SaveCase{"Filing", false, "IRSTAX", {}, true, "https://fire.irs.gov"},
    SaveCase{"TestFile", true, "IRSTAX", {}, true, "https://fire.test.irs.gov"},
    SaveCase{"OverAnOlderFile", false, "old.txt", "old", true, "https://fire.irs.gov"},
    SaveCase{"FolderThatCannotBeWritten", false, "Acme.PR22/IRSTAX.txt", {}, false, "cannot be written"},
    SaveCase{"OverAPayerFile", false, "Acme.PE22", {}, false, "name of a payer file"}),
    [](const auto &info) { return std::string(info.param.what); });
// clang-format on

// "Corrected returns only" writes a correction file: the returns marked CORRECTED, each marked as
// a correction, and the user is told to upload it as one.
TEST_F(ElectronicFilingTest, CorrectedReturnsOnlyMakesACorrectionFile)
{
    TPayeeRecord corrected = payee(QStringLiteral("Fixed Co"), F::F1099NEC1, 450);
    corrected.setFlag(F::Corrected1099NEC, true);
    TFrmElectronicFiling &window = OpenWindow(
        WritePayerFile(QStringLiteral("Acme"), {payee(QStringLiteral("Clean Co"), F::F1099NEC1, 300), corrected}));
    window.CbCorrections->setChecked(true);
    window.BtnCheck->click();
    ASSERT_TRUE(window.BtnSave->isEnabled()) << faultRows(window).join(u'\n').toStdString();
    const QString target = Path(QStringLiteral("IRSTAX"));
    m_user.answerNextFile(target);
    window.BtnSave->click();
    ASSERT_FALSE(m_user.messages().isEmpty());
    EXPECT_TRUE(m_user.messages().back().text.contains(QStringLiteral("as a correction file")));
    const std::vector<QByteArray> records = recordsOf(target);
    EXPECT_EQ(payeesOf(records), QStringList{QStringLiteral("FIXED CO")});
    for (const QByteArray &record : records) {
        if (record.startsWith('B'))
            EXPECT_EQ(record.at(5), 'G');
    }
}

struct AddCase
{
    const char *what;
    const char *file;                  // the file chosen: "Acme" (the open one) or "Other"
    const char *password;              // of Other.PE22; empty for none
    std::optional<const char *> typed; // typed at the prompt; nothing: cancelled
    bool added;
    const char *told; // the message shown; empty for none
};

class AddFileTest : public ElectronicFilingTest, public ::testing::WithParamInterface<AddCase>
{};

// Add takes another payer file once, asking for its password as File, Open does; the open file is
// always in already.
TEST_P(AddFileTest, AddsAnotherPayerFileOnlyWithItsPassword)
{
    const AddCase &c = GetParam();
    const QString other =
        WritePayerFile(QStringLiteral("Other"), {payee(QStringLiteral("Zed Tools"), F::F1099NEC1, 90)},
                       QString::fromLatin1(c.password));
    const QString open = WritePayerFile(QStringLiteral("Acme"), {payee(QStringLiteral("Clean Co"), F::F1099NEC1, 300)});
    TFrmElectronicFiling &window = OpenWindow(open);
    if (*c.password)
        m_user.answerNextPassword(c.typed ? std::optional(QString::fromLatin1(*c.typed)) : std::nullopt);
    m_user.answerNextFile(QString::fromLatin1(c.file) == u"Acme" ? open : other);
    window.BtnAdd->click();

    EXPECT_EQ(window.OtherFiles(), c.added ? QStringList{other} : QStringList{});
    EXPECT_EQ(window.LstFiles->count(), c.added ? 2 : 1);
    EXPECT_EQ(m_user.passwordPrompts(), *c.password ? 1 : 0);
    if (*c.told)
        EXPECT_TRUE(m_user.messageTexts().join(u'\n').contains(QString::fromLatin1(c.told))) << c.told;
    else
        EXPECT_EQ(m_user.messageTexts(), QStringList{});

    if (c.added) {
        m_user.answerNextFile(other);
        window.BtnAdd->click();
        EXPECT_EQ(window.OtherFiles(), QStringList{other}) << "added twice";
        EXPECT_EQ(m_user.passwordPrompts(), *c.password ? 1 : 0);
    }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Cases, AddFileTest, ::testing::Values(
    AddCase{"Unprotected", "Other", "", std::nullopt, true, ""},
    AddCase{"RightPassword", "Other", "Secret7", "Secret7", true, ""},
    AddCase{"WrongPassword", "Other", "Secret7", "secret7", false, "Incorrect Password"},
    AddCase{"PasswordCancelled", "Other", "Secret7", std::nullopt, false, ""},
    AddCase{"TheOpenFile", "Acme", "", std::nullopt, false, "is the open payer file"}),
    [](const auto &info) { return std::string(info.param.what); });
// clang-format on

// An added payer file's payees are checked with the open file's, its faults named by its file,
// and written after the open file's under their own payer.
TEST_F(ElectronicFilingTest, AnAddedPayerFileIsCheckedAndWrittenWithTheOpenOne)
{
    const QString other = WritePayerFile(
        QStringLiteral("Other"), {payee(QStringLiteral("Zed Tools"), F::F1099NEC1, 90, QStringLiteral("000-00-0000"))});
    TFrmElectronicFiling &window =
        OpenWindow(WritePayerFile(QStringLiteral("Acme"), {payee(QStringLiteral("Clean Co"), F::F1099NEC1, 300)}));
    m_user.answerNextFile(other);
    window.BtnAdd->click();
    window.BtnCheck->click();
    EXPECT_EQ(faultRows(window), QStringList{QStringLiteral("Other.PE22 | Zed Tools | 1099-NEC | TIN")});

    // A double-click on it opens nothing: the fault is mended in its own file.
    m_user.clear();
    doubleClick(*window.LstProblems, 0);
    EXPECT_TRUE(m_screensOpened.empty());
    EXPECT_EQ(m_user.messages().size(), 1);

    WritePayees(other, {payee(QStringLiteral("Zed Tools"), F::F1099NEC1, 90)});
    window.BtnCheck->click();
    ASSERT_EQ(faultRows(window), QStringList{});
    const QString target = Path(QStringLiteral("IRSTAX"));
    m_user.answerNextFile(target);
    window.BtnSave->click();
    const std::vector<QByteArray> records = recordsOf(target);
    EXPECT_EQ(payeesOf(records), (QStringList{QStringLiteral("CLEAN CO"), QStringLiteral("ZED TOOLS")}));
    EXPECT_EQ(CheckFireFile(target).payers, 2);

    // Removed, it is left out again.
    window.LstFiles->setCurrentRow(1);
    window.BtnRemove->click();
    EXPECT_EQ(window.OtherFiles(), QStringList{});
    EXPECT_FALSE(window.BtnSave->isEnabled()) << "the check no longer holds after a change";
}

// A double-click on a payee's fault makes that payee current and opens the window where it is
// mended, the filing window staying open: the payee window for a TIN, the form screen for a box.
// When that window closes the check runs again.
TEST_F(ElectronicFilingTest, DoubleClickOnAPayeeFaultOpensItsWindowAndChecksAgain)
{
    TPayeeRecord dale = payee(QStringLiteral("Dale Co"), F::F1099NEC1, 40);
    dale.setAmount(F::F1099NEC4, -5);
    TFrmElectronicFiling &window =
        OpenWindow(WritePayerFile(QStringLiteral("Acme"),
                                  {payee(QStringLiteral("Able Co"), F::F1099NEC1, 10, QString()),
                                   payee(QStringLiteral("Best Co"), F::F1099NEC1, 20, QStringLiteral("12-34")),
                                   payee(QStringLiteral("Cole Co"), F::F1099NEC1, 30), dale}));
    window.BtnCheck->click();
    ASSERT_EQ(faultRows(window),
              (QStringList{QStringLiteral("Acme.PE22 | Able Co | 1099-NEC | TIN"),
                           QStringLiteral("Acme.PE22 | Best Co | 1099-NEC | TIN"),
                           QStringLiteral("Acme.PE22 | Dale Co | 1099-NEC | Box 4")}));

    m_mendOnScreen = [](TPayeeRecord &p) { p.setText(F::SSN_IDNum, QStringLiteral("401-23-4569")); };
    doubleClick(*window.LstProblems, 1);
    m_mendOnScreen = [](TPayeeRecord &p) { p.setAmount(F::F1099NEC4, 5); };
    doubleClick(*window.LstProblems, 1);
    EXPECT_EQ(m_screensOpened,
              (std::vector<std::pair<QString, QString>>{{QStringLiteral("Payee"), QStringLiteral("Best Co")},
                                                        {QStringLiteral("1099-NEC"), QStringLiteral("Dale Co")}}));
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(faultRows(window), QStringList{QStringLiteral("Acme.PE22 | Able Co | 1099-NEC | TIN")});
}

// While no transmitter is kept, Check names that alone and the transmitter window starts from the
// payer; it keeps what is typed on Ok only, and the filing window then names the transmitter
// without its TCC.
TEST_F(ElectronicFilingTest, TransmitterIsKeptOnOkOnly)
{
    m_settings.SetTransmitter({});
    TFrmElectronicFiling &window =
        OpenWindow(WritePayerFile(QStringLiteral("Acme"), {payee(QStringLiteral("Clean Co"), F::F1099NEC1, 300)}));
    window.BtnCheck->click();
    EXPECT_EQ(faultRows(window), QStringList{QStringLiteral("(transmitter) |  |  | Transmitter")});

    const auto fill = [](QDialog &dialog, bool ok) {
        auto &form = dynamic_cast<TFrmTransmitter &>(dialog);
        EXPECT_TRUE(form.LblFromPayer->isVisible());
        EXPECT_EQ(form.TransmitterName->text(), QStringLiteral("Acme Widgets"));
        EXPECT_EQ(form.Tin->text(), QStringLiteral("36-1234567"));
        form.Tcc->setFocus();
        QTest::keyClicks(form.Tcc, QStringLiteral("ab-12c9"));
        QTest::keyClicks(form.ContactName, QStringLiteral("Pat Lee"));
        QTest::keyClicks(form.ContactEmail, QStringLiteral("pat@acme.example"));
        (ok ? form.BtnOk : form.BtnCancel)->click();
        return form.result();
    };
    m_user.QueueWindow([&](QDialog &dialog) { return fill(dialog, false); });
    window.BtnTransmitter->click();
    EXPECT_EQ(m_settings.Transmitter(), FireTransmitter{});

    // This time through its fault.
    m_user.QueueWindow([&](QDialog &dialog) { return fill(dialog, true); });
    doubleClick(*window.LstProblems, 0);
    const FireTransmitter kept = m_settings.Transmitter();
    EXPECT_EQ(kept.tcc, QStringLiteral("AB12C")) << "letters and digits only, in upper case, five at most";
    EXPECT_EQ(kept.name, QStringLiteral("Acme Widgets"));
    EXPECT_EQ(kept.address, QStringLiteral("500 Oak Ave"));
    EXPECT_EQ(kept.state, QStringLiteral("IL"));
    EXPECT_EQ(kept.contactName, QStringLiteral("Pat Lee"));
    EXPECT_EQ(kept.contactEmail, QStringLiteral("pat@acme.example"));
    EXPECT_EQ(window.LblTransmitter->text(), QStringLiteral("Transmitter: Acme Widgets, contact Pat Lee"));
    EXPECT_EQ(faultRows(window), QStringList{}) << "the check runs again with the transmitter kept";
}

} // namespace
