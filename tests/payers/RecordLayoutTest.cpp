// The payer and payee records are file formats: these tests hold the field table to the layout
// rules and to files written by an independent writer.
#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"

#include <QFile>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace kovrin;

namespace {

// Alignment per field type under natural layout: 8 for an Amount, 4 for an Int32, 1 for every
// other type.
int alignmentOf(const FieldDef &field)
{
    switch (field.type) {
    case FieldType::Amount:
        return 8;
    case FieldType::Int32:
        return 4;
    default:
        return 1;
    }
}

// Lays the fields out again from their order and sizes alone, the way the compiler that first
// wrote these files did (natural alignment), and compares with the table's offsets.
void expectNaturalLayout(std::span<const FieldDef> fields, int recordSize)
{
    int offset = 0;
    for (const FieldDef &field : fields) {
        // Names the field in any failure raised during this iteration.
        SCOPED_TRACE(field.name);
        const int align = alignmentOf(field);
        // Rounds the running offset up to the next multiple of the alignment: a field ending at 45
        // followed by an Amount gives (45 + 7) / 8 * 8 = 48, while an offset already aligned stays
        // where it is.
        offset = (offset + align - 1) / align * align;
        EXPECT_EQ(field.offset, offset);
        offset += field.size;
    }
    // The record size is the end of the last field rounded up to 8, the largest alignment: an end
    // of 1523 gives 1528.
    EXPECT_EQ((offset + 7) / 8 * 8, recordSize);
}

// EXPECT rather than ASSERT: a missing fixture leaves readAll() empty, and the size ASSERT in each
// caller then stops the test before any field is read.
QByteArray readFixture(const char *name)
{
    QFile file(QStringLiteral(KOVRIN_TEST_DATA_DIR "/") + QLatin1StringView(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll();
}

// Copies raw bytes into a default record through assign; callers check the byte count first, so
// the span always holds one full record.
template <typename Record>
Record recordFrom(const QByteArray &bytes)
{
    Record record;
    record.assign(std::span(reinterpret_cast<const std::uint8_t *>(bytes.constData()), std::size_t(bytes.size())));
    return record;
}

// The values make_known_records.py writes, by the same rule, from the field's name and offset.
template <typename Record, typename Field>
void expectKnownValues(const Record &record, std::span<const FieldDef> fields)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const FieldDef &field = fields[i];
        SCOPED_TRACE(field.name);
        // The enum value is taken straight from the table index, so the field enumerators must run
        // in the table's order, one for one.
        const auto f = Field(i);
        switch (field.type) {
        case FieldType::Text:
            // One byte of each text field is its length, so the name is cut to size - 1
            // characters: a 14-letter name in a 9-byte field reads back as its first 8.
            EXPECT_EQ(record.text(f), QLatin1StringView(field.name).left(field.size - 1));
            break;
        case FieldType::Flag:
            EXPECT_TRUE(record.flag(f));
            break;
        case FieldType::Int32:
            // Three times the offset, negated when the offset is odd: offset 36 gives 108.
            EXPECT_EQ(record.integer(f), field.offset * 3 * (field.offset % 2 ? -1 : 1));
            break;
        case FieldType::Amount:
            // The offset plus a quarter, e.g. 200.25 at offset 200; a quarter is exact in binary,
            // so an exact comparison holds.
            EXPECT_EQ(record.amount(f), field.offset + 0.25);
            break;
        // Reserved bytes have no value to read; the byte-for-byte rewrite test below covers them.
        case FieldType::Reserved:
            break;
        }
    }
}

} // namespace

TEST(RecordLayout, PayerFieldsFollowOneAnotherWithoutPadding)
{
    expectNaturalLayout(PayerFields(), TPayerRecord::RecordSize);
    EXPECT_EQ(TPayerRecord::RecordSize, 448);
}

TEST(RecordLayout, PayeeFieldsAreNaturallyAlignedInDeclarationOrder)
{
    expectNaturalLayout(PayeeFields(), TPayeeRecord::RecordSize);
    EXPECT_EQ(TPayeeRecord::RecordSize, 1528);
}

TEST(RecordLayout, PayeeRecordFromAnIndependentWriterReadsBackFieldForField)
{
    const QByteArray bytes = readFixture("known_payee.bin");
    // The size is checked before parsing, so a short or missing file fails here rather than inside
    // the record.
    ASSERT_EQ(bytes.size(), 1528);
    expectKnownValues<TPayeeRecord, PayeeField>(recordFrom<TPayeeRecord>(bytes), PayeeFields());
}

TEST(RecordLayout, PayerRecordFromAnIndependentWriterReadsBackFieldForField)
{
    const QByteArray bytes = readFixture("known_payer.bin");
    ASSERT_EQ(bytes.size(), 448);
    expectKnownValues<TPayerRecord, PayerField>(recordFrom<TPayerRecord>(bytes), PayerFields());
}

