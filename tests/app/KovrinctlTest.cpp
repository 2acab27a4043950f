// kovrinctl run as a separate program on files the data module wrote.
#include "payers/PasswordCipher.h"
#include "printing/ReportRecording.h"
#include "storage/FrmDataModule.h"
#include "support/RecordFiles.h"
#include "support/ScriptedUser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <map>

#include <sys/stat.h>
#include <utility>

using namespace kovrin;
using namespace kovrin::test;

namespace {

struct CtlRun
{
    int exitCode;
    QString out;
    QString err;
};

CtlRun kovrinctl(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(KOVRINCTL), arguments);
    // EXPECT rather than ASSERT, because the gtest ASSERT macros only work in functions that
    // return void. A run that outlives the 30 seconds is marked as failed, but the exit code and
    // output the process object holds are still returned, so the caller's own checks go on.
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

// Each test gets a fresh temporary folder holding the protected pair that SetUp writes. kovrinctl
// then runs on that pair as a child process, so the tests see only its exit code and its two
// output streams.
class KovrinctlTest : public ::testing::Test
{
protected:
    // A protected pair written through the data module: a payer and three payees.
    void SetUp() override
    {
        TFrmDataModule data;
        data.OpenPayerFile(m_file);
        data.WorkPayer.setText(PayerField::PayerName, QStringLiteral("Acme Stores"));
        data.WorkPayer.setText(PayerField::Password, EncodePassword(QStringLiteral("Secret7")));
        data.PostPayer();
        // fill takes the payee by value and sets 1099-NEC boxes 1 and 4 on its copy. It then posts
        // that copy as the module's work payee, which is the current record of RSPayee.
        const auto fill = [&data](TPayeeRecord payee, double box1, double box4) {
            payee.setAmount(PayeeField::F1099NEC1, box1);
            payee.setAmount(PayeeField::F1099NEC4, box4);
            data.WorkPayee = payee;
            data.PostPayee();
        };
        // The file order and amounts are Baker (100.25, 10), Adams (0, 5) and Carter (50, 0). The
        // list, totals, print, copies and labels tests all depend on these values. The quotes in
        // Baker's name are there to check JSON escaping and the rewriting of file names in copies.
        fill(Business(QStringLiteral("Baker \"Bread\" Co")), 100.25, 10);
        // NewRec is called only before the second and third payees. As fireReadyFile notes, a new
        // file already holds one empty payee, and the first fill takes it. A NewRec before the
        // first fill would leave a blank payee in the file.
        data.RSPayee.NewRec();
        fill(Individual(QStringLiteral("Adams"), QStringLiteral("John")), 0, 5);
        data.RSPayee.NewRec();
        fill(Individual(QStringLiteral("Carter"), QStringLiteral("Ann")), 50, 0);
        data.ClosePayerFile();
    }

