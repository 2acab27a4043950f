/*
 * Checks the CSV payee import end to end. ReadCsv splits the bytes into a header and rows;
 * GuessImportMapping places each header on a payee column; PlanImport turns the rows into payees
 * to add or update, with messages for refused rows; ApplyImport writes that plan through an open
 * TFrmDataModule. importInto runs the chain on a new payer file in a temporary folder and reads
 * the stored payees back, so each case sees what was actually written. The row cases cover
 * delimiters, quoting, encodings and refused values for the 1099-NEC. Other tests cover updating
 * by TIN, the file's payee limit, guessing headers and an export-then-import round trip.
 */
#include "exchange/CsvTable.h"
#include "exchange/PayeeColumns.h"
#include "exchange/PayeeExport.h"
#include "exchange/PayeeImport.h"
#include "helpers/AppException.h"
#include "payers/PayeeBinding.h"
#include "storage/FrmDataModule.h"
#include "support/RecordFiles.h"

#include <QBuffer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

using namespace kovrin;
using namespace kovrin::test;

namespace {

using F = PayeeField;

// This payer is written as Acme.PR22 beside the payee file, which every import here opens.
TPayerRecord payer()
{
    TPayerRecord p;
    p.setText(PayerField::PayerName, QStringLiteral("Acme Stores"));
    p.setText(PayerField::EmpIDNum, QStringLiteral("12-3456789"));
    p.setText(PayerField::StateName1, QStringLiteral("CT"));
    p.setText(PayerField::StateID1, QStringLiteral("1234567-000"));
    p.setText(PayerField::StateName2, QStringLiteral("NY"));
    p.setText(PayerField::StateID2, QStringLiteral("98-7654321"));
    p.setText(PayerField::Locality1, QStringLiteral("Hartford"));
    p.setText(PayerField::Locality2, QStringLiteral("Albany"));
    return p;
}

// Imports `csv` into a new payer file (through the data module, as the program does) and returns
// the plan and the payees the file then holds.
struct Imported
{
    ImportPlan plan;
    std::vector<TPayeeRecord> payees;
};

Imported importInto(const QTemporaryDir &dir, const QByteArray &csv, std::optional<FormType> form,
                    std::vector<TPayeeRecord> before = {})
{
    const QString file = dir.filePath(QStringLiteral("Acme.PE22"));
    WritePayer(dir.filePath(QStringLiteral("Acme.PR22")), payer());
    // Without `before`, the file is seeded with one empty payee; an import that stores nothing
    // leaves just that record, which the row cases check.
    WritePayees(file, before.empty() ? std::vector<TPayeeRecord>{TPayeeRecord()} : before);
    const CsvTable table = ReadCsv(csv);
    QStringList unplaced;
    const ImportMapping mapping = GuessImportMapping(table.header, form, &unplaced);
    // Every header in these tests must find a column; the unplaced names are printed if one does
    // not.
    EXPECT_TRUE(unplaced.isEmpty()) << unplaced.join(u',').toStdString();
    TFrmDataModule data;
    data.OpenPayerFile(file);
    // The plan is made against the payees already open, so a row whose TIN matches one of them
    // becomes an update.
    Imported result{PlanImport(table, mapping, data.WorkPayer, PayeesOf(data), true), {}};
    ApplyImport(data, result.plan);
    data.ClosePayerFile();
    // The file is read back only after the data module has closed it, so the result shows what was
    // written to disk.
    result.payees = ReadPayees(file);
    return result;
}

// Seven columns; with the 1099-NEC chosen, "Box 1" goes into F1099NEC1.
const QByteArray kHeader = "Name,TIN,Address,City,State,ZIP,Box 1\n";

struct RowCase
{
    const char *what;
    QByteArray csv;
    int stored;          // payees in the file after the import
    const char *message; // the first row's first message; empty: no row refused
    const char *name;    // the first payee's name as stored
    double box1;         // and its 1099-NEC box 1
};

class CsvRows : public testing::TestWithParam<RowCase>
{};

TEST_P(CsvRows, AreStoredOrRefusedWithTheirMessage)
{
    const RowCase &c = GetParam();
    QTemporaryDir dir;
    // The quoted "1,234.50" keeps its comma inside one field and is stored as 1234.5; the
    // semicolon case expects doubled quotes to yield one quote, "ct" to be accepted and "$95.10"
    // to be stored as 95.1.
    const Imported imported = importInto(dir, c.csv, FormType::Form1099NEC);
    QStringList messages;
    for (const ImportRow &row : imported.plan.rows)
        messages += row.messages;
    // A case message of "" means no row may be refused at all.
    if (*c.message) {
        ASSERT_FALSE(messages.isEmpty()) << c.what;
        EXPECT_EQ(messages.front().toStdString(), c.message) << c.what;
    } else {
        EXPECT_TRUE(messages.isEmpty()) << c.what << ": " << messages.join(u'|').toStdString();
    }
    const bool nothingStored = c.stored == 0;
    // A stored count of 0 still leaves one record: the empty payee importInto seeded.
    ASSERT_EQ(imported.payees.size(), std::size_t(nothingStored ? 1 : c.stored)) << c.what;
    if (!nothingStored) {
        EXPECT_EQ(imported.payees.front().text(F::PayeeName).toStdString(), c.name) << c.what;
        EXPECT_EQ(imported.payees.front().amount(F::F1099NEC1), c.box1) << c.what;
    } else {
        EXPECT_EQ(imported.payees.front(), TPayeeRecord()) << c.what << ": the empty payee stays empty";
    }
}

// clang-format off
const RowCase kRowCases[] = {
    {"commas, a quoted amount", kHeader + "Acme LLC,12-3456789,1 Main St,Hartford,CT,06103,\"1,234.50\"\n",
     1, "", "Acme LLC", 1234.5},
    {"semicolons, a quoted name with a delimiter and a quote",
     "Name;EIN;Address;City;State;ZIP;Box 1\r\n\"Smith; \"\"Jones\"\" & Co\";123456789;1 Main St;Hartford;ct;06103-1234;$95.10\r\n",
     1, "", "Smith; \"Jones\" & Co", 95.1},
    {"tabs and a byte-order mark",
     "\xEF\xBB\xBFName\tSSN\tAddress\tCity\tState\tZIP\tNonemployee compensation\nAnn Lee\t401234567\t2 Elm\tAlbany\tNY\t12207\t50\n",
     1, "", "Ann Lee", 50},
    {"Windows-1252", kHeader + "Caf\xE9 du Monde,12-3456789,1 Main St,Hartford,CT,06103,10\n", 1, "", "Caf\xC3\xA9 du Monde", 10},
    {"a line break inside a quoted field",
     kHeader + "\"Acme\nLLC\",12-3456789,1 Main St,Hartford,CT,06103,10\n", 0,
     "Payee's name \"Acme\nLLC\" has a line break.", "", 0},
    {"an empty row between", kHeader + ",,,,,,\nAcme LLC,12-3456789,1 Main St,Hartford,CT,06103,10\n\n", 1, "",
     "Acme LLC", 10},
    {"a bad TIN", kHeader + "Acme LLC,12-345,1 Main St,Hartford,CT,06103,10\n", 0,
     "Payee's Federal ID number is not valid", "", 0},
    {"a ZIP+4 without its hyphen", kHeader + "Acme LLC,12-3456789,1 Main St,Hartford,CT,061031234,10\n", 1, "",
     "Acme LLC", 10},
    {"a bad ZIP", kHeader + "Acme LLC,12-3456789,1 Main St,Hartford,CT,6103,10\n", 0,
     "Payee's Zip Code is not valid", "", 0},
    {"an unknown state", kHeader + "Acme LLC,12-3456789,1 Main St,Hartford,ZZ,06103,10\n", 0,
     "State \"ZZ\" is not a state code.", "", 0},
    {"a negative amount", kHeader + "Acme LLC,12-3456789,1 Main St,Hartford,CT,06103,(12.00)\n", 0,
     "1099-NEC box 1 \"(12.00)\" is negative; the forms take no negative amounts.", "", 0},
    {"more fields than the header", kHeader + "Acme LLC,12-3456789,1 Main St,Hartford,CT,06103,10,extra\n", 0,
     "The row has 8 fields; the header names 7.", "", 0},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Rows, CsvRows, testing::ValuesIn(kRowCases));

// A row whose TIN is an existing payee's updates that payee's boxes and leaves the rest of it.
TEST(CsvImport, UpdatesThePayeeWithTheSameTin)
{
    TPayeeRecord known = Business(QStringLiteral("Acme LLC"));
    known.setText(F::SSN_IDNum, QStringLiteral("12-3456789"));
    known.setText(F::Address1, QStringLiteral("1 Main St"));
    known.setText(F::City, QStringLiteral("Hartford"));
    known.setText(F::State, QStringLiteral("CT"));
    known.setText(F::ZipCode, QStringLiteral("06103"));
    known.setAmount(F::F1099MISC1, 700);
    QTemporaryDir dir;
    // The bare "123456789" matches the stored "12-3456789" by its digits, and the quoted "2,000"
    // becomes 2000.
    const Imported imported = importInto(dir, "TIN,Box 1\n123456789,\"2,000\"\n", FormType::Form1099NEC, {known});
    // A bare TIN column matches by digits; the payee keeps its name, address and 1099-MISC box.
    ASSERT_EQ(imported.plan.updated, 1);
    ASSERT_EQ(imported.payees.size(), 1u);
    EXPECT_EQ(imported.payees.front().amount(F::F1099NEC1), 2000);
    EXPECT_EQ(imported.payees.front().amount(F::F1099MISC1), 700);
    EXPECT_EQ(imported.payees.front().text(F::PayeeName), QStringLiteral("Acme LLC"));
}

// At the most payees a file holds, the import stops with a message naming the first row left out,
// and no payee already there is written over.
TEST(CsvImport, StopsAtTheMostPayeesAFileHolds)
{
    // 9999 payees leave room for one more: the asserts below show the file holds 10000 at most.
    std::vector<TPayeeRecord> full(9999, Business(QStringLiteral("Holder")));
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Acme.PE22"));
    WritePayer(dir.filePath(QStringLiteral("Acme.PR22")), payer());
    WritePayees(file, full);
    const CsvTable table = ReadCsv(kHeader
                                   + "Acme LLC,12-3456789,1 Main St,Hartford,CT,06103,10\n"
                                     "Best LLC,12-3456788,1 Main St,Hartford,CT,06103,20\n");
    TFrmDataModule data;
    data.OpenPayerFile(file);
    const ImportPlan plan = PlanImport(table, GuessImportMapping(table.header, FormType::Form1099NEC, nullptr),
                                       data.WorkPayer, PayeesOf(data), true);
    // Planning does not check the limit, so both rows count as added until ApplyImport finds it.
    ASSERT_EQ(plan.added, 2);
    try {
        ApplyImport(data, plan);
        ADD_FAILURE() << "the import went past the limit";
    } catch (const AppException &e) {
        EXPECT_EQ(e.message().toStdString(),
                  "The payer file holds as many payees as it can; the rows from line 3 on were not imported.");
    }
    data.ClosePayerFile();
    const std::vector<TPayeeRecord> stored = ReadPayees(file);
    ASSERT_EQ(stored.size(), 10000u);
    EXPECT_EQ(stored[9998].text(F::PayeeName), QStringLiteral("Holder"));
    // Acme LLC filled the last place, and the holder before it was not written over.
    EXPECT_EQ(stored[9999].text(F::PayeeName), QStringLiteral("Acme LLC"));
}

// Headers as spreadsheets name them are placed; a header nothing fits is named.
TEST(CsvImport, GuessesTheColumnsFromTheirHeaders)
{
    QStringList unplaced;
    const QStringList header{QStringLiteral("Recipient Name"), QStringLiteral("Tax ID"),     QStringLiteral("Street"),
                             QStringLiteral("City"),           QStringLiteral("St"),         QStringLiteral("Zip Code"),
                             QStringLiteral("Box 4"),          QStringLiteral("F1099MISC1"), QStringLiteral("Notes")};
    const ImportMapping mapping = GuessImportMapping(header, FormType::Form1099NEC, &unplaced);
    QStringList keys;
    for (const PayeeColumn *column : mapping)
        keys.append(column ? column->key : QStringLiteral("-"));
    // "Box 4" goes into the chosen form's F1099NEC4, a key such as "F1099MISC1" matches itself,
    // "St" becomes State, and "Notes" maps to no column.
    EXPECT_EQ(keys.join(u' ').toStdString(), "PayeeName SSN_IDNum Address1 City State ZipCode F1099NEC4 F1099MISC1 -");
    EXPECT_EQ(unplaced, QStringList{QStringLiteral("Notes")});
}

// Every field of every form filled, exported and imported into a new file: the same records,
// byte for byte.
TEST(CsvImport, ExportThenImportGivesTheSameRecords)
{
    std::vector<TPayeeRecord> payees;
    for (int i = 0; i < 3; ++i) {
        TPayeeRecord payee;
        int n = 0;
        for (const PayeeColumn &column : PayeeColumns()) {
            ++n;
            // SSN and EIN columns get no value here; SSN_IDNum is set after the loop.
            if (column.value == ColumnValue::Ssn || column.value == ColumnValue::Ein)
                continue;
            const FieldDef &def = fieldDef(column.field);
            switch (column.value) {
            case ColumnValue::Amount:
                // Falling amounts: a box never exceeds one listed before it (1b ≤ 1a, 2a ≤ 1).
                payee.setAmount(column.field, 100000 - 100 * n + i + 0.25);
                break;
            case ColumnValue::Flag:
                payee.setFlag(column.field, (n + i) % 2 == 0);
                break;
            case ColumnValue::Integer:
                payee.setInteger(column.field, n % 90 + i + 1);
                break;
            case ColumnValue::Date:
                // The month comes from the payee (1 to 3), and the day is 10 to 18 from the column
                // count.
                payee.setText(column.field, QStringLiteral("0%1/1%2/2022").arg(i + 1).arg(n % 9));
                break;
            case ColumnValue::State:
                payee.setText(column.field, i == 1 ? QStringLiteral("NY") : QStringLiteral("CT"));
                break;
            default:
                // Each text names its payee, its column and its key, cut to the field's capacity
                // so it fits unchanged.
                payee.setText(column.field,
                              (QStringLiteral("T%1 %2 ").arg(i).arg(n) + column.key).left(def.capacity()));
                break;
            }
        }
        payee.setFlag(F::Individual, i == 0);
        payee.setText(F::LastName, QStringLiteral("Lee"));
        payee.setText(F::FirstName, QStringLiteral("Ann %1").arg(i));
        payee.setText(F::PayeeName, i == 0 ? QStringLiteral("Ann 0 Lee") : QStringLiteral("Business %1").arg(i));
        payee.setText(F::SSN_IDNum, QStringLiteral("401-23-456%1").arg(i));
        payee.setText(F::ZipCode, QStringLiteral("0610%1").arg(i));
        payee.setText(F::F1099R7, QStringLiteral("7"));
        payee.setText(F::F1099R11, QStringLiteral("2015"));
        // Box 2a of the 1099-DIV holds at least boxes 2b, 2c, 2d and 2f together.
        for (const F part : {F::F1099DIV2b, F::F1099DIV2c, F::F1099DIV2d, F::F1099DIV2f})
            payee.setAmount(part, 1.25 + i);
        PayeeBinding().compose(payee);
        payees.push_back(payee);
    }
    QBuffer csv;
    csv.open(QIODevice::WriteOnly);
    std::size_t next = 0;
    // The lambda hands out one payee per call and null after the last; with no form given, the
    // export must report 3 rows.
    ASSERT_EQ(ExportPayees(
                  csv, [&]() { return next < payees.size() ? &payees[next++] : nullptr; }, std::nullopt),
              3);

    QTemporaryDir dir;
    // The exported bytes go straight into a new file's import, with no form.
    const Imported imported = importInto(dir, csv.data(), std::nullopt);
    for (const ImportRow &row : imported.plan.rows)
        EXPECT_TRUE(row.messages.isEmpty()) << "line " << row.line << ": " << row.messages.join(u'|').toStdString();
    ASSERT_EQ(imported.payees.size(), payees.size());
    for (std::size_t i = 0; i < payees.size(); ++i)
        EXPECT_EQ(ImageOf(imported.payees[i]), ImageOf(payees[i])) << "payee " << i;
}

} // namespace
