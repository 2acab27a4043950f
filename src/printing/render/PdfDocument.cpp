/*
 * Wraps one libharu document and turns its errors into exceptions. The constructor registers
 * OnError with this object as its user data; OnError only notes the first error, and Check, called
 * after each group of libharu calls, throws it as an ERecordingException naming the output file
 * and clears it. Fonts go through LoadFont, which caches each face by name, style and encoding and
 * loads each font file once. SaveFile has libharu write a temporary file beside the target and
 * renames it into place, so the target is either untouched or complete.
 */
#include "printing/render/PdfDocument.h"

#include "payers/AnsiText.h"
#include "printing/ReportRecording.h"
#include "printing/render/FontFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace kovrin {

namespace {

// The encoding of the fonts: the record files' Windows-1252, and UTF-8 for the texts of a
// report project that go beyond it.
constexpr const char *kAnsiEncoding = "CP1252";
constexpr const char *kUnicodeEncoding = "UTF-8";

// What a few of libharu's error codes mean to a user; the rest are given by number.
QString describe(HPDF_STATUS error)
{
    // A few codes get words a user can read; any other is shown in hexadecimal padded to four
    // digits, so code 0x25 reads "error 0x0025".
    switch (error) {
    case HPDF_FAILD_TO_ALLOC_MEM:
        return QStringLiteral("there is not enough memory");
    case HPDF_FILE_IO_ERROR:
    case HPDF_FILE_OPEN_ERROR:
        return QStringLiteral("a file could not be read or written");
    case HPDF_TTF_INVALID_CMAP:
    case HPDF_TTF_INVALID_FOMAT:
    case HPDF_TTF_MISSING_TABLE:
    case HPDF_INVALID_AFM_HEADER:
    case HPDF_INVALID_FONTDEF_DATA:
        return QStringLiteral("a font file is damaged or of a kind the PDF writer cannot embed");
    case HPDF_TTF_CANNOT_EMBEDDING_FONT:
        return QStringLiteral("a font's licence does not allow embedding it");
    default:
        return QStringLiteral("the PDF writer failed (error 0x%1)").arg(error, 4, 16, QLatin1Char('0'));
    }
}

} // namespace

PdfDocument::PdfDocument(QString fileName)
    : m_fileName(std::move(fileName))
    , m_doc(HPDF_New(&PdfDocument::OnError, this))
{
    // A null handle means libharu could not even allocate the document, so there is no error state
    // to ask and the failure is reported as lack of memory.
    if (m_doc == nullptr)
        ThrowCannotWrite(describe(HPDF_FAILD_TO_ALLOC_MEM));
    // Page contents, fonts and the rest compressed.
    HPDF_SetCompressionMode(m_doc, HPDF_COMP_ALL);
    // This makes the "UTF-8" encoding available to HPDF_GetFont, which UnicodeFont needs; the
    // following Check raises anything the callback noted during setup.
    HPDF_UseUTFEncodings(m_doc);
    Check();
}

PdfDocument::~PdfDocument()
{
    // Pages and fonts handed out by AddPage and Font belong to the document and are gone after
    // this.
    HPDF_Free(m_doc);
}

void PdfDocument::OnError(HPDF_STATUS error, HPDF_STATUS detail, void *document)
{
    auto *self = static_cast<PdfDocument *>(document);
    // Only the first error is kept until Check clears it; the detail code is stored but the
    // message uses the main code only.
    if (self->m_error == HPDF_OK) {
        self->m_error = error;
        self->m_detail = detail;
    }
}

void PdfDocument::Check()
{
    if (m_error == HPDF_OK)
        return;
    const HPDF_STATUS error = m_error;
    // Both the noted error and libharu's own error state are cleared before throwing, so the next
    // error after a caught exception is noted afresh.
    m_error = HPDF_OK;
    HPDF_ResetError(m_doc);
    ThrowCannotWrite(describe(error));
}

void PdfDocument::SetInfo(const QString &title, const QString &creator)
{
    // The info strings are in PDFDocEncoding, which agrees with Latin-1 for what titles hold.
    if (!title.isEmpty())
        HPDF_SetInfoAttr(m_doc, HPDF_INFO_TITLE, title.toLatin1().constData());
    // The creator is always set, the title only when given; toLatin1 turns characters outside
    // Latin-1 into '?'.
    HPDF_SetInfoAttr(m_doc, HPDF_INFO_CREATOR, creator.toLatin1().constData());
    Check();
}

HPDF_Page PdfDocument::AddPage(double width, double height)
{
    // A failure in HPDF_AddPage is noted by the callback, so the single Check after setting the
    // size reports it too.
    HPDF_Page page = HPDF_AddPage(m_doc);
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(width));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(height));
    Check();
    return page;
}