    // m_dir is declared before m_file because members are built in declaration order, and m_file's
    // initializer calls m_dir.filePath.
    QTemporaryDir m_dir;
    ScriptedUser m_user;
    // The path names the PE22 file that holds the payees. The payer record sits in the PR22 file
    // of the same base name, which is where ListsFaultsAndWritesNothing reads and rewrites it.
    QString m_file = m_dir.filePath(QStringLiteral("Acme.PE22"));
};

TEST_F(KovrinctlTest, DumpShowsWhatWasWrittenWithoutThePassword)
{
    // dump prints the whole pair as one JSON object on standard output, with a payer object and a
    // payees array.
    const CtlRun run = kovrinctl({QStringLiteral("dump"), m_file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QJsonObject root = QJsonDocument::fromJson(run.out.toUtf8()).object();
    const QJsonObject payer = root[u"payer"].toObject();
    EXPECT_EQ(payer[u"PayerName"].toString(), QStringLiteral("Acme Stores"));
    // The password shows only as eight asterisks. The encoded form that SetUp stored must not
    // appear anywhere in the output.
    EXPECT_EQ(payer[u"Password"].toString(), QStringLiteral("********"));
    EXPECT_FALSE(run.out.contains(EncodePassword(QStringLiteral("Secret7"))));
    // ShowPayerOnOpen was never set in SetUp, so this checks that an untouched flag comes out as
    // the JSON boolean false.
    EXPECT_EQ(payer[u"ShowPayerOnOpen"], QJsonValue(false));

    const QJsonArray payees = root[u"payees"].toArray();
    ASSERT_EQ(payees.size(), 3);
    const QJsonObject first = payees[0].toObject();
    EXPECT_EQ(first[u"PayeeName"].toString(), QStringLiteral("Baker \"Bread\" Co"));
    // Amounts come out as JSON numbers, not formatted text. RecNum counts from 0 here, while list
    // numbers the payees from 1. Reserved423 is left out of the dump.
    EXPECT_EQ(first[u"F1099NEC1"], QJsonValue(100.25));
    EXPECT_EQ(first[u"Individual"], QJsonValue(false));
    EXPECT_EQ(first[u"RecNum"], QJsonValue(0));
    EXPECT_FALSE(first.contains(u"Reserved423"));
    // Individual() payees dump with true and Business() payees with false.
    EXPECT_EQ(payees[1].toObject()[u"Individual"], QJsonValue(true));
    EXPECT_EQ(payees[2].toObject()[u"LastName"].toString(), QStringLiteral("Carter"));
}

TEST_F(KovrinctlTest, ListAndTotals)
{
    const CtlRun list = kovrinctl({QStringLiteral("list"), m_file});
    // Each list line is the record number, a tab, then the name: one field for a business, last
    // then first for an individual. Lines are sorted by name, so Adams (record 2) comes before
    // Baker (1) and Carter (3). Quotes pass through unescaped.
    EXPECT_EQ(list.out, QStringLiteral("2\tAdams\tJohn\n1\tBaker \"Bread\" Co\n3\tCarter\tAnn\n"));

    const CtlRun totals =
        kovrinctl({QStringLiteral("totals"), m_file, QStringLiteral("--form"), QStringLiteral("1099-NEC")});
    // Box 1 totals 100.25 + 0 + 50 = 150.25 and box 4 totals 10 + 5 + 0 = 15.00. Adams, with 0 in
    // box 1, is the one payee not counted among the 2 forms, yet his 5 is still added to the
    // withheld total.
    EXPECT_EQ(totals.out, QStringLiteral("FormCount 2\nFormTotalAmount 150.25\nFormTotalWithheld 15.00\n"));
}

TEST_F(KovrinctlTest, MissingDamagedOrMisusedGivesOneLineAndAnErrorCode)
{
    // A file that does not exist gives exit 1, exactly one line on standard error and nothing on
    // standard output.
    const CtlRun missing = kovrinctl({QStringLiteral("dump"), m_dir.filePath(QStringLiteral("None.PE22"))});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_EQ(missing.err.count(u'\n'), 1) << missing.err.toStdString();
    EXPECT_TRUE(missing.out.isEmpty());

    // Cutting the pair's payee file to its first 2000 bytes damages it. list must then report that
    // in one line, starting with the program's name and containing the word "damaged".
    WriteWholeFile(m_file, ReadWholeFile(m_file).left(2000));
    const CtlRun damaged = kovrinctl({QStringLiteral("list"), m_file});
    EXPECT_EQ(damaged.exitCode, 1);
    EXPECT_TRUE(damaged.err.startsWith(QStringLiteral("kovrinctl: "))) << damaged.err.toStdString();
    EXPECT_TRUE(damaged.err.contains(QStringLiteral("damaged")));
    EXPECT_EQ(damaged.err.count(u'\n'), 1);

    // A form that totals does not take is misuse, so it gives exit 2, the same code the print
    // cases use. Exit 1 is kept for files that are missing or bad.
    EXPECT_EQ(kovrinctl({QStringLiteral("totals"), m_file, QStringLiteral("--form"), QStringLiteral("W-2")}).exitCode,
              2);
}

// What is not a payer file ends at once with one line and exit code 1, whatever its size: a
// device that never ends, a pipe that never begins, a file far larger than any payer file.
TEST(KovrinctlBounds, RefusesWhatIsNoPayerFileAtOnce)
{
    QTemporaryDir dir;
    const QString fifo = dir.filePath(QStringLiteral("Pipe.PE22"));
    // The named pipe has no writer. Opening it to read would block forever, so any read that waits
    // on it would show up as a 30-second timeout rather than a clean exit 1.
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString huge = dir.filePath(QStringLiteral("Huge.PE22"));
    // Huge gets a payer file beside it, so a missing partner cannot be the reason it is refused.
    WritePayer(dir.filePath(QStringLiteral("Huge.PR22")), TPayerRecord());
    {
        QFile file(huge);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        // Worked number: qint64(3) << 30 is 3,221,225,472 bytes. The cast keeps the shift from
        // overflowing an int.
        ASSERT_TRUE(file.resize(qint64(3) << 30)); // sparse: 3 GiB that take no room
    }
    // Three inputs times two commands give six runs. Each must end with exit 1, one error line and
    // an empty standard output: the endless /dev/zero, the pipe and the 3 GiB file.
    for (const QString &file : {QStringLiteral("/dev/zero"), fifo, huge}) {
        for (const char *command : {"dump", "list"}) {
            const CtlRun run = kovrinctl({QString::fromLatin1(command), file});
            EXPECT_EQ(run.exitCode, 1) << command << ' ' << file.toStdString();
            EXPECT_EQ(run.err.count(u'\n'), 1) << run.err.toStdString();
            EXPECT_TRUE(run.out.isEmpty());
        }
    }
}

// Names are shown, not obeyed: a line end or a terminal escape in a name stays on its line. A
// pair copied from Windows with lower-case extensions is found; amounts no box holds are named.
TEST(KovrinctlBounds, ListsNamesAsTextFindsLowerCasePairsAndRefusesImpossibleAmounts)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("acme.pe22"));
    WritePayer(dir.filePath(QStringLiteral("acme.pr22")), TPayerRecord());
    // The name holds a line feed and an escape sequence. list must print them as backslash text so
    // that each payee keeps to one output line.
    TPayeeRecord forged = Business(QStringLiteral("Evil\nCo\x1b[31m"));
    // Both payees hold 1e308 in box 1. Their sum, 2e308, is above the largest double (about
    // 1.8e308) and would become infinity, so totals must refuse instead of printing inf.
    forged.setAmount(PayeeField::F1099NEC1, 1e308);
    TPayeeRecord second = Business(QStringLiteral("Plain Co"));
    second.setAmount(PayeeField::F1099NEC1, 1e308);
    WritePayees(file, {forged, second});

    const CtlRun list = kovrinctl({QStringLiteral("list"), file});
    EXPECT_EQ(list.exitCode, 0) << list.err.toStdString();
    // list does not add amounts, so it succeeds even on this file. The names also sort in file
    // order, so records 1 and 2 come out in that order.
    EXPECT_EQ(list.out, QStringLiteral("1\tEvil\\nCo\\x1b[31m\n2\tPlain Co\n"));

    const CtlRun totals =
        kovrinctl({QStringLiteral("totals"), file, QStringLiteral("--form"), QStringLiteral("1099-NEC")});
    EXPECT_EQ(totals.exitCode, 1);
    // The error names only the first offending payee, by its record number and its escaped name,
    // even though the second payee holds the same amount.
    EXPECT_EQ(totals.err,
              QStringLiteral("kovrinctl: payee 1 (Evil\\nCo\\x1b[31m) holds an amount larger than any form "
                             "takes; the file is damaged\n"));
    EXPECT_FALSE(totals.out.contains(QStringLiteral("inf")));
}

// A pair that FIRE takes: a payer with its address and EIN, a 1099-NEC and a 1099-MISC payee, and
// one payee with no amount.
QString fireReadyFile(const QTemporaryDir &dir)
{
    // The payer gets every field that efile checks here. Clearing Address1 alone is enough to make
    // efile refuse, as ListsFaultsAndWritesNothing shows.
    const QString file = dir.filePath(QStringLiteral("Fire.PE22"));
    TFrmDataModule data;
    data.OpenPayerFile(file);
    TPayerRecord &payer = data.WorkPayer;
    payer.setText(PayerField::PayerName, QStringLiteral("Acme Stores"));
    payer.setText(PayerField::Address1, QStringLiteral("100 Main St"));
    payer.setText(PayerField::City, QStringLiteral("Hartford"));
    payer.setText(PayerField::State, QStringLiteral("CT"));
    payer.setText(PayerField::ZipCode, QStringLiteral("06103"));
    payer.setText(PayerField::EmpIDNum, QStringLiteral("12-3456789"));
    payer.setText(PayerField::Contact, QStringLiteral("Ann Acme"));
    payer.setText(PayerField::PhoneNum, QStringLiteral("860-555-0100"));
    payer.setText(PayerField::Email, QStringLiteral("ann@acme.example"));
    data.PostPayer();
    // std::exchange returns the old value and sets first to false, so NewRec is skipped only on
    // the first call to add.
    bool first = true;
    const auto add = [&data, &first](TPayeeRecord payee, PayeeField box, double amount) {
        // Every payee gets the same tax number and address; only the name, box and amount differ.
        payee.setText(PayeeField::SSN_IDNum, QStringLiteral("123-45-6780"));
        payee.setText(PayeeField::Address1, QStringLiteral("1 Oak Ave"));
        payee.setText(PayeeField::City, QStringLiteral("New Haven"));
        payee.setText(PayeeField::State, QStringLiteral("CT"));
        payee.setText(PayeeField::ZipCode, QStringLiteral("06510"));
        payee.setAmount(box, amount);
        // A new file holds one empty payee, which the first payee fills.
        if (!std::exchange(first, false))
            data.RSPayee.NewRec();
        data.WorkPayee = payee;
        data.PostPayee();
    };
    // The file order is Adams (1099-NEC box 1, 1200), Baker (1099-MISC box 1, 850.5) and Nothing
    // Paid (1099-NEC box 1, 0).
    add(Individual(QStringLiteral("Adams"), QStringLiteral("John")), PayeeField::F1099NEC1, 1200);
    add(Business(QStringLiteral("Baker Bread Co")), PayeeField::F1099MISC1, 850.5);
    add(Business(QStringLiteral("Nothing Paid Inc")), PayeeField::F1099NEC1, 0);
    data.ClosePayerFile();
    return file;
}

// kovrinctl efile with a private settings folder, so no transmitter set up on this machine counts:
// the payer sends its own returns.
CtlRun efile(const QTemporaryDir &dir, QStringList arguments)
{
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // XDG_CONFIG_HOME is changed only in the child's environment. Everything else is copied from
    // the test's own environment.
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    process.setProcessEnvironment(environment);
    // The subcommand is put in front, so callers pass only the file and its options.
    arguments.prepend(QStringLiteral("efile"));
    process.start(QStringLiteral(KOVRINCTL), arguments);
    EXPECT_TRUE(process.waitForFinished(30000));
    return {process.exitCode(), QString::fromUtf8(process.readAllStandardOutput()),
            QString::fromUtf8(process.readAllStandardError())};
}

TEST(KovrinctlEfile, WritesAFileThatEfileCheckPasses)
{
    QTemporaryDir dir;
    const QString file = fireReadyFile(dir);
    const QString out = dir.filePath(QStringLiteral("IRSTAX.txt"));
    const CtlRun run = efile(dir,
                             {file, QStringLiteral("--form"), QStringLiteral("1099-NEC"), QStringLiteral("--form"),
                              QStringLiteral("1099-MISC"), QStringLiteral("--tcc"), QStringLiteral("AB12C"),
                              QStringLiteral("--test"), QStringLiteral("--out"), out});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Worked count: one T, then A, B and C for each of the two forms, then F, which makes 8. Only
    // 2 B records appear because Nothing Paid, with 0, gets none.
    EXPECT_EQ(run.out, QStringLiteral("8 records: 1 T, 2 A, 2 B, 0 K\n"));

    // T, then for the 1099-MISC and the 1099-NEC (the forms' order) an A, a B and a C, then F.
    const QByteArray bytes = ReadWholeFile(out);
    // Records are 750 bytes each. The file is exactly 6000 bytes, and record i starts at i * 750,
    // where its type letter is.
    ASSERT_EQ(bytes.size(), 8 * 750);
    QByteArray types;
    for (int i = 0; i < 8; ++i)
        types += bytes.at(i * 750);
    EXPECT_EQ(types, "TABCABCF");
    // The --tcc value sits at offset 15 of the T record, and byte 27 must be 'T' in this --test
    // run. The payer is its own transmitter, so its name starts at offset 29, in capitals.
    EXPECT_EQ(bytes.mid(15, 5), "AB12C");
    EXPECT_EQ(bytes.at(27), 'T');
    EXPECT_EQ(bytes.mid(29, 11), "ACME STORES");

    // efile-check reads the written file back and must report the same counts, followed by "no
    // fault".
    const CtlRun check = kovrinctl({QStringLiteral("efile-check"), out});
    EXPECT_EQ(check.exitCode, 0) << check.out.toStdString();
    EXPECT_EQ(check.out, QStringLiteral("8 records: 1 T, 2 A, 2 B, 0 K; no fault\n"));
}

TEST(KovrinctlEfile, ListsFaultsAndWritesNothing)
{
    QTemporaryDir dir;
    const QString file = fireReadyFile(dir);
    // The payer record is rewritten directly in the PR22 file, without the data module, so that
    // only Address1 differs from a file that efile accepts.
    TPayerRecord payer = ReadPayer(dir.filePath(QStringLiteral("Fire.PR22")));
    payer.setText(PayerField::Address1, QString());
    WritePayer(dir.filePath(QStringLiteral("Fire.PR22")), payer);
    const QString out = dir.filePath(QStringLiteral("IRSTAX.txt"));
    // There are two faults at once: a three-character TCC and the missing street address. Both
    // must be reported, each under its section, and the run must end with "; nothing written" and
    // no output file.
    const CtlRun run = efile(dir,
                             {file, QStringLiteral("--form"), QStringLiteral("1099-NEC"), QStringLiteral("--tcc"),
                              QStringLiteral("AB1"), QStringLiteral("--out"), out});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("transmitter: TCC: The Transmitter Control Code \"AB1\"")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("1099-NEC: Address: The payer's street address is missing.")))
        << run.err.toStdString();
    EXPECT_TRUE(run.err.endsWith(QStringLiteral("; nothing written\n")));
    EXPECT_FALSE(QFileInfo::exists(out));

    // A file that is not a FIRE file: its faults and exit code 1.
    WriteWholeFile(out, "not a FIRE file\n");
    const CtlRun check = kovrinctl({QStringLiteral("efile-check"), out});
    EXPECT_EQ(check.exitCode, 1);
    EXPECT_TRUE(check.out.startsWith(QStringLiteral("record 1 (n): The record is 16 bytes long")))
        << check.out.toStdString();
    // A path that does not exist also gives exit 1.
    EXPECT_EQ(kovrinctl({QStringLiteral("efile-check"), dir.filePath(QStringLiteral("none"))}).exitCode, 1);
}

