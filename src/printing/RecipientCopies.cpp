/*
 * Writes one PDF of Copy B for each payee with a generated form into a folder, and gathers the
 * payer's copies of all those forms into a single PDF. SafeFileName turns text into a usable
 * file-name part, and CopyFileNames hands out names not yet used in the folder, comparing them
 * without regard to case. WriteRecipientCopies draws each form through ReportDefinition::Draw with
 * parameters from formParams, saving each recipient's file before it moves to the next payee.
 */
#include "printing/RecipientCopies.h"

#include "helpers/AppException.h"
#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"
#include "printing/GeneratedForms.h"
#include "printing/ReportCanvas.h"
#include "printing/ReportProject.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QRegularExpression>

#include <array>

namespace kovrin {

namespace {

// What Windows, macOS or Linux refuse in a file name, beside the control characters.
constexpr QStringView kForbidden = u"/\\:*?\"<>|";

bool isWindowsDeviceName(const QString &name)
{
    // The part before the first dot counts: "CON.pdf" and "con.txt" are the console too.
    const QString device = name.section(u'.', 0, 0).trimmed().toUpper();
    static const QRegularExpression kDevices(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9])$"));
    // The text is trimmed and upper-cased, so " con " matches, while the anchors keep "CONSOLE"
    // and "COM10" from matching.
    return kDevices.match(device).hasMatch();
}

QString trimmedOfDotsAndBlanks(const QString &text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Strips dots and blanks from both ends: "..a b." gives "a b", and a text of only dots gives
    // an empty string.
    while (begin < end && (text[begin] == u'.' || text[begin] == u' '))
        ++begin;
    while (end > begin && (text[end - 1] == u'.' || text[end - 1] == u' '))
        --end;
    return text.mid(begin, end - begin);
}

// The texts of the form's parameters: the payer's and this payee's.
QHash<QString, QString> formParams(const GeneratedForm &form, const TPayerRecord &payer, const TPayeeRecord &payee,
                                   bool maskSsn)
{
    QHash<QString, QString> params;
    for (const GeneratedParam &param : form.payerParams)
        params.insert(QString::fromLatin1(param.name), GeneratedParamText(param, payer, payee, maskSsn));
    // Payee parameters are inserted after the payer's, so a name that appears in both lists gets
    // the payee's text.
    for (const GeneratedParam &param : form.payeeParams)
        params.insert(QString::fromLatin1(param.name), GeneratedParamText(param, payer, payee, maskSsn));
    return params;
}

} // namespace

QString SafeFileName(const QString &text, int maxLength)
{
    QString safe;
    safe.reserve(text.size());
    for (const QChar c : text) {
        // Every whitespace character, tabs and newlines included, becomes a space, so simplified()
        // later collapses runs of them. Forbidden, unprintable and surrogate characters each
        // become one '_', so a character outside the BMP becomes "__".
        if (c.isSpace())
            safe += u' ';
        else if (kForbidden.contains(c) || !c.isPrint() || c.isSurrogate())
            safe += u'_';
        else
            safe += c;
    }
    // " .report. " first simplifies to ".report." and then trims to "report".
    safe = trimmedOfDotsAndBlanks(safe.simplified());
    if (safe.size() > maxLength)
        safe = trimmedOfDotsAndBlanks(safe.left(maxLength));
    if (isWindowsDeviceName(safe)) {
        const qsizetype dot = safe.indexOf(u'.');
        // The underscore goes before the first dot, so "con.pdf" becomes "con_.pdf" and "nul"
        // becomes "nul_"; this can make the result one character longer than maxLength.
        safe.insert(dot < 0 ? safe.size() : dot, u'_');
    }
    return safe;
}

CopyFileNames::CopyFileNames(QString folder)
    : m_folder(std::move(folder))
{
    const QStringList existing =
        QDir(m_folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QString &name : existing)
        m_taken.insert(name.toCaseFolded());
}

QString CopyFileNames::Take(const QString &stem, const QString &suffix)
{
    const QDir folder(m_folder);
    for (int number = 1;; ++number) {
        const QString name =
            number == 1 ? stem + suffix : QStringLiteral("%1 (%2)%3").arg(stem, QString::number(number), suffix);
        const QString key = name.toCaseFolded();
        // A file made in the folder since it was read counts too.
        if (m_taken.contains(key) || QFileInfo::exists(folder.filePath(name)))
            continue;
        // The name is reserved at once, so two payees with the same stem in one run get different
        // files even before either file exists.
        m_taken.insert(key);
        return folder.filePath(name);
    }
}

