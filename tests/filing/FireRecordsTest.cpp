// The FIRE file the writer makes, read back byte by byte against positions copied by hand from the
// record layouts of tax year 2022: the B record of each form with its amount codes, a transmission
// of two payers and two forms with its order, counts, control totals and state totals, the texts
// FIRE takes, and the faults the user must mend before any file is written.
#include "filing/FireWriter.h"
#include "helpers/AppException.h"
#include "support/QtPrinters.h"
#include "support/RecordFiles.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

using namespace kovrin;
using namespace Qt::StringLiterals;

namespace {

using F = PayeeField;
using R = PayerField;

// Every record is this many bytes, line end included. recordsOf cuts the written file at this
// width, and expectFields checks it before it compares any field.
constexpr int kRecordLength = 750;

// Bytes expected at the 1-based positions `start` to `start + length - 1`, as the layout tables
// count them; a text shorter than its field is followed by blanks.
struct Field
{
    // 1-based, as the layout tables count, so at() and recordOf() subtract one before they index
    // into the QByteArray.
    int start;
    // The field's width. bytes may be shorter and is then padded with blanks up to it, but it must
    // not be longer: expectFields stops on that.
    int length;
    QByteArray bytes;
};

// The B record's payment amount fields (12 positions each) and the C and K records' control
// totals (18 each), by amount code.
// clang-format off
constexpr std::pair<char, int> kPaymentAmounts[] = {
    {'1', 55},  {'2', 67},  {'3', 79},  {'4', 91},  {'5', 103}, {'6', 115}, {'7', 127}, {'8', 139}, {'9', 151},
    {'A', 163}, {'B', 175}, {'C', 187}, {'D', 199}, {'E', 211}, {'F', 223}, {'G', 235}, {'H', 247}, {'J', 259},
};
// Same codes in the same order as kPaymentAmounts, each 18 positions after the last: code '1' at
// 16, code '2' at 16 + 18 = 34, and code 'J' at 322.
constexpr std::pair<char, int> kControlTotals[] = {
    {'1', 16},  {'2', 34},  {'3', 52},  {'4', 70},  {'5', 88},  {'6', 106}, {'7', 124}, {'8', 142}, {'9', 160},
    {'A', 178}, {'B', 196}, {'C', 214}, {'D', 232}, {'E', 250}, {'F', 268}, {'G', 286}, {'H', 304}, {'J', 322},
};
// clang-format on

// Amounts by code, written out in cents as the field holds them.
using Amounts = std::map<char, QByteArray>;

// Every amount field of `table`: the given ones, zeros for the others.
std::vector<Field> amountFields(std::span<const std::pair<char, int>> table, int length, const Amounts &given)
{
    // One field per table entry, in table order, so the result covers all 18 codes whether or not
    // the case names them.
    std::vector<Field> fields;
    // Counts the given codes that the table holds. Map keys are distinct, so this equals
    // given.size() only when every given code is a FIRE code: for given {'1','K'} it ends at 1
    // against 2.
    std::size_t used = 0;
    for (const auto &[code, start] : table) {
        const auto found = given.find(code);
        used += found != given.end() ? 1 : 0;
        // A code the case does not give is expected as zeros across the whole field: twelve '0'
        // for a payment amount, eighteen for a control total.
        fields.push_back({start, length, found != given.end() ? found->second : QByteArray(length, '0')});
    }
    // A non-fatal check, so the fields are still returned and the record is still compared even if
    // a case names a bad code.
    EXPECT_EQ(used, given.size()) << "an amount code of the case is not a FIRE amount code";
    return fields;
}

// Converts the 1-based layout position into QByteArray's 0-based index: start 288 with length 40
// reads indices 287 to 326.
std::string at(const QByteArray &record, int start, int length)
{
    return record.mid(start - 1, length).toStdString();
}

void expectFields(const QByteArray &record, const std::vector<Field> &fields, const std::string &what)
{
    // This ASSERT returns only from this helper. A record of the wrong length skips its field
    // checks, but the calling test goes on.
    ASSERT_EQ(record.size(), kRecordLength) << what;
    for (const Field &field : fields) {
        // An expected text longer than its field is a mistake in the table itself. leftJustified
        // does not cut it short, so the comparison below would report a misleading mismatch.
        ASSERT_LE(field.bytes.size(), field.length) << what << ", position " << field.start;
        // Blanks pad the expected text to the field's width, as the writer pads a short text. "ANN
        // LEE" is expected as its 7 letters followed by 33 blanks at 288-327.
        EXPECT_EQ(at(record, field.start, field.length), field.bytes.leftJustified(field.length).toStdString())
            << what << ", positions " << field.start << "-" << field.start + field.length - 1;
    }
    // Every record type ends with CR LF at positions 749-750, whatever fields it holds.
    EXPECT_EQ(at(record, 749, 2), "\r\n") << what;
}

// The record that holds `fields` and blanks elsewhere, with its line end at 749-750.
QByteArray recordOf(const std::vector<Field> &fields)
{
    // Starts from all blanks, so every position that no field names is expected to be blank.
    // BRecordOfEachForm compares whole B records against this.
    QByteArray record(kRecordLength, ' ');
    // Index 748 is 0-based for position 749. Each replace below swaps exactly field.length bytes,
    // so the record stays 750 bytes as long as every text fits its field.
    record.replace(748, 2, "\r\n");
    for (const Field &field : fields)
        record.replace(field.start - 1, field.length, field.bytes.leftJustified(field.length));
    return record;
}

// Eight digits, zero-padded: 3 becomes "00000003". Records count from 1 at the T record, so the
// first B record after T and A is number 3.
QByteArray sequenceNumber(int number)
{
    return QByteArray::number(number).rightJustified(8, '0');
}

// In TransmissionOfTwoPayersAndTwoForms the T record is expected to hold this TIN without its
// hyphen at 7-15 and this TCC at 16-20.
FireTransmitter transmitter()
{
    FireTransmitter t;
    t.tcc = u"A1B2C"_s;
    t.tin = u"45-6789012"_s;
    t.name = u"Ledger Works"_s;
    t.address = u"1 State St"_s;
    t.city = u"Hartford"_s;
    t.state = u"CT"_s;
    t.zip = u"06103"_s;
    t.contactName = u"Mary Jones"_s;
    t.contactPhone = u"860-555-0100"_s;
    t.contactEmail = u"mary@ledger.example"_s;
    return t;
}

// The A records are expected to carry this payer's EIN as the nine digits 234567890 at 12-20 and
// its name upper-cased at 53.
TPayerRecord acmePayer()
{
    TPayerRecord payer;
    payer.setText(R::PayerName, u"Acme Supply Co"_s);
    payer.setText(R::Address1, u"100 Pearl St"_s);
    payer.setText(R::City, u"Hartford"_s);
    payer.setText(R::State, u"CT"_s);
    payer.setText(R::ZipCode, u"06103"_s);
    payer.setText(R::PhoneNum, u"860-555-0199"_s);
    payer.setText(R::EmpIDNum, u"23-4567890"_s);
    payer.setText(R::StateName1, u"CT"_s);
    payer.setText(R::StateName2, u"WI"_s);
    return payer;
}

// The payees of a payer file, walked in the order given, as often as the writer asks.
std::function<NextFirePayee()> walkOf(std::vector<TPayeeRecord> payees)
{
    // The list is shared by the factory and every walker it makes, so the payee pointers they hand
    // out stay valid as long as any of them lives.
    auto list = std::make_shared<const std::vector<TPayeeRecord>>(std::move(payees));
    // Each call makes a new walker that starts at the first payee. If the writer walks the payees
    // more than once, it sees all of them each time.
    return [list] {
        // Each walker keeps its own counter, captured by value, which is why the lambda is
        // mutable.
        return NextFirePayee([list, index = std::size_t(0)]() mutable -> FirePayee {
            // Once every payee has been handed out, each further call returns a
            // default-constructed FirePayee.
            if (index == list->size())
                return {};
            const std::size_t at = index++;
            // Pairs each payee with its 0-based position in the list.
            // FaultsNameThePayeeAndBoxToMend expects payeeIndex 0 for its only payee.
            return {&(*list)[at], int(at)};
        });
    };
}

// Each problem Check finds is reported as a non-fatal failure that names its box and message.
// Writing is still attempted afterwards.
QByteArray written(const FireWriter &writer, FireSummary *summary = nullptr)
{
    for (const FireProblem &problem : writer.Check())
        ADD_FAILURE() << problem.box.toStdString() << ": " << problem.message.toStdString();
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    // Writes into an in-memory buffer. When Check has problems, FaultsNameThePayeeAndBoxToMend
    // expects this call to throw AppException and leave the buffer empty.
    const FireSummary result = writer.Write(buffer);
    if (summary)
        *summary = result;
    return buffer.data();
}

std::vector<QByteArray> recordsOf(const QByteArray &file)
{
    // The loop below drops any trailing partial record, so this expectation is what catches one. A
    // 1,600-byte file gives two records and fails here.
    EXPECT_EQ(file.size() % kRecordLength, 0) << "the file is not whole records";
    std::vector<QByteArray> records;
    for (qsizetype i = 0; i + kRecordLength <= file.size(); i += kRecordLength)
        records.push_back(file.mid(i, kRecordLength));
    return records;
}

// The first byte of each record is its type letter, so a one-payer file of one form reads "TABCF".
std::string typesOf(const std::vector<QByteArray> &records)
{
    std::string types;
    for (const QByteArray &record : records)
        types += record.at(0);
    return types;
}

// A payee of the form table and what its B record holds whatever the form.
struct Payee
{
    // The input handed to the writer.
    TPayeeRecord record;
    // The B record fields fixed by the payee's own data: name control 7-10, TIN type 11, TIN
    // 12-20, name lines, address, city, state and ZIP.
    std::vector<Field> identity;
};

// An individual payee with TIN type "2". The name is written first name first at 288, upper-cased
// with accents dropped, and the name control is the last name's first four letters.
Payee individual(const std::function<void(TPayeeRecord &)> &fill)
{
    TPayeeRecord payee = test::Individual(u"García"_s, u"José"_s);
    payee.setInteger(F::RecNum, 1);
    payee.setText(F::SSN_IDNum, u"234-56-7890"_s);
    payee.setText(F::Address1, u"12 Elm St. Apt 4"_s);
    payee.setText(F::City, u"Hartford"_s);
    payee.setText(F::State, u"CT"_s);
    payee.setText(F::ZipCode, u"06103"_s);
    // Runs after the shared fields are set, so a case can add its boxes. The identity expectations
    // do not change, so a fill must leave the name, TIN and address alone.
    fill(payee);
    // Hyphens are dropped from the TIN ("234-56-7890" becomes "234567890"). Lower-case letters in
    // the address come out in capitals, and the period stays.
    return {payee,
            {{7, 4, "GARC"},
             {11, 1, "2"},
             {12, 9, "234567890"},
             {288, 40, "JOSE GARCIA"},
             {368, 40, "12 ELM ST. APT 4"},
             {448, 40, "HARTFORD"},
             {488, 2, "CT"},
             {490, 9, "06103"}}};
}

// A business payee with TIN type "1". Its CompName is expected as the second name line at 328, and
// its ZIP+4 "53202-1234" as the nine digits "532021234".
Payee business(const std::function<void(TPayeeRecord &)> &fill)
{
    TPayeeRecord payee = test::Business(u"Birch & Sons Supply"_s);
    payee.setInteger(F::RecNum, 2);
    payee.setText(F::CompName, u"Attn Payables Dept"_s);
    payee.setText(F::SSN_IDNum, u"39-1234567"_s);
    payee.setText(F::Address1, u"400 N. Water St, Suite 5"_s);
    payee.setText(F::City, u"Milwaukee"_s);
    payee.setText(F::State, u"WI"_s);
    payee.setText(F::ZipCode, u"53202-1234"_s);
    fill(payee);
    return {payee,
            {{7, 4, "BIRC"},
             {11, 1, "1"},
             {12, 9, "391234567"},
             {288, 40, "BIRCH & SONS SUPPLY"},
             {328, 40, "ATTN PAYABLES DEPT"},
             {368, 40, "400 N. WATER ST, SUITE 5"},
             {448, 40, "MILWAUKEE"},
             {488, 2, "WI"},
             {490, 9, "532021234"}}};
}

struct PayeeCase
{
    Payee payee;
    Amounts amounts;        // the payment amounts by code; the others are zeros
    // The form-specific bytes: the account number at 21-40, the form's own positions 544-748, and
    // the state tax at 723 and the field at 735.
    std::vector<Field> own; // the account number and the form's positions 544-748
};

struct FormCase
{
    FormType form;
    QByteArray typeOfReturn; // A record, 26-27
    // In code order, exactly the union of the codes the payees' B records use. For 1099-NEC, {1,4}
    // and {1} give "14"; for 1099-MISC, the two payees together give "1234568ABCDEF".
    QByteArray amountCodes;  // A record, 28-45: the codes the B records use
    std::vector<PayeeCase> payees;
};

// One or two payees of each form with its boxes filled; the expected bytes from the layout and
// amount code tables.
std::vector<FormCase> formCases()
{
    // Box numbers and amount codes often differ, and the pairing is read off the expected bytes of
    // each case, with amounts in cents padded to 12 digits: 1234.56 becomes "000000123456".
    return {
        {FormType::Form1099NEC,
         "NE",
         "14",
         {{individual([](TPayeeRecord &p) {
               p.setText(F::AcctNum1099NEC, u"NEC-1001"_s);
               p.setAmount(F::F1099NEC1, 1234.56);
               p.setAmount(F::F1099NEC4, 100.00);
               p.setFlag(F::F1099NEC2, true);
               p.setFlag(F::SecTINnot1099NEC, true);
               // Both state lines' tax goes into the one field at 723: 45.67 + 10.00 = 55.67,
               // written as "000000005567".
               p.setAmount(F::F1099NEC5_1, 45.67);
               p.setAmount(F::F1099NEC5_2, 10.00);
               p.setAmount(F::F1099NEC7_1, 1234.56);
           }),
           {{'1', "000000123456"}, {'4', "000000010000"}},
           {{21, 20, "NEC-1001"}, {544, 1, "2"}, {547, 1, "1"}, {723, 12, "000000005567"}, {735, 12, "000000000000"}}},
          {business([](TPayeeRecord &p) { p.setAmount(F::F1099NEC1, 600.00); }),
           {{'1', "000000060000"}},
           {{723, 12, "000000000000"}, {735, 12, "000000000000"}}}}},
        {FormType::Form1099MISC,
         "A",
         "1234568ABCDEF",
         {{business([](TPayeeRecord &p) {
               p.setText(F::AcctNum1099MISC, u"m/2022#7"_s);
               p.setAmount(F::F1099MISC1, 1500.00);
               p.setAmount(F::F1099MISC3, 250.75);
               p.setAmount(F::F1099MISC4, 50.00);
               // For 1099-MISC, box 10 is code C, box 14 is code B, box 15 is code E and box 11 is
               // code F. Each box flag is written as a "1" at its own position.
               p.setAmount(F::F1099MISC10, 999.99);
               p.setAmount(F::F1099MISC11, 300.00);
               p.setAmount(F::F1099MISC14, 2500.00);
               p.setAmount(F::F1099MISC15, 400.00);
               p.setFlag(F::F1099MISC7, true);
               p.setFlag(F::FATCA1099MISC, true);
               p.setFlag(F::SecTINnot1099MISC, true);
               p.setAmount(F::F1099MISC16_1, 20.00);
           }),
           {{'1', "000000150000"},
            {'3', "000000025075"},
            {'4', "000000005000"},
            {'B', "000000250000"},
            {'C', "000000099999"},
            {'E', "000000040000"},
            {'F', "000000030000"}},
           {{21, 20, "M/2022#7"},
            {544, 1, "2"},
            {547, 1, "1"},
            {548, 1, "1"},
            {723, 12, "000000002000"},
            {735, 12, "000000000000"}}},
          {individual([](TPayeeRecord &p) {
               p.setAmount(F::F1099MISC2, 10.50);
               p.setAmount(F::F1099MISC5, 3.00);
               p.setAmount(F::F1099MISC6, 75.25);
               p.setAmount(F::F1099MISC8, 12.00);
               p.setAmount(F::F1099MISC9, 5.00);
               p.setAmount(F::F1099MISC12, 7.00);
           }),
           {{'2', "000000001050"},
            {'5', "000000000300"},
            {'6', "000000007525"},
            {'8', "000000001200"},
            {'A', "000000000500"},
            {'D', "000000000700"}},
           {{723, 12, "000000000000"}, {735, 12, "000000000000"}}}}},
        {FormType::Form1099INT,
         "6",
         "12345689ABDE",
         {{individual([](TPayeeRecord &p) {
               p.setText(F::AcctNum1099INT, u"INT 555"_s);
               p.setAmount(F::F1099INT1, 321.09);
               p.setAmount(F::F1099INT2, 5.00);
               p.setAmount(F::F1099INT3, 40.00);
               p.setAmount(F::F1099INT4, 12.00);
               p.setAmount(F::F1099INT5, 1.00);
               p.setAmount(F::F1099INT6, 3.21);
               // The country is upper-cased at 547 ("CANADA"), and box 14's "123456ab7" is
               // upper-cased and right-justified in 13 positions, behind four blanks.
               p.setText(F::F1099INT7, u"Canada"_s);
               p.setAmount(F::F1099INT8, 20.00);
               p.setAmount(F::F1099INT9, 2.00);
               p.setAmount(F::F1099INT10, 4.00);
               p.setAmount(F::F1099INT11, 6.00);
               p.setAmount(F::F1099INT12, 7.00);
               p.setAmount(F::F1099INT13, 8.00);
               p.setText(F::F1099INT14, u"123456ab7"_s);
               p.setFlag(F::FATCA1099INT, true);
               p.setFlag(F::SecTINnot1099INT, true);
               p.setAmount(F::F1099INT17_1, 9.99);
           }),
           {{'1', "000000032109"},
            {'2', "000000000500"},
            {'3', "000000004000"},
            {'4', "000000001200"},
            {'5', "000000000100"},
            {'6', "000000000321"},
            {'8', "000000002000"},
            {'9', "000000000200"},
            {'A', "000000000400"},
            {'B', "000000000600"},
            {'D', "000000000800"},
            {'E', "000000000700"}},
           {{21, 20, "INT 555"},
            {544, 1, "2"},
            {547, 40, "CANADA"},
            {587, 13, "    123456AB7"},
            {600, 1, "1"},
            {723, 12, "000000000999"},
            {735, 12, "000000000000"}}}}},
        {FormType::Form1099DIV,
         "1",
         "12356789ABCDEFGHJ",
         {{business([](TPayeeRecord &p) {
               p.setText(F::AcctNum1099DIV, u"D-77"_s);
               p.setAmount(F::F1099DIV1a, 1000.00);
               p.setAmount(F::F1099DIV1b, 800.00);
               // For 1099-DIV, box 2a is code 3, 2b is 6, 2c is 7, 2d is 8, 2e is H and 2f is J.
               // No box uses code 4, so it is absent from this form's amount codes.
               p.setAmount(F::F1099DIV2a, 150.00);
               p.setAmount(F::F1099DIV2b, 10.00);
               p.setAmount(F::F1099DIV2c, 11.00);
               p.setAmount(F::F1099DIV2d, 12.00);
               p.setAmount(F::F1099DIV2e, 13.00);
               p.setAmount(F::F1099DIV2f, 14.00);
               p.setAmount(F::F1099DIV3, 20.00);
               p.setAmount(F::F1099DIV4, 24.00);
               p.setAmount(F::F1099DIV5, 30.00);
               p.setAmount(F::F1099DIV6, 6.00);
               p.setAmount(F::F1099DIV7, 7.77);
               p.setText(F::F1099DIV8, u"France"_s);
               p.setAmount(F::F1099DIV9, 90.00);
               p.setAmount(F::F1099DIV10, 100.00);
               p.setAmount(F::F1099DIV12, 120.00);
               p.setAmount(F::F1099DIV13, 130.00);
               p.setFlag(F::FATCA1099DIV, true);
               p.setAmount(F::F1099DIV16_1, 5.55);
               p.setAmount(F::F1099DIV16_2, 4.45);
           }),
           {{'1', "000000100000"},
            {'2', "000000080000"},
            {'3', "000000015000"},
            {'5', "000000003000"},
            {'6', "000000001000"},
            {'7', "000000001100"},
            {'8', "000000001200"},
            {'9', "000000002000"},
            {'A', "000000002400"},
            {'B', "000000000600"},
            {'C', "000000000777"},
            {'D', "000000009000"},
            {'E', "000000010000"},
            {'F', "000000012000"},
            {'G', "000000013000"},
            {'H', "000000001300"},
            {'J', "000000001400"}},
           {{21, 20, "D-77"},
            {547, 40, "FRANCE"},
            {587, 1, "1"},
            {723, 12, "000000001000"},
            {735, 12, "000000000000"}}}}},
        {FormType::Form1099R,
         "9",
         "12345689B",
         {{individual([](TPayeeRecord &p) {
               p.setText(F::AcctNum1099R, u"R-1"_s);
               p.setAmount(F::F1099R1, 10000.00);
               // Box 2a goes to code 2. The flags 2b1, 2b2 and 7a land as "1" at 547, 548 and 549,
               // and the distribution code "7" is padded to "7 " at 545-546.
               p.setAmount(F::F1099R2, 8000.00);
               p.setFlag(F::F1099R2b1, true);
               p.setFlag(F::F1099R2b2, true);
               p.setAmount(F::F1099R3, 500.00);
               p.setAmount(F::F1099R4, 1600.00);
               p.setAmount(F::F1099R5, 200.00);
               p.setAmount(F::F1099R6, 300.00);
               p.setText(F::F1099R7, u"7"_s);
               p.setFlag(F::F1099R7a, true);
               p.setAmount(F::F1099R8, 50.00);
               p.setInteger(F::F1099R9a, 25);
               p.setAmount(F::F1099R9b, 1000.00);
               p.setAmount(F::F1099R10, 25.00);
               p.setText(F::F1099R11, u"2015"_s);
               // MM/DD/YYYY dates are written as YYYYMMDD: "03/15/2022" becomes "20220315" at 557.
               // Box 9a's percentage 25 becomes "25" at 550-551.
               p.setText(F::F1099RDOP, u"03/15/2022"_s);
               p.setFlag(F::FATCA1099R, true);
               p.setAmount(F::F1099R14_1, 400.00);
               p.setAmount(F::F1099R17_1, 100.00);
           }),
           {{'1', "000001000000"},
            {'2', "000000800000"},
            {'3', "000000050000"},
            {'4', "000000160000"},
            {'5', "000000020000"},
            {'6', "000000030000"},
            {'8', "000000005000"},
            {'9', "000000100000"},
            {'B', "000000002500"}},
           {{21, 20, "R-1"},
            {545, 2, "7"},
            {547, 1, "1"},
            {548, 1, "1"},
            {549, 1, "1"},
            {550, 2, "25"},
            {552, 4, "2015"},
            {556, 1, "1"},
            {557, 8, "20220315"},
            {723, 12, "000000040000"},
            {735, 12, "000000010000"}}},
          {business([](TPayeeRecord &p) {
               p.setAmount(F::F1099R1, 5000.00);
               // A lower-case distribution code is upper-cased: "g4" is expected as "G4".
               p.setText(F::F1099R7, u"g4"_s);
           }),
           {{'1', "000000500000"}},
           {{545, 2, "G4"}, {723, 12, "000000000000"}, {735, 12, "000000000000"}}}}},
        {FormType::Form1099S,
         "S",
         "25",
         {{individual([](TPayeeRecord &p) {
               p.setText(F::AcctNum1099S, u"S-9"_s);
               p.setText(F::F1099S1, u"06/30/2022"_s);
               // Box 2 goes to code 2 and box 6 to code 5. The two lines of box 3 are joined with
               // one blank into the 39 positions at 556.
               p.setAmount(F::F1099S2, 350000.00);
               p.setText(F::F1099S3_1, u"22 Oak Lane"_s);
               p.setText(F::F1099S3_2, u"Hartford CT 06105"_s);
               p.setFlag(F::F1099S4, true);
               p.setFlag(F::F1099S5, true);
               p.setAmount(F::F1099S6, 1200.50);
           }),
           {{'2', "000035000000"}, {'5', "000000120050"}},
           {{21, 20, "S-9"},
            {547, 1, "1"},
            {548, 8, "20220630"},
            {556, 39, "22 OAK LANE HARTFORD CT 06105"},
            {595, 1, "1"},
            {723, 12, "000000000000"},
            {735, 12, "000000000000"}}}}},
        {FormType::Form1098,
         "3",
         "12346",
         {{individual([](TPayeeRecord &p) {
               p.setText(F::AcctNum1098, u"Loan 4471"_s);
               p.setAmount(F::F1098_1, 8500.00);
               p.setAmount(F::F1098_2, 250000.00);
               // Box 6 (1500.00) goes to code 2 and box 2 (250000.00) to code 6. Box 3's date
               // becomes "20180501" at 544, and box 9's count 2 becomes "0002" at 670.
               p.setText(F::F1098_3, u"05/01/2018"_s);
               p.setAmount(F::F1098_4, 120.00);
               p.setAmount(F::F1098_5, 600.00);
               p.setAmount(F::F1098_6, 1500.00);
               p.setFlag(F::F1098_7, true);
               p.setText(F::F1098_8_1, u"22 Oak Lane"_s);
               p.setText(F::F1098_8_2, u"Hartford CT"_s);
               p.setInteger(F::F1098_9, 2);
               p.setText(F::F1098_10, u"Escrow, tax 1,200.00"_s);
               p.setText(F::F1098_11, u"04/15/2018"_s);
           }),
           {{'1', "000000850000"},
            {'2', "000000150000"},
            {'3', "000000012000"},
            {'4', "000000060000"},
            {'6', "000025000000"}},
           {{21, 20, "LOAN 4471"},
            {544, 8, "20180501"},
            {552, 1, "1"},
            {553, 39, "22 OAK LANE HARTFORD CT"},
            {592, 39, "ESCROW, TAX 1,200.00"},
            {670, 4, "0002"},
            {723, 8, "20180415"}}}}},
    };
}

// Each form is written alone with combined filing off, so the expected file is T, A, one B per
// payee, C and F, with no K record.
TEST(FireRecords, BRecordOfEachForm)
{
    for (const FormCase &c : formCases()) {
        SCOPED_TRACE(FormName(c.form).toStdString());
        FireWriter writer(transmitter(), {{c.form}, false, false});
        std::vector<TPayeeRecord> payees;
        for (const PayeeCase &payee : c.payees)
            payees.push_back(payee.payee.record);
        writer.AddFiler({u"ACME.PE22"_s, acmePayer(), walkOf(payees)});
        const std::vector<QByteArray> records = recordsOf(written(writer));
        ASSERT_EQ(typesOf(records), "TA" + std::string(c.payees.size(), 'B') + "CF");

        expectFields(records[1], {{26, 2, c.typeOfReturn}, {28, 18, c.amountCodes}}, "A record");
        for (std::size_t i = 0; i < c.payees.size(); ++i) {
            const PayeeCase &payee = c.payees[i];
            // Sequence numbers start at 3 because T is record 1 and A is record 2.
            std::vector<Field> expected = {{1, 1, "B"}, {2, 4, "2022"}, {500, 8, sequenceNumber(int(i) + 3)}};
            expected.insert(expected.end(), payee.payee.identity.begin(), payee.payee.identity.end());
            const std::vector<Field> amounts = amountFields(kPaymentAmounts, 12, payee.amounts);
            expected.insert(expected.end(), amounts.begin(), amounts.end());
            expected.insert(expected.end(), payee.own.begin(), payee.own.end());
            const std::string what = "B record " + std::to_string(i + 1);
            // Checks each named field first for a readable message, then compares the whole record
            // with recordOf(expected), so any stray byte in an unnamed position fails.
            expectFields(records[2 + i], expected, what);
            // Positions not named above (the form's blanks among them) hold blanks.
            EXPECT_EQ(records[2 + i].toStdString(), recordOf(expected).toStdString()) << what;
        }
    }
}

// A payee with a valid address: `tin` and the reported boxes make the rest.
TPayeeRecord located(TPayeeRecord payee, int recNum, const QString &tin)
{
    // Keeps the name and kind that the payee was made with, and sets only the record number, TIN
    // and a valid address.
    payee.setInteger(F::RecNum, recNum);
    payee.setText(F::SSN_IDNum, tin);
    payee.setText(F::Address1, u"9 Hill Rd"_s);
    payee.setText(F::City, u"Hartford"_s);
    payee.setText(F::State, u"CT"_s);
    payee.setText(F::ZipCode, u"06105"_s);
    return payee;
}

// Worked counts: Ann and Carl give two 1099-MISC returns, Ann and Birch two 1099-NEC, and Elm and
// Fay two more. That makes six B records, one K per state per form for Acme (three), and none for
// Baker.
TEST(FireRecords, TransmissionOfTwoPayersAndTwoForms)
{
    // Acme's state lines are CT (08) and WI (55), both in the Combined Federal/State Filing
    // Program; Baker's is NY, which is not.
    TPayeeRecord ann = located(test::Individual(u"Lee"_s, u"Ann"_s), 1, u"234-56-7891"_s);
    ann.setAmount(F::F1099NEC1, 1000.00);
    ann.setAmount(F::F1099NEC5_1, 50.00);
    ann.setAmount(F::F1099NEC7_1, 1000.00);
    ann.setAmount(F::F1099MISC1, 200.00);
    ann.setAmount(F::F1099MISC16_2, 10.00);
    ann.setAmount(F::F1099MISC18_2, 200.00);
    TPayeeRecord birch = located(test::Business(u"Birch Tree Farms"_s), 2, u"39-2345678"_s);
    birch.setAmount(F::F1099NEC1, 2000.00);
    birch.setAmount(F::F1099NEC4, 150.00);
    birch.setAmount(F::F1099NEC5_2, 80.00);
    // Box 1 rounds to 0: no 1099-NEC.
    TPayeeRecord carl = located(test::Individual(u"Diaz"_s, u"Carl"_s), 3, u"234-56-7892"_s);
    // 0.004 rounds to zero cents, so Carl gets no 1099-NEC and his 1099-MISC B record holds zeros
    // under code 1.
    carl.setAmount(F::F1099NEC1, 0.004);
    carl.setAmount(F::F1099MISC3, 500.00);
    carl.setAmount(F::F1099MISC4, 30.00);
    // Nothing to report: no B record at all.
    const TPayeeRecord dora = located(test::Individual(u"Finch"_s, u"Dora"_s), 4, u"234-56-7893"_s);
    TPayeeRecord elm = located(test::Business(u"Elm Street Bakery"_s), 1, u"45-1234567"_s);
    elm.setAmount(F::F1099NEC1, 750.00);
    elm.setAmount(F::F1099NEC5_1, 30.00);
    TPayeeRecord fay = located(test::Individual(u"Gold"_s, u"Fay"_s), 2, u"234-56-7894"_s);
    fay.setAmount(F::F1099NEC1, 250.25);

    TPayerRecord baker;
    baker.setText(R::PayerName, u"Baker Tools Inc"_s);
    baker.setText(R::Address1, u"9 Mill Rd"_s);
    baker.setText(R::City, u"Albany"_s);
    baker.setText(R::State, u"NY"_s);
    baker.setText(R::ZipCode, u"12207"_s);
    baker.setText(R::EmpIDNum, u"34-5678901"_s);
    baker.setText(R::StateName1, u"NY"_s);

    // Two forms and combined filing on. Baker's A record is expected to leave the combined
    // indicator at 6 blank, because its only state is outside the program.
    FireWriter writer(transmitter(), {{FormType::Form1099NEC, FormType::Form1099MISC}, false, true});
    writer.AddFiler({u"ACME.PE22"_s, acmePayer(), walkOf({ann, birch, carl, dora})});
    writer.AddFiler({u"BAKER.PE22"_s, baker, walkOf({elm, fay})});
    FireSummary summary;
    const std::vector<QByteArray> records = recordsOf(written(writer, &summary));
    // Each payer's forms in form order (the 1099-MISC before the 1099-NEC), its K records after
    // its C record in state code order.
    ASSERT_EQ(typesOf(records), "TABBCKABBCKKABBCF");

    // A record fields: year, combined filing indicator at 6, payer TIN at 12-20, type of return at
    // 26-27, amount codes at 28-45 and payer name at 53-92.
    const auto a = [](QByteArray combined, QByteArray tin, QByteArray type, QByteArray codes, QByteArray name) {
        return std::vector<Field>{{2, 4, "2022"}, {6, 1, combined}, {12, 9, tin},
                                  {26, 2, type},  {28, 18, codes},  {53, 40, name}};
    };
    // B record fields: every payment amount (zeros where none is given), the payee name, the state
    // tax at 723 and the state code at 747-748. Carl's code is blank because he has no state tax.
    const auto b = [](QByteArray name, const Amounts &amounts, QByteArray stateTax, QByteArray stateCode) {
        std::vector<Field> fields = amountFields(kPaymentAmounts, 12, amounts);
        fields.insert(fields.end(), {{288, 40, name}, {723, 12, stateTax}, {747, 2, stateCode}});
        return fields;
    };
    // C record fields: the payee count at 2-9 and all 18 control totals. For Acme's 1099-NEC, code
    // 1 is 1000.00 + 2000.00 = 3000.00, written as "000000000000300000".
    const auto c = [](QByteArray payees, const Amounts &totals) {
        std::vector<Field> fields = amountFields(kControlTotals, 18, totals);
        fields.push_back({2, 8, payees});
        return fields;
    };
    // A K record holds the C fields for one state's payees only, plus that state's tax total at
    // 707 and zeros at 725-742. For 55 under 1099-NEC, that is Birch alone, with 80.00 of tax.
    const auto k = [&c](QByteArray payees, const Amounts &totals, QByteArray stateTax, QByteArray stateCode) {
        std::vector<Field> fields = c(payees, totals);
        fields.insert(fields.end(), {{707, 18, stateTax}, {725, 18, "000000000000000000"}, {747, 2, stateCode}});
        return fields;
    };
    // The T record counts 6 payees at 296. The F record counts 3 A records at 2-9 and 6 payees at
    // 50-57. Baker's C total is 750.00 + 250.25 = 1000.25.
    const std::vector<std::vector<Field>> expected = {
        {{2, 4, "2022"}, {7, 9, "456789012"}, {16, 5, "A1B2C"}, {28, 1, ""}, {296, 8, "00000006"}, {518, 1, "V"}},
        a("1", "234567890", "A", "134", "ACME SUPPLY CO"),
        b("ANN LEE", {{'1', "000000020000"}}, "000000001000", "55"),
        b("CARL DIAZ", {{'3', "000000050000"}, {'4', "000000003000"}}, "000000000000", ""),
        c("00000002", {{'1', "000000000000020000"}, {'3', "000000000000050000"}, {'4', "000000000000003000"}}),
        k("00000001", {{'1', "000000000000020000"}}, "000000000000001000", "55"),
        a("1", "234567890", "NE", "14", "ACME SUPPLY CO"),
        b("ANN LEE", {{'1', "000000100000"}}, "000000005000", "08"),
        b("BIRCH TREE FARMS", {{'1', "000000200000"}, {'4', "000000015000"}}, "000000008000", "55"),
        c("00000002", {{'1', "000000000000300000"}, {'4', "000000000000015000"}}),
        k("00000001", {{'1', "000000000000100000"}}, "000000000000005000", "08"),
        k("00000001", {{'1', "000000000000200000"}, {'4', "000000000000015000"}}, "000000000000008000", "55"),
        a("", "345678901", "NE", "1", "BAKER TOOLS INC"),
        b("ELM STREET BAKERY", {{'1', "000000075000"}}, "000000003000", ""),
        b("FAY GOLD", {{'1', "000000025025"}}, "000000000000", ""),
        c("00000002", {{'1', "000000000000100025"}}),
        {{2, 8, "00000003"}, {10, 21, "000000000000000000000"}, {50, 8, "00000006"}},
    };
    ASSERT_EQ(records.size(), expected.size());
    for (std::size_t i = 0; i < records.size(); ++i) {
        std::vector<Field> fields = expected[i];
        // Every record also carries its sequence number, from 1 for T to 17 for F.
        fields.push_back({500, 8, sequenceNumber(int(i) + 1)});
        expectFields(records[i], fields, "record " + std::to_string(i + 1) + " (" + records[i].at(0) + ")");
    }
    // The summary counts agree with the records: 3 payers (as many A records as this file holds),
    // 6 payees, 3 states (as many K records) and 17 records.
    EXPECT_EQ(summary.payers, 3);
    EXPECT_EQ(summary.payees, 6);
    EXPECT_EQ(summary.states, 3);
    EXPECT_EQ(summary.records, 17);
}

// Accented letters lose their marks and all texts are upper-cased: the name control of "Ñúñez" is
// "NUNE", the state "nm" becomes "NM", and "&" stays as it is.
TEST(FireRecords, TextsInPlainUpperCaseLetters)
{
    TPayeeRecord zoe = test::Individual(u"Ñúñez"_s, u"Zoë"_s);
    zoe.setInteger(F::RecNum, 1);
    zoe.setText(F::CompName, u"Café Crème & Cía"_s);
    zoe.setText(F::SSN_IDNum, u"234-56-7890"_s);
    zoe.setText(F::AcctNum1099NEC, u"acct-9"_s);
    zoe.setText(F::Address1, u"5 Avenida Peñasco"_s);
    zoe.setText(F::City, u"Española"_s);
    zoe.setText(F::State, u"nm"_s);
    zoe.setText(F::ZipCode, u"87532"_s);
    zoe.setAmount(F::F1099NEC1, 900.00);
    FireWriter writer(transmitter(), {{FormType::Form1099NEC}, false, false});
    writer.AddFiler({u"ACME.PE22"_s, acmePayer(), walkOf({zoe})});
    const std::vector<QByteArray> records = recordsOf(written(writer));
    ASSERT_EQ(typesOf(records), "TABCF");
    expectFields(records[2],
                 {{7, 4, "NUNE"},
                  {21, 20, "ACCT-9"},
                  {288, 40, "ZOE NUNEZ"},
                  {328, 40, "CAFE CREME & CIA"},
                  {368, 40, "5 AVENIDA PENASCO"},
                  {448, 40, "ESPANOLA"},
                  {488, 2, "NM"}},
                 "B record");
}

struct FaultCase
{
    const char *what;
    FormType form;
    // Changes either the transmitter or the payee, starting from a copy of a valid one, so that
    // exactly one box is at fault.
    std::function<void(FireTransmitter &, TPayeeRecord &)> spoil;
    // Chooses which attribution the problems must carry: the payer file, the form and the payee,
    // or none of these.
    bool aboutPayee; // else about the transmitter
    QString box;
    QString says; // part of the message
};

// Ann has a 1099-NEC box 1, a 1099-R box 1 with code 7, and a 1099-S sale with its date, so one
// payee serves every form these cases check.
TEST(FireRecords, FaultsNameThePayeeAndBoxToMend)
{
    TPayeeRecord ann = located(test::Individual(u"Lee"_s, u"Ann"_s), 7, u"234-56-7891"_s);
    ann.setAmount(F::F1099NEC1, 100.00);
    ann.setAmount(F::F1099R1, 100.00);
    ann.setText(F::F1099R7, u"7"_s);
    ann.setAmount(F::F1099S2, 1000.00);
    ann.setText(F::F1099S1, u"06/30/2022"_s);
    const auto writerFor = [](const FireTransmitter &t, FormType form, const TPayeeRecord &payee) {
        FireWriter writer(t, {{form}, false, false});
        writer.AddFiler({u"ACME.PE22"_s, acmePayer(), walkOf({payee})});
        return writer;
    };
    // Unspoilt, every form of the cases is written.
    for (const FormType form : {FormType::Form1099NEC, FormType::Form1099R, FormType::Form1099S})
        EXPECT_TRUE(writerFor(transmitter(), form, ann).Check().empty()) << FormName(form).toStdString();

    // Adapts a payee-only change to the two-argument spoil signature, leaving the transmitter
    // unchanged.
    const auto payee = [](auto change) { return [change](FireTransmitter &, TPayeeRecord &p) { change(p); }; };
    const FormType nec = FormType::Form1099NEC;
    const std::vector<FaultCase> cases = {
        {"no TIN", nec, payee([](TPayeeRecord &p) { p.setText(F::SSN_IDNum, {}); }), true, u"TIN"_s, u"missing"_s},
        {"TIN neither SSN nor EIN", nec, payee([](TPayeeRecord &p) { p.setText(F::SSN_IDNum, u"123-45-678"_s); }), true,
         u"TIN"_s, u"123-45-678"_s},
        {"apostrophe in the name", nec, payee([](TPayeeRecord &p) { p.setText(F::PayeeName, u"Ann O'Lee"_s); }), true,
         u"Name"_s, u"\"'\""_s},
        {"fraction in the address", nec, payee([](TPayeeRecord &p) { p.setText(F::Address1, u"12½ Elm St"_s); }), true,
         u"Address"_s, u"\"½\""_s},
        {"no address", nec, payee([](TPayeeRecord &p) { p.setText(F::Address1, {}); }), true, u"Address"_s,
         u"missing"_s},
        {"no city", nec, payee([](TPayeeRecord &p) { p.setText(F::City, {}); }), true, u"City"_s, u"missing"_s},
        {"no such state", nec, payee([](TPayeeRecord &p) { p.setText(F::State, u"XX"_s); }), true, u"State"_s,
         u"\"XX\""_s},
        {"short ZIP code", nec, payee([](TPayeeRecord &p) { p.setText(F::ZipCode, u"0610"_s); }), true, u"ZIP code"_s,
         u"\"0610\""_s},
        {"negative amount", nec, payee([](TPayeeRecord &p) { p.setAmount(F::F1099NEC4, -10.00); }), true, u"Box 4"_s,
         u"negative"_s},
        {"no distribution code", FormType::Form1099R, payee([](TPayeeRecord &p) { p.setText(F::F1099R7, {}); }), true,
         u"Box 7"_s, u"distribution code"_s},
        {"no such closing date", FormType::Form1099S,
         payee([](TPayeeRecord &p) { p.setText(F::F1099S1, u"02/30/2022"_s); }), true, u"Box 1"_s, u"02/30/2022"_s},
        {"TCC of 4 characters", nec, [](FireTransmitter &t, TPayeeRecord &) { t.tcc = u"AB12"_s; }, false, u"TCC"_s,
         u"\"AB12\""_s},
        {"Chinese letter in the transmitter's name", nec,
         [](FireTransmitter &t, TPayeeRecord &) { t.name = u"Ledger 李 Works"_s; }, false, u"Name"_s, u"\"李\""_s},
    };
    for (const FaultCase &c : cases) {
        SCOPED_TRACE(c.what);
        FireTransmitter t = transmitter();
        // Fresh copies for each case, so one case's damage never carries into the next.
        TPayeeRecord spoilt = ann;
        c.spoil(t, spoilt);
        const FireWriter writer = writerFor(t, c.form, spoilt);
        const std::vector<FireProblem> problems = writer.Check();
        ASSERT_FALSE(problems.empty());
        // Every problem must name the case's box, so a spoil that raises a second, unrelated
        // problem fails the case.
        for (const FireProblem &problem : problems) {
            EXPECT_EQ(problem.box, c.box);
            EXPECT_TRUE(problem.message.contains(c.says)) << problem.message.toStdString();
            // Payee problems name the file, the form, the index 0 that the walker gave, and the
            // trimmed payee name. Transmitter problems carry no file, no form and index -1.
            if (c.aboutPayee) {
                EXPECT_EQ(problem.fileName, u"ACME.PE22"_s);
                EXPECT_EQ(problem.form, c.form);
                EXPECT_EQ(problem.payeeIndex, 0);
                EXPECT_EQ(problem.payeeName, spoilt.text(F::PayeeName).trimmed());
            } else {
                EXPECT_EQ(problem.fileName, QString());
                EXPECT_EQ(problem.form, std::nullopt);
                EXPECT_EQ(problem.payeeIndex, -1);
            }
        }
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        // With problems outstanding, Write throws before putting a single byte into the device, so
        // no partial file is left behind.
        EXPECT_THROW(writer.Write(buffer), AppException);
        EXPECT_EQ(buffer.size(), 0);
    }
}

} // namespace