// import reads a CSV into the payer file: a dry run changes no byte, the real one adds the good
// rows and names the refused one; export writes the columns import reads back.
TEST(KovrinctlImport, DryRunWritesNothingAndImportAddsTheGoodRows)
{
    QTemporaryDir dir;
    const QString file = fireReadyFile(dir);
    const QString csv = dir.filePath(QStringLiteral("payees.csv"));
    WriteWholeFile(csv,
                   "Name,SSN,Address,City,State,ZIP,Box 1\n"
                   "Dana Ruiz,401234561,5 Pine Rd,Albany,NY,12207,\"1,500.00\"\n"
                   "Evan Fox,401-23-4562,6 Pine Rd,Albany,NY,12207-1234,$75\n"
                   "Bad Row,401234563,7 Pine Rd,Albany,NY,1220,10\n");
    // The payee file's bytes are kept so the dry run can be shown to change none of them.
    const QByteArray payeesBefore = ReadWholeFile(file);
    const QStringList args{QStringLiteral("import"), file, csv, QStringLiteral("--form"), QStringLiteral("1099-NEC")};

    const CtlRun dry = kovrinctl(args + QStringList{QStringLiteral("--dry-run")});
    // The dry run exits 1 because one row is refused, even though it writes nothing.
    EXPECT_EQ(dry.exitCode, 1);
    EXPECT_EQ(dry.out, QStringLiteral("2 payees to add, 0 to update, 1 row refused (dry run: nothing written)\n"));
    EXPECT_EQ(dry.err, QStringLiteral("line 4: Bad Row: Payee's Zip Code is not valid\n"));
    EXPECT_EQ(ReadWholeFile(file), payeesBefore);

    const CtlRun run = kovrinctl(args);
    EXPECT_EQ(run.out, QStringLiteral("2 payees added, 0 updated, 1 row refused\n")) << run.err.toStdString();
    // The two new payees are appended after fireReadyFile's three, at indexes 3 and 4. The tax
    // number is stored with hyphens, and "1,500.00" is stored as 1500.
    const std::vector<TPayeeRecord> payees = ReadPayees(file);
    ASSERT_EQ(payees.size(), 5u);
    EXPECT_EQ(payees[3].text(PayeeField::PayeeName), QStringLiteral("Dana Ruiz"));
    EXPECT_EQ(payees[3].text(PayeeField::SSN_IDNum), QStringLiteral("401-23-4561"));
    EXPECT_EQ(payees[3].amount(PayeeField::F1099NEC1), 1500);
    EXPECT_EQ(payees[4].text(PayeeField::ZipCode), QStringLiteral("12207-1234"));

    const QString out = dir.filePath(QStringLiteral("nec.csv"));
    const CtlRun exported = kovrinctl({QStringLiteral("export"), file, QStringLiteral("--form"),
                                       QStringLiteral("1099-NEC"), QStringLiteral("--out"), out});
    EXPECT_EQ(exported.out, QStringLiteral("5 payees\n")) << exported.err.toStdString();
    const QList<QByteArray> lines = ReadWholeFile(out).split('\n');
    EXPECT_TRUE(lines.front().startsWith("RecNum,Individual,PayeeName,")) << lines.front().toStdString();
    EXPECT_TRUE(lines.front().contains(",F1099NEC1,") && !lines.front().contains("F1099MISC1"));
    EXPECT_TRUE(lines[4].contains(",Dana Ruiz,")) << lines[4].toStdString();

    // A column nothing fits is named, and nothing is read.
    WriteWholeFile(csv, "Name,Favourite colour\nDana Ruiz,blue\n");
    // This import has no --form option. The unmatched column alone is enough to stop it with exit
    // 1 before any row is read.
    const CtlRun unplaced = kovrinctl({QStringLiteral("import"), file, csv});
    EXPECT_EQ(unplaced.exitCode, 1);
    EXPECT_TRUE(unplaced.err.contains(QStringLiteral("\"Favourite colour\""))) << unplaced.err.toStdString();
    EXPECT_EQ(ReadPayees(file).size(), 5u);
}

} // namespace

