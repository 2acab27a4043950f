#pragma once

#include "helpers/AppException.h"
#include "printing/ReportFont.h"

#include <QString>

#include <functional>

namespace kovrin {

// No font file on this system can stand for a report font.
class EFontException : public AppException
{
    using AppException::AppException;
};

// The file of a face the PDF writer can embed: a TrueType file, or a Type 1 font with its AFM
// metrics (`metrics` is empty for TrueType).
struct FontFile
{
    QString path;
    QString metrics;
    // Whether the face has a glyph for a character (fontconfig's character set of the file).
    std::function<bool(char32_t)> hasCharacter;

    bool IsTrueType() const { return metrics.isEmpty(); }
};

// The face fontconfig substitutes for `font`'s name, weight and slant, as the screen and the
// printer get it ("Arial" gives Liberation Sans, "Courier New" Liberation Mono, "Coronet" the
// URW script face Z003), taking the best match that is a TrueType file or a Type 1 font with its
// AFM file beside it. Throws EFontException naming the font when there is none.
FontFile FindFontFile(const ReportFont &font);

} // namespace kovrin