TEST(RecordLayout, WritingEveryFieldAgainReproducesTheIndependentFileByteForByte)
{
    // Padding and reserved bytes (0xA5 in the fixture) must survive a full rewrite of every field.
    const QByteArray original = readFixture("known_payee.bin");
    TPayeeRecord record = recordFrom<TPayeeRecord>(original);
    // The copy keeps the values as read, so each setter receives what the getter returned from
    // bytes no setter has touched yet.
    const TPayeeRecord copy = record;
    for (std::size_t i = 0; i < PayeeFields().size(); ++i) {
        const auto f = PayeeField(i);
        switch (PayeeFields()[i].type) {
        case FieldType::Text:
            record.setText(f, copy.text(f));
            break;
        case FieldType::Flag:
            record.setFlag(f, copy.flag(f));
            break;
        case FieldType::Int32:
            record.setInteger(f, copy.integer(f));
            break;
        case FieldType::Amount:
            record.setAmount(f, copy.amount(f));
            break;
        case FieldType::Reserved:
            break;
        }
    }
    // Comparing all 1528 bytes catches a setter that writes outside its field or rewrites padding,
    // and any getter/setter pair that does not round-trip.
    EXPECT_EQ(QByteArray(reinterpret_cast<const char *>(record.bytes().data()), 1528), original);
}

TEST(RecordText, IsWindows1252OneByteACharacter)
{
    TPayeeRecord record;
    record.setText(PayeeField::PayeeName, QStringLiteral("Caf\u00e9 \u2014 \u201cA\u201d \u20ac"));
    // PayeeName starts at offset 5 and spans 41 bytes: one length byte and 40 characters.
    const auto bytes = record.bytes().subspan(5, 41);
    // The length byte 12 counts characters, not UTF-8 bytes; every character, the five outside
    // ASCII included, takes exactly one byte.
    const std::uint8_t expected[] = {12, 'C', 'a', 'f', 0xE9, ' ', 0x97, ' ', 0x93, 'A', 0x94, ' ', 0x80};
    EXPECT_EQ(std::vector(bytes.begin(), bytes.begin() + 13), std::vector(std::begin(expected), std::end(expected)));
    EXPECT_EQ(record.text(PayeeField::PayeeName), QStringLiteral("Caf\u00e9 \u2014 \u201cA\u201d \u20ac"));
}

TEST(RecordText, CharactersOutsideWindows1252BecomeOneQuestionMarkEach)
{
    TPayeeRecord record;
    record.setText(PayeeField::City, QStringLiteral("\u0416ena \U0001F600x"));
    // The character outside the BMP is two UTF-16 units yet still yields a single question mark.
    EXPECT_EQ(record.text(PayeeField::City), QStringLiteral("?ena ?x"));
}

TEST(RecordText, LongValuesAreCutToTheFieldAndTheTailIsCleared)
{
    TPayeeRecord record;
    // State holds two characters, so NYC is cut to NY.
    record.setText(PayeeField::State, QStringLiteral("NYC"));
    EXPECT_EQ(record.text(PayeeField::State), QStringLiteral("NY"));
    record.setText(PayeeField::ZipCode, QStringLiteral("12345-6789"));
    // A shorter value after a longer one must zero the old tail: ZipCode starts at 180 with 11
    // bytes, so after 123 bytes 4 to 10 are zero and byte 191 already belongs to the next field.
    record.setText(PayeeField::ZipCode, QStringLiteral("123"));
    const auto zip = record.bytes().subspan(180, 11);
    EXPECT_EQ(zip[0], 3);
    for (std::size_t i = 4; i < zip.size(); ++i)
        EXPECT_EQ(zip[i], 0) << i;
    EXPECT_EQ(record.bytes()[191], 0) << "the next field is untouched";
}

TEST(RecordText, DamagedRecordsNeverReadPastAField)
{
    TPayeeRecord record;
    auto bytes = record.bytes();
    bytes[177] = 255; // State length byte far above its capacity of 2
    bytes[178] = 'N';
    bytes[179] = 'Y';
    bytes[180] = 5; // ZipCode's length byte, must not show up in State
    // The read is clamped to the capacity of 2, so the length 255 yields only NY and never reaches
    // the ZipCode byte at 180.
    EXPECT_EQ(record.text(PayeeField::State), QStringLiteral("NY"));

    const double nan = std::numeric_limits<double>::quiet_NaN();
    record.setAmount(PayeeField::F1099NEC1, nan);
    record.setAmount(PayeeField::F1099NEC4, std::numeric_limits<double>::infinity());
    // A non-finite amount, once stored, reads back as 0.0.
    EXPECT_EQ(record.amount(PayeeField::F1099NEC1), 0.0);
    EXPECT_EQ(record.amount(PayeeField::F1099NEC4), 0.0);
}

TEST(RecordFlags, AnyNonZeroByteIsTrueAndTrueIsWrittenAsOne)
{
    TPayerRecord record;
    // SignerPresent is the byte at 446 and ShowPayerOnOpen the one at 447, the last byte of the
    // 448-byte record.
    record.bytes()[446] = 0x7F;
    EXPECT_TRUE(record.flag(PayerField::SignerPresent));
    record.setFlag(PayerField::ShowPayerOnOpen, true);
    EXPECT_EQ(record.bytes()[447], 1);
}