#ifdef KOVRINCTL_RENDERS
namespace {

TEST(KovrinctlRender, ReportToPdfPutsTheParameterWhereItsBoxSays)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("sample.pdf"));
    // render fills the report's Box1 parameter with the text 1,250.50. pdftotext -bbox gives each
    // word with its box in points, and the regex takes the xMax of that word. Dividing by 72
    // points per inch must give 7.9 inches, within 0.01.
    const CtlRun run = kovrinctl({QStringLiteral("render"), QStringLiteral(KOVRIN_TEST_DATA_DIR "/sample.rav"),
                                  QStringLiteral("Sample"), QStringLiteral("--param"), QStringLiteral("Box1=1,250.50"),
                                  QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();

    QProcess text;
    text.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    const QRegularExpression word(QStringLiteral("xMax=\"([0-9.]+)\"[^>]*>1,250.50<"));
    const auto match = word.match(html);
    ASSERT_TRUE(match.hasMatch()) << html.toStdString();
    EXPECT_NEAR(match.captured(1).toDouble() / 72.0, 7.9, 0.01) << "right-aligned at the box's right edge";
}

// An image finer than any screen or printer needs is refused before it is drawn.
TEST(KovrinctlRender, ImageResolutionsAreBounded)
{
    QTemporaryDir dir;
    const QString sample = QStringLiteral(KOVRIN_TEST_DATA_DIR "/sample.rav");
    const QString png = dir.filePath(QStringLiteral("out.png"));
    // Asking picture for 100000 ppi or render for 100000 dpi must give exit 2 and leave no PNG.
    for (const QStringList &args :
         {QStringList{QStringLiteral("picture"), sample, QStringLiteral("Sample"), png, QStringLiteral("--ppi"),
                      QStringLiteral("100000")},
          QStringList{QStringLiteral("render"), sample, QStringLiteral("Sample"), QStringLiteral("--png"), png,
                      QStringLiteral("--dpi"), QStringLiteral("100000")}}) {
        const CtlRun run = kovrinctl(args);
        EXPECT_EQ(run.exitCode, 2) << args.join(u' ').toStdString();
        EXPECT_FALSE(QFileInfo::exists(png));
    }
}

TEST(KovrinctlRender, DamagedSnapshotGivesOneLineAndAnErrorCode)
{
    QTemporaryDir dir;
    // replay must reject this short snapshot with exit 1 and a line from kovrinctl, and must not
    // create x.png.
    WriteWholeFile(dir.filePath(QStringLiteral("bad.ndr")), "KOVRIN-REPORT\t1\nP\t1\nT\tArial\n");
    const CtlRun run = kovrinctl({QStringLiteral("replay"), dir.filePath(QStringLiteral("bad.ndr")),
                                  QStringLiteral("--png"), dir.filePath(QStringLiteral("x.png"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains(QStringLiteral("kovrinctl: "))) << run.err.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("x.png"))));
}

// print runs the screens' runs on a protected file without asking for its password: the
// pre-printed forms of the payees that have one, in name order, into the stock's slots, shifted
// by the offsets; the recording holds every text where it goes.
TEST_F(KovrinctlTest, PrintRecordsThePrePrintedRunInNameOrder)
{
    const QString recording = m_dir.filePath(QStringLiteral("nec.ndr"));
    // The pair is protected, yet print runs without asking for its password. The --offset value is
    // two numbers in inches, 0.1 and -0.25. Only Baker and Carter have a form, so the run gives
    // two forms on one page.
    const CtlRun run = kovrinctl({QStringLiteral("print"), m_file, QStringLiteral("--form"), QStringLiteral("1099-NEC"),
                                  QStringLiteral("--pre-printed"), QStringLiteral("--offset"),
                                  QStringLiteral("0.1,-0.25"), QStringLiteral("--record"), recording});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.out, QStringLiteral("2 forms, 1 page\n"));
    const auto opened = ReportRecording::Open(recording);
    ASSERT_EQ(opened->PageCount(), 1);
    // The map is keyed by text, so if a text were drawn twice only its last position would be
    // kept.
    std::map<QString, std::pair<double, double>> placed;
    for (const RecordedItem &item : opened->PageItems(1))
        placed[item.text] = {item.x1, item.y1};
    // Box 1 of the first slot (0.47) and of the second (4.2), 1.33 below the slot's top.
    EXPECT_EQ(placed.at(QStringLiteral("100.25")), std::make_pair(4.1, 0.47 - 0.25 + 1.33));
    EXPECT_EQ(placed.at(QStringLiteral("50.00")), std::make_pair(4.1, 4.2 - 0.25 + 1.33));
    EXPECT_EQ(placed.at(QStringLiteral("ACME STORES")).first, 0.7);
}

