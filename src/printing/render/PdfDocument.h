#pragma once

#include "printing/ReportFont.h"

#include <QString>

#include <hpdf.h>

#include <map>
#include <tuple>

namespace kovrin {

// A PDF document being written with libharu, owned: freed with this object. libharu reports its
// errors through a callback that must not throw; the callback notes the first error and Check()
// turns it into an ERecordingException naming the file being written.
//
// Fonts are the files fontconfig gives for the report's font names (FindFontFile), embedded
// (TrueType as subsets of the glyphs used) with the Windows-1252 encoding of the record files.
class PdfDocument
{
public:
    // `fileName` is the PDF the document will be saved as; errors name it.
    explicit PdfDocument(QString fileName);
    ~PdfDocument();
    PdfDocument(const PdfDocument &) = delete;
    PdfDocument &operator=(const PdfDocument &) = delete;

    // The document's title and creator, shown by PDF viewers.
    void SetInfo(const QString &title, const QString &creator);

    // A new page of `width` by `height` points at the end of the document.
    HPDF_Page AddPage(double width, double height);

    // The font of the document for `font`'s face in Windows-1252 (loaded and embedded at its
    // first use). Throws EFontException when no face can stand for it.
    HPDF_Font Font(const ReportFont &font);
    // The same face read as UTF-8, for `text`, which has characters beyond Windows-1252 (a
    // drawing's arrows, a name in a report project). Throws ERecordingException naming the first
    // character the face cannot show: one it has no glyph for, NUL, or any beyond Windows-1252
    // in a Type 1 face.
    HPDF_Font UnicodeFont(const ReportFont &font, const QString &text);

    // Throws ERecordingException when libharu has reported an error since the last check.
    void Check();

    // Writes the whole document to its file, whole or not at all: libharu writes a new file
    // beside it (straight to disk, not through a copy in memory), which then replaces it.
    void Save();
    // The same, but a file of its name that exists by then is never replaced: ERecordingException
    // naming it, and nothing written.
    void SaveAsNew();

private:
    void SaveFile(bool replace);
    [[noreturn]] void ThrowCannotWrite(const QString &why) const;
    HPDF_Font LoadFont(const ReportFont &font, const char *encoding);
    static void OnError(HPDF_STATUS error, HPDF_STATUS detail, void *document);

    QString m_fileName;
    HPDF_Doc m_doc = nullptr;
    HPDF_STATUS m_error = HPDF_OK;
    HPDF_STATUS m_detail = HPDF_OK;
    // Faces by case-folded name, style and encoding; a file is loaded once, whatever the styles
    // and encodings it serves.
    std::map<std::tuple<QString, bool, bool, const char *>, HPDF_Font> m_fonts;
    std::map<QString, const char *> m_loadedFiles;
};

} // namespace kovrin