CopyLegend PayerCopyLegend(FormType type)
{
    switch (type) {
    case FormType::Form1098:
        return {"Copy C", "For Recipient/", "Lender"};
    case FormType::Form1099R:
        return {"Copy D", "For Payer", ""};
    case FormType::Form1099S:
        return {"Copy C", "For Filer", ""};
    case FormType::Form1099DIV:
    case FormType::Form1099INT:
    case FormType::Form1099MISC:
    case FormType::Form1099NEC:
        // These four types share the default legend below.
        break;
    }
    return {"Copy C", "For Payer", ""};
}

QString RecipientCopyStem(FormType type, const TPayeeRecord &payee)
{
    // The whole name is checked, so a payee named "CON" keeps its name after the form's.
    QString name = payee.text(PayeeField::PayeeName);
    if (SafeFileName(name).isEmpty())
        name = QStringLiteral("Recipient");
    // Only the name part is shortened: the limit is the form name's length, plus a space, plus
    // kFileNameTextLength.
    return SafeFileName(FormName(type) + u' ' + name, int(FormName(type).size()) + 1 + kFileNameTextLength);
}

QString PayerCopyStem(FormType type, const TPayerRecord &payer)
{
    const QString stem = FormName(type) + u' ' + QLatin1String(PayerCopyLegend(type).copy);
    // As with the recipients, the limit leaves room for the whole stem and shortens only the
    // payer's name.
    return SafeFileName(stem + u' ' + payer.text(PayerField::PayerName), int(stem.size()) + 1 + kFileNameTextLength);
}

RecipientCopiesResult WriteRecipientCopies(const ReportDefinition &report, FormType type, const TPayerRecord &payer,
                                           const NextPayee &nextPayee, bool maskSsn, const QString &folder,
                                           const OpenReportDocument &open)
{
    const QFileInfo where(folder);
    // Both folder checks run before any file is opened, so a bad folder fails with nothing
    // written.
    if (!where.isDir())
        throw AppException(QStringLiteral("The folder \"%1\" does not exist.").arg(QDir::toNativeSeparators(folder)));
    if (!where.isWritable())
        throw AppException(
            QStringLiteral("The folder \"%1\" cannot be written to.").arg(QDir::toNativeSeparators(folder)));

    const GeneratedForm &form = GeneratedFormOf(type);
    const CopyLegend legend = PayerCopyLegend(type);
    const QString formTitle = QStringLiteral("Form ") + FormName(type);
    CopyFileNames names(folder);
    RecipientCopiesResult result;
    // The payer's document is opened only at the first payee with a form, so a run with no forms
    // creates no payer file and never sets payerCopy.
    std::unique_ptr<ReportDocument> payerCopy;
    try {
        while (const TPayeeRecord *payee = nextPayee()) {
            if (!HasGeneratedForm(*payee, type))
                continue;
            if (!payerCopy) {
                // The payer's name is taken first, so it stays the plain one.
                result.payerCopy = names.Take(PayerCopyStem(type, payer), QStringLiteral(".pdf"));
                payerCopy = open(result.payerCopy, formTitle + u' ' + QLatin1String(legend.copy));
            }
            const QString file = names.Take(RecipientCopyStem(type, *payee), QStringLiteral(".pdf"));
            const auto copy = open(file, formTitle + QStringLiteral(" Copy B"));
            // Only the recipient's copy uses maskSsn; the payer's copy below is built with masking
            // off.
            report.Draw(copy->Canvas(), formParams(form, payer, *payee, maskSsn));
            copy->Canvas().Finish();
            // Each recipient file is finished and saved before the next payee, so a later failure
            // leaves the earlier files complete, which is what the catch block's message reports.
            copy->Save();
            if (result.copies++ == 0)
                result.firstCopy = file;

            QHash<QString, QString> params = formParams(form, payer, *payee, false);
            params.insert(QStringLiteral("Copy"), QLatin1String(legend.copy));
            params.insert(QStringLiteral("CopyFor"), QLatin1String(legend.forLine));
            params.insert(QStringLiteral("CopyFor2"), QLatin1String(legend.forLine2));
            // The payer's pages get an empty CopyNote, together with the payer's legend lines
            // above.
            params.insert(QStringLiteral("CopyNote"), QString());
            ReportCanvas &canvas = payerCopy->Canvas();
            // The first payer page uses the document's first page; every later form starts a new
            // page.
            if (result.payerPages++ > 0)
                canvas.NewPage();
            report.Draw(canvas, params);
        }
        if (payerCopy) {
            payerCopy->Canvas().Finish();
            payerCopy->Save();
        }
    } catch (const AppException &e) {
        throw AppException(QStringLiteral("%1\n\n%2 of the recipients' copies had been written into \"%3\", each "
                                          "of them whole; the payer's copy was not written.")
                               .arg(e.message(), QString::number(result.copies), QDir::toNativeSeparators(folder)));
    }
    return result;
}

} // namespace kovrin