// The program-generated forms and the 1096 as PDFs.
TEST_F(KovrinctlTest, PrintWritesProgramGeneratedFormsAndTheTransmittal)
{
    const QString forms = m_dir.filePath(QStringLiteral("nec.pdf"));
    CtlRun run = kovrinctl({QStringLiteral("print"), m_file, QStringLiteral("--form"), QStringLiteral("1099-NEC"),
                            QStringLiteral("--generated"), QStringLiteral("--pdf"), forms});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Generated forms take one page each: Baker's and Carter's.
    EXPECT_EQ(run.out, QStringLiteral("2 forms, 2 pages\n"));
    const auto pdfText = [](const QString &pdf) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(text.waitForFinished(30000));
        return QString::fromUtf8(text.readAllStandardOutput());
    };
    const QString formsText = pdfText(forms);
    // Baker's name must come before Carter's in the text, which checks the name order.
    EXPECT_LT(formsText.indexOf(QStringLiteral("BAKER")), formsText.indexOf(QStringLiteral("CARTER")));
    EXPECT_TRUE(formsText.contains(QStringLiteral("100.25")));

    const QString transmittal = m_dir.filePath(QStringLiteral("1096.pdf"));
    // The 1096 needs --type to name the form it totals. Its box 1 total is 100.25 + 0 + 50 =
    // 150.25.
    run = kovrinctl({QStringLiteral("print"), m_file, QStringLiteral("--form"), QStringLiteral("1096"),
                     QStringLiteral("--type"), QStringLiteral("1099-NEC"), QStringLiteral("--generated"),
                     QStringLiteral("--pdf"), transmittal});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = pdfText(transmittal);
    EXPECT_TRUE(text.contains(QStringLiteral("150.25"))) << "the total of box 1";
    EXPECT_TRUE(text.contains(QStringLiteral("ACME STORES")));
}

