// The recipients' copies as files: one PDF a recipient named after the payee, safe and without
// clashes, and one PDF of the payer's copies; what each page shows.
#include "printing/RecipientCopies.h"
#include "helpers/AppException.h"
#include "printing/GeneratedForms.h"
#include "printing/ReportCanvas.h"
#include "printing/ReportProject.h"
#include "printing/ReportRecording.h"
#include "printing/render/ReportOutput.h"
#include "storage/FormTotals.h"
#include "support/RecordFiles.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace kovrin::test {
namespace {

QString run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.start(program, arguments);
    EXPECT_TRUE(process.waitForFinished(60000)) << program.toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

int pageCount(const QString &pdf)
{
    static const QRegularExpression kPages(QStringLiteral("Pages:\\s+(\\d+)"));
    return kPages.match(run(QStringLiteral("pdfinfo"), {pdf})).captured(1).toInt();
}

QString pdfText(const QString &pdf)
{
    return run(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

TPayerRecord payer()
{
    TPayerRecord payer;
    payer.setText(PayerField::PayerName, QStringLiteral("Acme Supply"));
    payer.setText(PayerField::EmpIDNum, QStringLiteral("12-3456789"));
    return payer;
}

// A payee with `amount` in the first reported box of `type`'s form and an SSN.
TPayeeRecord payee(const QString &name, FormType type, double amount = 125.0)
{
    TPayeeRecord payee = Business(name);
    payee.setText(PayeeField::PayeeName, name);
    payee.setText(PayeeField::SSN_IDNum, QStringLiteral("234-56-7890"));
    payee.setAmount(AmountBoxesOf(type).reported.front(), amount);
    return payee;
}

class RecipientCopiesTest : public ::testing::Test
{
protected:
    void SetUp() override { m_project.Open(QStringLiteral(KOVRIN_REPORT_PROJECT)); }

    RecipientCopiesResult Write(FormType type, const std::vector<TPayeeRecord> &payees, bool maskSsn,
                                const QString &folder)
    {
        std::size_t next = 0;
        const ReportDefinition &report = m_project.Report(QString::fromLatin1(GeneratedFormOf(type).reportName));
        return WriteRecipientCopies(
            report, type, payer(),
            [&]() -> const TPayeeRecord * { return next < payees.size() ? &payees[next++] : nullptr; }, maskSsn, folder,
            &ReportOutput::CreateNewPdf);
    }

    ReportProject m_project;
    QTemporaryDir m_dir;
};

// Awkward names become names every system takes; equal names (whatever their case) and a file
// already in the folder get the next number; the file found there is left as it was.
TEST_F(RecipientCopiesTest, EachRecipientGetsOneSafeFileThatClashesWithNothing)
{
    WriteWholeFile(m_dir.filePath(QStringLiteral("1099-NEC Baker.pdf")), QByteArrayLiteral("the user's own file"));
    const FormType nec = FormType::Form1099NEC;
    const std::pair<const char *, const char *> cases[] = {
        {"AC/DC Supply", "1099-NEC AC_DC Supply.pdf"},
        {"Re: Widgets*?", "1099-NEC Re_ Widgets__.pdf"},
        {"..Dotty <Ltd>.", "1099-NEC ..Dotty _Ltd_.pdf"},
        {"Smith John", "1099-NEC Smith John.pdf"},
        {"Smith John", "1099-NEC Smith John (2).pdf"},
        {"SMITH JOHN", "1099-NEC SMITH JOHN (3).pdf"},
        {"CON", "1099-NEC CON.pdf"},
        {"Ann\x01Lee\tand  Co |\\", "1099-NEC Ann_Lee and Co __.pdf"},
        {"Baker", "1099-NEC Baker (2).pdf"},
        {"", "1099-NEC Recipient.pdf"},
        {"Oakridge Landscaping & Snow Removal Inc", "1099-NEC Oakridge Landscaping & Snow Removal Inc.pdf"},
    };
    std::vector<TPayeeRecord> payees;
    QStringList expected = {QStringLiteral("1099-NEC Baker.pdf"), QStringLiteral("1099-NEC Copy C Acme Supply.pdf")};
    for (const auto &[name, file] : cases) {
        payees.push_back(payee(QString::fromLatin1(name), nec));
        expected << QString::fromLatin1(file);
    }
    payees.push_back(payee(QStringLiteral("Nothing Paid"), nec, 0.0));

    const RecipientCopiesResult result = Write(nec, payees, false, m_dir.path());
    EXPECT_EQ(result.copies, int(std::size(cases)));
    EXPECT_EQ(result.payerPages, int(std::size(cases)));
    expected.sort();
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), expected);
    EXPECT_EQ(ReadWholeFile(m_dir.filePath(QStringLiteral("1099-NEC Baker.pdf"))),
              QByteArrayLiteral("the user's own file"));
    for (const auto &[name, file] : cases)
        EXPECT_EQ(pageCount(m_dir.filePath(QString::fromLatin1(file))), 1) << file;
}

// Each form: the recipient's PDF is Copy B with the TIN masked when chosen and the payer's TIN in
// full; the payer's PDF holds one page a form with the payer's legend, no recipient's notice and
// the TINs in full.
TEST_F(RecipientCopiesTest, RecipientsGetCopyBAndThePayerKeepsItsOwnCopy)
{
    struct Case
    {
        FormType type;
        const char *copy;
        const char *forLine;
    };
    const Case cases[] = {
        {FormType::Form1098, "Copy C", "For Recipient/"}, {FormType::Form1099DIV, "Copy C", "For Payer"},
        {FormType::Form1099INT, "Copy C", "For Payer"},   {FormType::Form1099MISC, "Copy C", "For Payer"},
        {FormType::Form1099NEC, "Copy C", "For Payer"},   {FormType::Form1099R, "Copy D", "For Payer"},
        {FormType::Form1099S, "Copy C", "For Filer"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(FormName(c.type).toStdString());
        const QTemporaryDir dir;
        const RecipientCopiesResult result = Write(
            c.type, {payee(QStringLiteral("Adams"), c.type), payee(QStringLiteral("Baker"), c.type)}, true, dir.path());
        ASSERT_EQ(result.copies, 2);

        const QString copy = pdfText(dir.filePath(FormName(c.type) + QStringLiteral(" Adams.pdf")));
        EXPECT_TRUE(copy.contains(QStringLiteral("Copy B")));
        EXPECT_FALSE(copy.contains(QLatin1String(c.copy)));
        EXPECT_TRUE(copy.contains(QStringLiteral("ADAMS")));
        EXPECT_TRUE(copy.contains(QStringLiteral("12-3456789"))) << "the payer's TIN is never masked";
        if (c.type != FormType::Form1098) { // the 1098's payee is the borrower, its filer the recipient
            EXPECT_TRUE(copy.contains(QStringLiteral("***-**-7890")));
            EXPECT_FALSE(copy.contains(QStringLiteral("234-56-7890")));
        }

        const QString payerCopy =
            dir.filePath(FormName(c.type) + u' ' + QLatin1String(c.copy) + QStringLiteral(" Acme Supply.pdf"));
        EXPECT_EQ(result.payerCopy, payerCopy);
        EXPECT_EQ(pageCount(payerCopy), 2);
        const QString kept = pdfText(payerCopy);
        EXPECT_EQ(kept.count(QLatin1String(c.copy)), 2);
        EXPECT_EQ(kept.count(QLatin1String(c.forLine)), 2);
        EXPECT_FALSE(kept.contains(QStringLiteral("Copy B")));
        EXPECT_FALSE(kept.contains(QStringLiteral("furnished to")));
        EXPECT_TRUE(kept.contains(QStringLiteral("ADAMS")) && kept.contains(QStringLiteral("BAKER")));
        if (c.type != FormType::Form1098)
            EXPECT_EQ(kept.count(QStringLiteral("234-56-7890")), 2) << "the payer's own copy shows TINs in full";
    }
}

// What the payee's name cannot give a file name: a device name of Windows, a hidden or empty
// name, more than 64 characters.
TEST(SafeFileNameTest, KeepsNamesEverySystemTakes)
{
    const QString longName = QString(63, u'A') + QStringLiteral(" Brothers");
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("CON"), QStringLiteral("CON_")},
        {QStringLiteral("con.txt"), QStringLiteral("con_.txt")},
        {QStringLiteral("Lpt9"), QStringLiteral("Lpt9_")},
        {QStringLiteral("COM10"), QStringLiteral("COM10")},
        {QStringLiteral("Console Inc"), QStringLiteral("Console Inc")},
        {QStringLiteral(".hidden"), QStringLiteral("hidden")},
        {QStringLiteral(" . "), QString()},
        {longName, QString(63, u'A')},
        {QString(80, u'B'), QString(64, u'B')},
    };
    for (const auto &[name, safe] : cases)
        EXPECT_EQ(SafeFileName(name), safe) << name.toStdString();
}

