#include "printing/render/PdfDocument.h"

#include "printing/ReportRecording.h"
#include "printing/render/FontFiles.h"

#include <QFile>
#include <QFileInfo>

namespace kovrin {

namespace {

// The encoding of every font: the record files' Windows-1252.
constexpr const char *kEncoding = "CP1252";

// What a few of libharu's error codes mean to a user; the rest are given by number.
QString describe(HPDF_STATUS error)
{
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
    , m_doc(HPDF_New(&PdfDocument::onError, this))
{
    if (m_doc == nullptr)
        throw ERecordingException(
            QStringLiteral("The report cannot be written to \"%1\": %2.")
                .arg(QFileInfo(m_fileName).absoluteFilePath(), describe(HPDF_FAILD_TO_ALLOC_MEM)));
    // Page contents, fonts and the rest compressed.
    HPDF_SetCompressionMode(m_doc, HPDF_COMP_ALL);
    Check();
}

PdfDocument::~PdfDocument()
{
    HPDF_Free(m_doc);
}

void PdfDocument::onError(HPDF_STATUS error, HPDF_STATUS detail, void *document)
{
    auto *self = static_cast<PdfDocument *>(document);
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
    m_error = HPDF_OK;
    HPDF_ResetError(m_doc);
    throw ERecordingException(QStringLiteral("The report cannot be written to \"%1\": %2.")
                                  .arg(QFileInfo(m_fileName).absoluteFilePath(), describe(error)));
}

void PdfDocument::SetInfo(const QString &title, const QString &creator)
{
    // The info strings are in PDFDocEncoding, which agrees with Latin-1 for what titles hold.
    if (!title.isEmpty())
        HPDF_SetInfoAttr(m_doc, HPDF_INFO_TITLE, title.toLatin1().constData());
    HPDF_SetInfoAttr(m_doc, HPDF_INFO_CREATOR, creator.toLatin1().constData());
    Check();
}

HPDF_Page PdfDocument::AddPage(double width, double height)
{
    HPDF_Page page = HPDF_AddPage(m_doc);
    HPDF_Page_SetWidth(page, static_cast<HPDF_REAL>(width));
    HPDF_Page_SetHeight(page, static_cast<HPDF_REAL>(height));
    Check();
    return page;
}

HPDF_Font PdfDocument::Font(const ReportFont &font)
{
    const auto key = std::make_tuple(font.name.toCaseFolded(), font.bold, font.italic);
    if (const auto it = m_fonts.find(key); it != m_fonts.end())
        return it->second;

    const FontFile file = FindFontFile(font);
    const char *&name = m_loadedFiles[file.path];
    if (name == nullptr) {
        const QByteArray path = QFile::encodeName(file.path);
        name = file.IsTrueType()
            ? HPDF_LoadTTFontFromFile(m_doc, path.constData(), HPDF_TRUE)
            : HPDF_LoadType1FontFromFile(m_doc, QFile::encodeName(file.metrics).constData(), path.constData());
        if (name == nullptr) {
            m_loadedFiles.erase(file.path);
            Check();
            throw EFontException(QStringLiteral("The font file \"%1\" cannot be used in a PDF.").arg(file.path));
        }
    }
    HPDF_Font loaded = HPDF_GetFont(m_doc, name, kEncoding);
    Check();
    m_fonts.emplace(key, loaded);
    return loaded;
}

void PdfDocument::Save(QIODevice &device)
{
    // libharu writes the document into a stream of its own, read out here in blocks.
    HPDF_SaveToStream(m_doc);
    Check();
    HPDF_ResetStream(m_doc);
    QByteArray block(1 << 16, Qt::Uninitialized);
    for (;;) {
        HPDF_UINT32 size = static_cast<HPDF_UINT32>(block.size());
        const HPDF_STATUS status = HPDF_ReadFromStream(m_doc, reinterpret_cast<HPDF_BYTE *>(block.data()), &size);
        if (size > 0 && device.write(block.constData(), size) != static_cast<qint64>(size))
            throw ERecordingException(QStringLiteral("The report cannot be written to \"%1\": %2.")
                                          .arg(QFileInfo(m_fileName).absoluteFilePath(), device.errorString()));
        if (status == HPDF_STREAM_EOF)
            break;
        if (status != HPDF_OK)
            Check();
    }
    // Reading to the end is reported as an error too; it is not one.
    m_error = HPDF_OK;
    HPDF_ResetError(m_doc);
}

} // namespace kovrin