// copies: a PDF for each recipient with a form and one of the payer's copies; a second run into
// the same folder adds numbered files and replaces none.
TEST_F(KovrinctlTest, CopiesWritesAPdfForEachRecipientAndNeverOverwrites)
{
    // The folder must exist before copies runs; a folder that does not exist gives exit 1 with the
    // message checked at the end.
    const QString folder = m_dir.filePath(QStringLiteral("copies"));
    ASSERT_TRUE(QDir().mkpath(folder));
    const QStringList arguments = {QStringLiteral("copies"), m_file,
                                   QStringLiteral("--form"), QStringLiteral("1099-NEC"),
                                   QStringLiteral("--dir"),  folder};
    CtlRun run = kovrinctl(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // The first run writes one PDF for each of Baker and Carter, plus one two-page payer file of
    // Copy C.
    EXPECT_EQ(run.out, QStringLiteral("2 copies, 1 payer file of Copy C (2 pages) in %1\n").arg(folder));
    run = kovrinctl(arguments);
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // File names show an individual as first name then last name, and the quotes in Baker's name
    // become underscores. The second run adds "(2)" files and leaves the first ones in place.
    // QDir::Hidden is included so that no hidden file in the folder escapes the check.
    const QStringList expected = {
        QStringLiteral("1099-NEC Ann Carter (2).pdf"),         QStringLiteral("1099-NEC Ann Carter.pdf"),
        QStringLiteral("1099-NEC Baker _Bread_ Co (2).pdf"),   QStringLiteral("1099-NEC Baker _Bread_ Co.pdf"),
        QStringLiteral("1099-NEC Copy C Acme Stores (2).pdf"), QStringLiteral("1099-NEC Copy C Acme Stores.pdf"),
    };
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    // Without --dir, copies is misuse and gives exit 2.
    EXPECT_EQ(
        kovrinctl({QStringLiteral("copies"), m_file, QStringLiteral("--form"), QStringLiteral("1099-NEC")}).exitCode,
        2);
    run = kovrinctl({QStringLiteral("copies"), m_file, QStringLiteral("--form"), QStringLiteral("1099-NEC"),
                     QStringLiteral("--dir"), m_dir.filePath(QStringLiteral("missing"))});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err,
              QStringLiteral("kovrinctl: The folder \"%1\" does not exist.\n")
                  .arg(m_dir.filePath(QStringLiteral("missing"))));
}

