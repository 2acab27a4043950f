// Carrying 2021 payer files forward, on real files.
#include "shell/PriorYearTransfer.h"
#include "helpers/AppException.h"
#include "payers/PasswordCipher.h"
#include "support/RecordFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace kovrin;
using namespace kovrin::test;

namespace {

// The 2021 and 2022 data folders sit side by side under one temporary folder. The transfer reads
// from the first and writes into the second.
class PriorYearTransferTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // ASSERT stops the test here if either folder cannot be created.
        ASSERT_TRUE(QDir().mkpath(m_prior));
        ASSERT_TRUE(QDir().mkpath(m_data));
    }

    // A 2021 payee with identity, account numbers, flags and amounts everywhere.
    static TPayeeRecord priorPayee(const QString &name, int garbageRecNum)
    {
        TPayeeRecord p = Individual(name, QStringLiteral("Ann"));
        // RecNum is given arbitrary values (77, 0, -5). The transfer renumbers payees 1, 2, 3 in
        // file order, whatever they held before.
        p.setInteger(PayeeField::RecNum, garbageRecNum);
        p.setText(PayeeField::Address1, QStringLiteral("1 Main St"));
        p.setText(PayeeField::CityStZip, QStringLiteral("Albany NY 12207"));
        p.setText(PayeeField::SSN_IDNum, QStringLiteral("078-05-1120"));
        p.setText(PayeeField::AcctNum1099S, QStringLiteral("ACCT-") + name.toUpper());
        p.setFlag(PayeeField::Corrected1099NEC, true);
        p.bytes()[423] = 0x5A; // reserved bytes are not carried
        p.setFlag(PayeeField::SecTINnot1099NEC, true);
        p.bytes()[437] = 0x77; // the FATCA bytes are copied whole, the unused one too
        p.setFlag(PayeeField::FATCA1099R, true);
        // The amounts and form fields set here fall outside the carried byte ranges, so they come
        // out zero.
        p.setAmount(PayeeField::F1099NEC1, 999.99);
        p.setText(PayeeField::F1099S3_1, QStringLiteral("Lot 7"));
        return p;
    }

    QTemporaryDir m_dir;
    QString m_prior = m_dir.filePath(QStringLiteral("Kovrin/2021/Data"));
    QString m_data = m_dir.filePath(QStringLiteral("Kovrin/2022/Data"));
    PriorYearTransfer m_transfer{m_prior, m_data};
};

TEST_F(PriorYearTransferTest, PairBecomesA2022PairWithIdentitiesAndEmptyForms)
{
    TPayerRecord payer;
    payer.setText(PayerField::PayerName, QStringLiteral("Acme Stores"));
    payer.setText(PayerField::SignerTitle, QStringLiteral("Owner"));
    payer.setText(PayerField::Password, EncodePassword(QStringLiteral("Secret7")));
    payer.setFlag(PayerField::SignerPresent, true);
    payer.setFlag(PayerField::ShowPayerOnOpen, true);
    WritePayer(m_prior + QStringLiteral("/Acme.PR21"), payer);
    // Three payees and a fragment that is not a payee.
    WriteWholeFile(m_prior + QStringLiteral("/Acme.PE21"),
                   ImageOf(priorPayee(QStringLiteral("Smith"), 77)) + ImageOf(priorPayee(QStringLiteral("Jones"), 0))
                       + ImageOf(priorPayee(QStringLiteral("Brown"), -5)) + QByteArray(100, 'x'));

    // The payer file is named relative to the prior folder. The second argument true asks that an
    // existing 2022 pair not be overwritten.
    ASSERT_TRUE(m_transfer.TransferData(QStringLiteral("Acme.PR21"), true));

    const QByteArray payees = ReadWholeFile(m_data + QStringLiteral("/Acme.PE22"));
    // Each 2022 payee record is 1528 bytes.
    ASSERT_EQ(payees.size(), 3 * 1528);
    const QString names[] = {QStringLiteral("Smith"), QStringLiteral("Jones"), QStringLiteral("Brown")};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TPayeeRecord p = RecordFromImage<TPayeeRecord>(payees, i);
        // The expected record starts all zero, and only the carried bytes are copied in. Bytes 0
        // to 3 and 416 to 429 stay zero, which drops the reserved byte 423. Bytes 430 to 438 are
        // copied, which keeps byte 437. RecNum is then set, for example to 1 for Smith.
        TPayeeRecord expected;
        const TPayeeRecord prior = priorPayee(names[i], 0);
        // Everything from Individual through the seven account numbers, and bytes 430 to 438.
        std::copy(prior.bytes().begin() + 4, prior.bytes().begin() + 416, expected.bytes().begin() + 4);
        std::copy(prior.bytes().begin() + 430, prior.bytes().begin() + 439, expected.bytes().begin() + 430);
        expected.setInteger(PayeeField::RecNum, i + 1);
        EXPECT_EQ(p, expected);
    }

    const TPayerRecord converted = ReadPayer(m_data + QStringLiteral("/Acme.PR22"));
    TPayerRecord expectedPayer = payer;
    // The payer record is carried whole except for ShowPayerOnOpen, which is cleared. The stored
    // password is kept as it was and still decodes to the same text.
    expectedPayer.setFlag(PayerField::ShowPayerOnOpen, false);
    EXPECT_EQ(converted, expectedPayer);
    EXPECT_EQ(DecodePassword(converted.text(PayerField::Password)), QStringLiteral("Secret7"));
}

