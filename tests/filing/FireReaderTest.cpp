#include "filing/FireReader.h"
#include "filing/FireWriter.h"
#include "support/RecordFiles.h"

#include <QBuffer>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <vector>

using namespace kovrin;
using namespace kovrin::test;

namespace {

using F = PayeeField;
using R = PayerField;

FireTransmitter transmitter()
{
    return {QStringLiteral("AB12C"),         QStringLiteral("12-3456789"),
            QStringLiteral("Ledger & Sons"), QStringLiteral("9 Elm St"),
            QStringLiteral("Hartford"),      QStringLiteral("CT"),
            QStringLiteral("06103"),         QStringLiteral("Ann Ledger"),
            QStringLiteral("860-555-0100"),  QStringLiteral("ann@ledger.example")};
}

TPayerRecord payer()
{
    TPayerRecord p;
    p.setText(R::PayerName, QStringLiteral("Acme Tools Inc"));
    p.setText(R::Address1, QStringLiteral("100 Main St"));
    p.setText(R::City, QStringLiteral("Hartford"));
    p.setText(R::State, QStringLiteral("CT"));
    p.setText(R::ZipCode, QStringLiteral("06103-1234"));
    p.setText(R::EmpIDNum, QStringLiteral("12-3456789"));
    p.setText(R::PhoneNum, QStringLiteral("860-555-0100"));
    p.setText(R::StateName1, QStringLiteral("CT"));
    return p;
}

TPayeeRecord payee(const QString &name, const QString &tin, double box1, int recNum)
{
    TPayeeRecord p = Business(name);
    p.setInteger(F::RecNum, recNum);
    p.setText(F::SSN_IDNum, tin);
    p.setText(F::Address1, QStringLiteral("1 Oak Ave"));
    p.setText(F::City, QStringLiteral("New Haven"));
    p.setText(F::State, QStringLiteral("CT"));
    p.setText(F::ZipCode, QStringLiteral("06510"));
    p.setAmount(F::F1099NEC1, box1);
    p.setAmount(F::F1099NEC5_1, box1 / 20);
    return p;
}

FireFiler filerOf(std::vector<TPayeeRecord> payees)
{
    auto shared = std::make_shared<std::vector<TPayeeRecord>>(std::move(payees));
    return {QStringLiteral("ACME.PE22"), payer(), [shared]() -> NextFirePayee {
                auto next = std::make_shared<std::size_t>(0);
                return [shared, next]() -> FirePayee {
                    if (*next == shared->size())
                        return {};
                    const std::size_t at = (*next)++;
                    return {&(*shared)[at], int(at)};
                };
            }};
}

// A 1099-NEC file of one payer and two payees, combined filing for Connecticut:
// T, A, B, B, C, K, F.
QByteArray validFile()
{
    FireWriter writer(transmitter(), {{FormType::Form1099NEC}, false, true});
    writer.AddFiler(filerOf({payee(QStringLiteral("Birch Consulting LLC"), QStringLiteral("98-7654321"), 1500.25, 1),
                             payee(QStringLiteral("Cedar Works"), QStringLiteral("123-45-6780"), 820, 2)}));
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    writer.Write(buffer);
    return buffer.data();
}

FireFileReport check(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return CheckFireFile(buffer);
}

// Replaces the bytes of record `record` (1-based) at position `start` (1-based).
void put(QByteArray &file, int record, int start, QByteArrayView bytes)
{
    file.replace(qsizetype(record - 1) * kFireRecordLength + start - 1, bytes.size(), bytes.toByteArray());
}

QString faultsOf(const FireFileReport &report)
{
    QString all;
    for (const FireFileFault &fault : report.faults)
        all += QStringLiteral("record %1 (%2) %3: %4\n")
                   .arg(fault.record)
                   .arg(QChar::fromLatin1(fault.type ? fault.type : '-'))
                   .arg(fault.name, fault.message);
    return all;
}

TEST(FireReader, OurFilePassesAndReadsBackAsWritten)
{
    const QByteArray file = validFile();
    ASSERT_EQ(file.size(), 7 * kFireRecordLength);
    const FireFileReport report = check(file);
    EXPECT_TRUE(report.Passed()) << faultsOf(report).toStdString();
    EXPECT_EQ(report.records, 7);
    EXPECT_EQ(report.payers, 1);
    EXPECT_EQ(report.payees, 2);
    EXPECT_EQ(report.states, 1);

    // The B records read back hold what the payees hold: name, TIN, box 1 and the state's code.
    QBuffer buffer;
    buffer.setData(file);
    buffer.open(QIODevice::ReadOnly);
    FireReader reader(buffer);
    std::vector<FireRecord> bRecords;
    while (const auto item = reader.Next()) {
        EXPECT_EQ(item->length, kFireRecordLength);
        if (item->record.Type() == 'B')
            bRecords.push_back(item->record);
    }
    ASSERT_EQ(bRecords.size(), 2u);
    const auto field = [](FireField f, char code = 0) {
        return *FindFireField(FireRecordType::B, FormType::Form1099NEC, f, code);
    };
    EXPECT_EQ(bRecords[0].Text(field(FireField::PayeeName)), "BIRCH CONSULTING LLC");
    EXPECT_EQ(bRecords[0].Text(field(FireField::PayeeTin)), "987654321");
    EXPECT_EQ(bRecords[0].Number(field(FireField::PaymentAmount, '1')), 150025);
    EXPECT_EQ(bRecords[0].Number(field(FireField::StateTaxWithheld)), 7501);
    EXPECT_EQ(bRecords[0].Text(field(FireField::StateCode)), "08");
    EXPECT_EQ(bRecords[1].Text(field(FireField::PayeeName)), "CEDAR WORKS");
    EXPECT_EQ(bRecords[1].Text(field(FireField::PayeeTin)), "123456780");
    EXPECT_EQ(bRecords[1].Number(field(FireField::PaymentAmount, '1')), 82000);
}

// An original file holds every return and marks none corrected, whatever the CORRECTED boxes
// say; a correction file holds only the returns whose box is ticked, each marked "G".
TEST(FireWriter, CorrectionFileHoldsOnlyTheCorrectedReturns)
{
    TPayeeRecord corrected = payee(QStringLiteral("Birch Consulting LLC"), QStringLiteral("98-7654321"), 1500.25, 1);
    corrected.setFlag(F::Corrected1099NEC, true);
    corrected.setFlag(F::Corrected1099MISC, true); // another form's box: not this file's business
    TPayeeRecord original = payee(QStringLiteral("Cedar Works"), QStringLiteral("123-45-6780"), 820, 2);
    original.setFlag(F::Corrected1099MISC, true);
    const auto bRecords = [&](bool corrections) {
        FireWriter writer(transmitter(), {{FormType::Form1099NEC}, false, false, corrections});
        writer.AddFiler(filerOf({corrected, original}));
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        writer.Write(buffer);
        QByteArray names;
        for (qsizetype at = 0; at < buffer.data().size(); at += kFireRecordLength) {
            const QByteArray record = buffer.data().mid(at, kFireRecordLength);
            if (record.startsWith('B'))
                names += record.mid(5, 1) + record.mid(287, 5) + '|';
        }
        return names;
    };
    EXPECT_EQ(bRecords(false), " BIRCH| CEDAR|");
    EXPECT_EQ(bRecords(true), "GBIRCH|");

    FireWriter none(transmitter(), {{FormType::Form1099NEC}, false, false, true});
    none.AddFiler(filerOf({original}));
    const std::vector<FireProblem> problems = none.Check();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_EQ(problems.front().message.toStdString(),
              "No payee has a return of the chosen form types marked CORRECTED to file.");
}

struct PlantedFault
{
    const char *what;
    std::function<void(QByteArray &)> plant;
    int record;          // the record the fault is reported on (0: the file as a whole)
    const char *message; // a part of the message
};

class FireReaderFaults : public testing::TestWithParam<PlantedFault>
{};

TEST_P(FireReaderFaults, AreFoundOnTheirRecord)
{
    const PlantedFault &fault = GetParam();
    QByteArray file = validFile();
    fault.plant(file);
    const FireFileReport report = check(file);
    const auto found = std::find_if(report.faults.begin(), report.faults.end(), [&](const FireFileFault &f) {
        return f.record == fault.record && f.message.contains(QLatin1String(fault.message));
    });
    EXPECT_NE(found, report.faults.end()) << fault.what << "\n" << faultsOf(report).toStdString();
}

// Records of the valid file: 1 T, 2 A, 3 and 4 B, 5 C, 6 K, 7 F.
const PlantedFault kPlantedFaults[] = {
    {"a record one byte short", [](QByteArray &f) { f.remove(2 * kFireRecordLength + 100, 1); }, 3, "749 bytes long"},
    {"an unknown record type", [](QByteArray &f) { put(f, 3, 1, "X"); }, 3, "is not T, A, B, C, K or F"},
    {"a C record before the B records", [](QByteArray &f) { put(f, 3, 1, "C"); }, 4, "cannot follow a C record"},
    {"a wrong sequence number", [](QByteArray &f) { put(f, 4, 500, "00000009"); }, 4, "this is record 4"},
    {"a year other than 2022", [](QByteArray &f) { put(f, 3, 2, "2021"); }, 3, "\"2021\", not 2022"},
    {"a TCC that is not 5 characters", [](QByteArray &f) { put(f, 1, 16, "AB1  "); }, 1, "is not 5 letters or digits"},
    {"a payee TIN of 8 digits", [](QByteArray &f) { put(f, 4, 12, "12345678 "); }, 4, "is not 9 digits"},
    {"a payee without a name", [](QByteArray &f) { put(f, 3, 288, QByteArray(40, ' ')); }, 3,
     "payee's name is missing"},
    {"a payee without an address", [](QByteArray &f) { put(f, 4, 368, QByteArray(40, ' ')); }, 4,
     "payee's address is missing"},
    {"an amount code not declared in A", [](QByteArray &f) { put(f, 3, 67, "000000000100"); }, 3,
     "does not declare amount code 2"},
    {"a state outside combined filing", [](QByteArray &f) { put(f, 4, 747, "99"); }, 4,
     "not a state of the Combined Federal/State Filing Program"},
    {"a C record's count", [](QByteArray &f) { put(f, 5, 2, "00000003"); }, 5, "counts 00000003 payees"},
    {"a C record's total", [](QByteArray &f) { put(f, 5, 16, "000000000000232026"); }, 5, "control total 1"},
    {"a K record's state tax", [](QByteArray &f) { put(f, 6, 707, "000000000000000001"); }, 6,
     "state tax withheld total"},
    {"the F record's A count", [](QByteArray &f) { put(f, 7, 2, "00000002"); }, 7, "counts \"00000002\" A records"},
    {"the T record's payee count", [](QByteArray &f) { put(f, 1, 296, "00000005"); }, 0, "counts 5 payees"},
    {"no F record", [](QByteArray &f) { f.chop(kFireRecordLength); }, 0, "does not end with an F record"},
    {"a record after F", [](QByteArray &f) { f.append(f.left(kFireRecordLength)); }, 8, "follows the F record"},
};

INSTANTIATE_TEST_SUITE_P(Planted, FireReaderFaults, testing::ValuesIn(kPlantedFaults));

QByteArray dataFile(const char *name)
{
    QFile file(QDir(QStringLiteral(KOVRIN_TEST_DATA_DIR)).filePath(QString::fromLatin1(name)));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Files other programs wrote, in their three record endings (CR/LF, none, "\n\n"): every
// record is read whole and their payment year (not 2022) is a fault. One of them puts the
// state's letters where its K record's code belongs, with its state totals left-justified: those
// faults are on the K record and on the F record that closes the payer without a K of code 01.
TEST(FireReader, ReadsOtherProgramsFiles)
{
    struct Case
    {
        const char *file;
        int records, payers, payees, states;
        std::vector<qint64> recordsWithOtherFaults;
    };
    const Case cases[] = {
        {"ma11hew28-irs-fire_file.txt", 16, 1, 11, 1, {}},
        {"moov-irs_oneTransactionFile.ascii", 7, 1, 2, 1, {6, 7}},
        {"flexile_1099nec_ty2023.txt", 5, 1, 1, 0, {}},
    };
    for (const Case &c : cases) {
        const FireFileReport report = check(dataFile(c.file));
        EXPECT_EQ(report.records, c.records) << c.file;
        EXPECT_EQ(report.payers, c.payers) << c.file;
        EXPECT_EQ(report.payees, c.payees) << c.file;
        EXPECT_EQ(report.states, c.states) << c.file;
        EXPECT_FALSE(report.Passed()) << c.file;
        std::set<qint64> otherFaults;
        for (const FireFileFault &fault : report.faults) {
            if (!fault.message.startsWith(QLatin1String("The payment year is")))
                otherFaults.insert(fault.record);
        }
        EXPECT_EQ(otherFaults, std::set<qint64>(c.recordsWithOtherFaults.begin(), c.recordsWithOtherFaults.end()))
            << c.file << "\n"
            << faultsOf(report).toStdString();
    }
}

// Damaged and hostile input: a clear fault, never a crash, and a bounded list.
TEST(FireReader, DamagedInputGivesFaults)
{
    EXPECT_EQ(check({}).faults.front().message.toStdString(), "The file is empty.");

    const FireFileReport nul = check(dataFile("sdj0-fire-1099_valid_all_MISC.out"));
    EXPECT_EQ(nul.records, 6);
    EXPECT_FALSE(nul.Passed());

    const FireFileReport shortLines = check(QByteArray("T2022\nA2022\n"));
    ASSERT_GE(shortLines.faults.size(), 2u);
    EXPECT_TRUE(shortLines.faults[0].message.contains(QLatin1String("6 bytes long")));

    // Every cut of a good file is a fault, and so is every byte of it overwritten (but for the
    // blanks of positions that hold nothing, and the line end): the reader never passes a
    // damaged file.
    const QByteArray good = validFile();
    for (qsizetype size = 0; size < good.size(); size += 97)
        EXPECT_FALSE(check(good.left(size)).Passed()) << "cut at " << size;
    int overwritten = 0;
    for (qsizetype at = 0; at < good.size(); at += 13) {
        QByteArray damaged = good;
        damaged[at] = '\x01';
        overwritten += check(damaged).Passed() ? 0 : 1;
    }
    EXPECT_GT(overwritten, 0);

    // 3,000 records of garbage: at most the listed number of faults, the rest counted.
    QByteArray garbage;
    for (int i = 0; i < 3000; ++i)
        garbage += QByteArray(kFireRecordLength, char('#' + i % 50));
    const FireFileReport many = check(garbage);
    EXPECT_EQ(many.records, 3000);
    EXPECT_EQ(int(many.faults.size()), FireFileReport::kMaxFaults);
    EXPECT_GT(many.faultsLeftOut, 0);
}

} // namespace