// labels: one label a payee in file order, as Print Labels draws them.
TEST_F(KovrinctlTest, LabelsRecordsOneLabelAPayeeInFileOrder)
{
    const QString recording = m_dir.filePath(QStringLiteral("labels.ndr"));
    const CtlRun run = kovrinctl({QStringLiteral("labels"), m_file, QStringLiteral("--record"), recording});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Three payees fit on one sheet, one label each, in file order: Baker, Adams, Carter.
    EXPECT_EQ(run.out, QStringLiteral("3 labels, 1 sheet\n"));
    const auto opened = ReportRecording::Open(recording);
    std::vector<std::pair<QString, double>> names;
    for (const RecordedItem &item : opened->PageItems(1)) {
        // Only items less than 1 inch from the top are taken, and exactly three are expected
        // there: the first line of each label on the top row.
        if (item.y1 < 1.0)
            names.emplace_back(item.text, item.x1);
    }
    ASSERT_EQ(names.size(), 3u);
    // Worked: 0.188 + 0.13 = 0.318 for the first label and 0.188 + 5.5 + 0.13 = 5.818 for the
    // third. An individual's label shows first name then last name.
    EXPECT_EQ(names[0], std::make_pair(QStringLiteral("Baker \"Bread\" Co"), 0.188 + 0.13));
    EXPECT_EQ(names[1].first, QStringLiteral("John Adams"));
    // EXPECT_DOUBLE_EQ allows a few units of rounding, unlike the exact pair comparison above.
    EXPECT_DOUBLE_EQ(names[2].second, 0.188 + 2 * 2.75 + 0.13);
    // Without --record, labels gives exit 2.
    EXPECT_EQ(kovrinctl({QStringLiteral("labels"), m_file}).exitCode, 2);
}