TEST_F(PriorYearTransferTest, ListsPriorPayerFilesAndSkipsOrOverwritesTransferredOnes)
{
    WritePayer(m_prior + QStringLiteral("/Acme.PR21"), TPayerRecord{});
    WritePayees(m_prior + QStringLiteral("/Acme.PE21"), {priorPayee(QStringLiteral("Smith"), 1)});
    // A lower-case .pr21 extension is listed too, while Notes.txt is not.
    WritePayer(m_prior + QStringLiteral("/Beta.pr21"), TPayerRecord{});
    WriteWholeFile(m_prior + QStringLiteral("/Notes.txt"), "x");
    QStringList listed = m_transfer.priorPayerFiles();
    // The list is sorted before comparing because its order is not fixed.
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("Acme.PR21"), QStringLiteral("Beta.pr21")}));

    const QByteArray existing = ImageOf(Business(QStringLiteral("Keep me")));
    // A 448-byte payer file is one whole payer record. A matching 2022 pair is enough to count the
    // 2021 file as already transferred.
    WriteWholeFile(m_data + QStringLiteral("/Acme.PR22"), QByteArray(448, '\0'));
    WriteWholeFile(m_data + QStringLiteral("/Acme.PE22"), existing);
    EXPECT_TRUE(m_transfer.alreadyTransferred(QStringLiteral("Acme.PR21")));

    // When overwriting is refused, an existing pair is skipped: false is returned and the file is
    // not touched.
    EXPECT_FALSE(m_transfer.TransferData(QStringLiteral("Acme.PR21"), true));
    EXPECT_EQ(ReadWholeFile(m_data + QStringLiteral("/Acme.PE22")), existing);

    EXPECT_TRUE(m_transfer.TransferData(QStringLiteral("Acme.PR21"), false));
    EXPECT_EQ(ReadPayees(m_data + QStringLiteral("/Acme.PE22")).at(0).text(PayeeField::LastName),
              QStringLiteral("Smith"));
}

TEST_F(PriorYearTransferTest, MissingPayeeFileIsAClearErrorAndWritesNoHalfPair)
{
    WritePayer(m_prior + QStringLiteral("/Lonely.PR21"), TPayerRecord{});
    try {
        m_transfer.TransferData(QStringLiteral("Lonely.PR21"), true);
        FAIL() << "no error";
    } catch (const ETransferException &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("Lonely.PE21"))) << e.what();
        EXPECT_TRUE(e.message().contains(QStringLiteral("2021 payee file"))) << e.what();
    }
    // The missing payee file is detected before either 2022 file is written.
    EXPECT_FALSE(QFileInfo::exists(m_data + QStringLiteral("/Lonely.PR22")));
    EXPECT_FALSE(QFileInfo::exists(m_data + QStringLiteral("/Lonely.PE22")));
}