HPDF_Font PdfDocument::Font(const ReportFont &font)
{
    return LoadFont(font, kAnsiEncoding);
}

HPDF_Font PdfDocument::UnicodeFont(const ReportFont &font, const QString &text)
{
    const FontFile file = FindFontFile(font);
    // Every character is checked before any font is loaded: NUL never passes, a Windows-1252
    // character always does, and any other only in a TrueType face that has its glyph, so a Type 1
    // face accepts nothing beyond Windows-1252. The code is printed in upper-case hex padded to
    // four digits: 0xE9 gives "U+00E9".
    for (const char32_t character : text.toUcs4()) {
        const bool shown =
            character != 0 && (IsAnsiStorable(character) || (file.IsTrueType() && file.hasCharacter(character)));
        if (!shown)
            throw ERecordingException(
                QStringLiteral(
                    "The text \"%1\" has the character \"%2\" (U+%3), which the font \"%4\" cannot show in a PDF.")
                    .arg(text, character == 0 ? QString() : QString::fromUcs4(&character, 1),
                         QString::number(static_cast<uint>(character), 16).toUpper().rightJustified(4, u'0'),
                         font.name));
    }
    return LoadFont(font, kUnicodeEncoding);
}

HPDF_Font PdfDocument::LoadFont(const ReportFont &font, const char *encoding)
{
    // The case-folded name lets "Arial" and "arial" share one entry; the encoding is compared as a
    // pointer, which holds because only the two constants above are ever passed.
    const auto key = std::make_tuple(font.name.toCaseFolded(), font.bold, font.italic, encoding);
    if (const auto it = m_fonts.find(key); it != m_fonts.end())
        return it->second;

    const FontFile file = FindFontFile(font);
    // The reference creates an empty entry on the first lookup of a file and is then filled with
    // the name libharu gives the loaded font.
    const char *&name = m_loadedFiles[file.path];
    if (name == nullptr) {
        const QByteArray path = QFile::encodeName(file.path);
        name = file.IsTrueType()
            ? HPDF_LoadTTFontFromFile(m_doc, path.constData(), HPDF_TRUE)
            : HPDF_LoadType1FontFromFile(m_doc, QFile::encodeName(file.metrics).constData(), path.constData());
        // The empty entry is removed so a later call tries the file again; Check throws libharu's
        // own error when it noted one, otherwise EFontException names the file.
        if (name == nullptr) {
            m_loadedFiles.erase(file.path);
            Check();
            throw EFontException(QStringLiteral("The font file \"%1\" cannot be used in a PDF.").arg(file.path));
        }
    }
    HPDF_Font loaded = HPDF_GetFont(m_doc, name, encoding);
    Check();
    m_fonts.emplace(key, loaded);
    return loaded;
}

void PdfDocument::Save()
{
    SaveFile(true);
}

void PdfDocument::SaveAsNew()
{
    SaveFile(false);
}

void PdfDocument::SaveFile(bool replace)
{
    // The temporary file sits in the target's directory so the rename stays on one file system:
    // "/out/a.pdf" is written as "/out/.a.pdf.XXXXXX" with the X's replaced.
    const QFileInfo target(m_fileName);
    QTemporaryFile written(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                           + QStringLiteral(".XXXXXX"));
    if (!written.open())
        ThrowCannotWrite(written.errorString());
    // Closing does not delete the file, and until setAutoRemove(false) the QTemporaryFile
    // destructor removes it, so any throw below leaves no partial file.
    written.close(); // libharu opens it by its name
    HPDF_SaveToFile(m_doc, QFile::encodeName(written.fileName()).constData());
    Check();
    // A new file gets the permissions an ordinary new file has; a replaced one keeps its own.
    const QFileDevice::Permissions permissions = target.exists()
        ? target.permissions()
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    written.setPermissions(permissions);
    if (!replace) {
        // Qt's rename refuses an existing target (on Linux atomically, renameat2 RENAME_NOREPLACE).
        if (QFileInfo::exists(m_fileName) || !QFile::rename(written.fileName(), m_fileName))
            ThrowCannotWrite(QFileInfo::exists(m_fileName) ? QStringLiteral("a file of that name exists already")
                                                           : QStringLiteral("it could not be renamed into place"));
        written.setAutoRemove(false);
        return;
    }
    // std::rename replaces an existing target in one step; errno then explains a failure.
    if (std::rename(QFile::encodeName(written.fileName()).constData(), QFile::encodeName(m_fileName).constData()) != 0)
        ThrowCannotWrite(QString::fromLocal8Bit(std::strerror(errno)));
    written.setAutoRemove(false);
}

void PdfDocument::ThrowCannotWrite(const QString &why) const
{
    throw ERecordingException::CannotWriteOutput(m_fileName, why);
}

} // namespace kovrin
