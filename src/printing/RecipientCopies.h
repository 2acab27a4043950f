#pragma once

#include "forms/FormType.h"
#include "printing/NextPayee.h"

#include <QSet>
#include <QString>

#include <functional>
#include <memory>

namespace kovrin {

class ReportCanvas;
class TPayerRecord;
class TPayeeRecord;
struct ReportDefinition;

// The copies of the program-generated forms sent one by one: a PDF for each recipient who gets
// a form, holding that recipient's Copy B (the drawing as it is), and one PDF of the payer's own
// copies (Copy C; the 1099-R's Copy D), one page a form, in name order. Names, the walk and the
// drawing are decided here; the PDFs themselves are written by render (ReportOutput::CreateNewPdf).

// A file being drawn: its canvas, and Save, which writes it whole as a new file (a file of its
// name that exists by then is never replaced: an error naming it). Dropped unsaved, it leaves
// nothing behind.
class ReportDocument
{
public:
    virtual ~ReportDocument() = default;
    virtual ReportCanvas &Canvas() = 0;
    virtual void Save() = 0;
};

// Makes the document that will be saved as `fileName`, titled `title` (the viewer's title).
using OpenReportDocument =
    std::function<std::unique_ptr<ReportDocument>(const QString &fileName, const QString &title)>;

// The longest name a payee or payer gives a file, in characters: with the form's name, a
// number and ".pdf" a file name stays far below the 255 bytes every system allows, even where
// each character takes three bytes of UTF-8.
inline constexpr int kFileNameTextLength = 64;

// `text` as a file name every system takes: each of / \ : * ? " < > | and each control or
// unprintable character becomes "_", blanks in a row become one, blanks and dots at either end
// go (a leading dot hides a file; Windows drops trailing ones), at most `maxLength` characters
// are kept, and a name Windows reserves for a device (CON, PRN, AUX, NUL, COM1-COM9,
// LPT1-LPT9, with any extension) gets a "_" after its first part. Empty when nothing is left.
QString SafeFileName(const QString &text, int maxLength = kFileNameTextLength);

// Hands out file names in one folder that clash with nothing: neither with a file already in
// the folder nor with a name handed out before, compared without regard to case (as Windows and
// macOS compare them). "Smith.pdf" first, then "Smith (2).pdf", "Smith (3).pdf" and so on.
class CopyFileNames
{
public:
    // Reads the names in `folder`.
    explicit CopyFileNames(QString folder);
    // The full path of a new file named `stem` (already safe) with `suffix` (".pdf").
    QString Take(const QString &stem, const QString &suffix);

private:
    QString m_folder;
    QSet<QString> m_taken; // case-folded file names
};

// The legend of the payer's own copy of a form, in the places of the drawing's "Copy B" legend
// (the text parameters "Copy", "CopyFor", "CopyFor2"); the recipient's notice under it
// ("CopyNote") is left out.
struct CopyLegend
{
    const char *copy;     // "Copy C"
    const char *forLine;  // "For Payer"
    const char *forLine2; // a second line, or ""
};
CopyLegend PayerCopyLegend(FormType type);

// The file names, before ".pdf" and a number: "1099-NEC Smith John" for a recipient (the payee's
// name as stored, "Recipient" when it has none), "1099-NEC Copy C Acme Supply" for the payer.
QString RecipientCopyStem(FormType type, const TPayeeRecord &payee);
QString PayerCopyStem(FormType type, const TPayerRecord &payer);

struct RecipientCopiesResult
{
    int copies = 0;     // recipients' PDFs written
    QString firstCopy;  // the first of them (a full path), empty when none
    QString payerCopy;  // the payer's PDF (a full path), empty when no payee has a form
    int payerPages = 0; // its pages: one a form
};

// Writes into `folder` a PDF for each payee `nextPayee` gives who has a form (HasGeneratedForm),
// with the recipient's TIN masked when `maskSsn` is chosen, and then the payer's PDF of all their
// forms as the payer's copy, with every TIN in full (it is the payer's own record). The payer's
// TIN is never masked. `report` is the form's drawing (GeneratedFormOf(type).reportName).
//
// A folder that is missing or cannot be written is refused before anything is written. A failure
// on the way (a full disk) is an AppException that names the file and says how many copies had
// been written, each of them whole; the payer's PDF is then not written.
RecipientCopiesResult WriteRecipientCopies(const ReportDefinition &report, FormType type, const TPayerRecord &payer,
                                           const NextPayee &nextPayee, bool maskSsn, const QString &folder,
                                           const OpenReportDocument &open);

} // namespace kovrin