// A payer file without a whole record 1 (empty, or cut short) is damaged: it is named, and
// nothing is written, not even over the good 2022 pair when overwriting was asked for.
TEST_F(PriorYearTransferTest, PayerFileWithoutAWholeRecordIsAnErrorAndWritesNothing)
{
    TPayerRecord good;
    good.setText(PayerField::PayerName, QStringLiteral("Acme Stores"));
    const QByteArray goodPayer = ImageOf(good);
    const QByteArray goodPayees = ImageOf(Business(QStringLiteral("Keep me")));
    // Each of these sizes falls short of one 448-byte payer record; 447 is one byte short.
    for (const int size : {0, 100, 447}) {
        SCOPED_TRACE(size);
        WriteWholeFile(m_prior + QStringLiteral("/Acme.PR21"), QByteArray(size, 'A'));
        WritePayees(m_prior + QStringLiteral("/Acme.PE21"), {priorPayee(QStringLiteral("Smith"), 1)});
        WriteWholeFile(m_data + QStringLiteral("/Acme.PR22"), goodPayer);
        WriteWholeFile(m_data + QStringLiteral("/Acme.PE22"), goodPayees);
        // With noOverwrite true, the existing 2022 pair causes a skip before the damaged file is
        // read. With false, the file is read and the damage raises the error.
        for (const bool noOverwrite : {true, false}) {
            try {
                m_transfer.TransferData(QStringLiteral("Acme.PR21"), noOverwrite);
                EXPECT_TRUE(noOverwrite) << "overwriting raised no error";
            } catch (const ETransferException &e) {
                EXPECT_FALSE(noOverwrite) << "a pair not to overwrite is skipped, not read";
                EXPECT_EQ(e.message(),
                          QStringLiteral("The 2021 payer file \"") + m_prior
                              + QStringLiteral("/Acme.PR21\" is damaged: it does not hold a whole "
                                               "payer record."));
            }
            EXPECT_EQ(ReadWholeFile(m_data + QStringLiteral("/Acme.PR22")), goodPayer);
            EXPECT_EQ(ReadWholeFile(m_data + QStringLiteral("/Acme.PE22")), goodPayees);
        }
    }
    // Into an empty data folder nothing is written either.
    QFile::remove(m_data + QStringLiteral("/Acme.PR22"));
    QFile::remove(m_data + QStringLiteral("/Acme.PE22"));
    EXPECT_THROW(m_transfer.TransferData(QStringLiteral("Acme.PR21"), true), ETransferException);
    EXPECT_FALSE(QFileInfo::exists(m_data + QStringLiteral("/Acme.PR22")));
    EXPECT_FALSE(QFileInfo::exists(m_data + QStringLiteral("/Acme.PE22")));
}

TEST_F(PriorYearTransferTest, PayeeFileInAnotherLetterCaseIsFound)
{
    WritePayer(m_prior + QStringLiteral("/Acme.PR21"), TPayerRecord{});
    WritePayees(m_prior + QStringLiteral("/acme.pe21"), {priorPayee(QStringLiteral("Smith"), 1)});
    // The payee file is found despite its lower-case name, and the output is named after the payer
    // file's base name as Acme.PE22.
    EXPECT_TRUE(m_transfer.TransferData(QStringLiteral("Acme.PR21"), true));
    EXPECT_EQ(ReadPayees(m_data + QStringLiteral("/Acme.PE22")).size(), 1u);
}

TEST(PasswordCipher, StoredFormIsAFixedSubstitutionThatRoundTrips)
{
    const QString plain = QStringLiteral("abcXYZ0189");
    const QString stored = EncodePassword(plain);
    // Each character maps to one character, so the stored form has the same length as the plain
    // text.
    EXPECT_EQ(stored.size(), plain.size());
    EXPECT_NE(stored, plain);
    EXPECT_EQ(DecodePassword(stored), plain);
    // The alphabet is part of the file format: this pinned value must never change.
    EXPECT_EQ(EncodePassword(QStringLiteral("Secret7")), QStringLiteral("56lN6QC"));
    // Characters outside the password alphabet, here '-' and the blank, are dropped on decoding.
    EXPECT_EQ(DecodePassword(QStringLiteral("a-b c")), DecodePassword(QStringLiteral("abc"))) << "others are dropped";
    EXPECT_TRUE(IsPasswordCharacter(u'Q'));
    EXPECT_FALSE(IsPasswordCharacter(u'_'));
}

} // namespace