TEST_F(KovrinctlTest, PrintRefusesWhatMakesNoRun)
{
    const QString out = m_dir.filePath(QStringLiteral("out.pdf"));
    struct Case
    {
        QStringList arguments;
        int exitCode;
        const char *says;
    };
    // Exit 2 marks arguments that make no run. Exit 1 marks a well-formed request with nothing to
    // print, since no payee holds a 1099-R. All cases share out.pdf, so a case that wrote it would
    // also fail every later case.
    const Case cases[] = {
        {{QStringLiteral("--form"), QStringLiteral("1099-X"), QStringLiteral("--generated"), QStringLiteral("--pdf"),
          out},
         2,
         "kovrinctl: unknown form 1099-X"},
        {{QStringLiteral("--form"), QStringLiteral("1096"), QStringLiteral("--generated"), QStringLiteral("--pdf"),
          out},
         2,
         "kovrinctl: the 1096 needs --type FORM"},
        {{QStringLiteral("--form"), QStringLiteral("1099-NEC"), QStringLiteral("--generated")}, 2, "usage:"},
        {{QStringLiteral("--form"), QStringLiteral("1099-NEC"), QStringLiteral("--pre-printed"),
          QStringLiteral("--offset"), QStringLiteral("left"), QStringLiteral("--pdf"), out},
         2,
         "kovrinctl: --offset takes two numbers of inches"},
        {{QStringLiteral("--form"), QStringLiteral("1099-R"), QStringLiteral("--generated"), QStringLiteral("--pdf"),
          out},
         1,
         "kovrinctl: no payee has a Form 1099-R to print"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.says);
        const CtlRun run = kovrinctl(QStringList{QStringLiteral("print"), m_file} + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_TRUE(run.err.startsWith(QLatin1String(c.says))) << run.err.toStdString();
        EXPECT_FALSE(QFileInfo::exists(out));
    }
}

} // namespace
#endif