// A folder that is not there is refused before anything is written; a file that appears under a
// copy's name before it is saved is never replaced, and no half-written file is left.
TEST_F(RecipientCopiesTest, NothingIsWrittenOverAndNothingHalfWrittenStays)
{
    const FormType nec = FormType::Form1099NEC;
    const QString missing = m_dir.filePath(QStringLiteral("no such folder"));
    try {
        Write(nec, {payee(QStringLiteral("Adams"), nec)}, false, missing);
        ADD_FAILURE() << "a missing folder was taken";
    } catch (const AppException &e) {
        EXPECT_EQ(e.message(), QStringLiteral("The folder \"%1\" does not exist.").arg(missing));
    }
    EXPECT_FALSE(QFileInfo::exists(missing));

    const QString target = m_dir.filePath(QStringLiteral("copy.pdf"));
    const auto pdf = ReportOutput::CreateNewPdf(target, QStringLiteral("Form 1099-NEC Copy B"));
    pdf->Canvas().PrintXY(1, 1, QStringLiteral("Adams"));
    pdf->Canvas().Finish();
    WriteWholeFile(target, QByteArrayLiteral("written meanwhile"));
    EXPECT_THROW(pdf->Save(), ERecordingException);
    EXPECT_EQ(ReadWholeFile(target), QByteArrayLiteral("written meanwhile"));
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("copy.pdf")});
}

} // namespace
} // namespace kovrin::test
