/*
 * Finds a font file the PDF writer can embed for a report font, using fontconfig. FindFontFile
 * keeps every answer in a map guarded by a mutex. On a miss, patternFor builds a pattern from
 * family, weight and slant and applies the configured and default substitutions. findUncached then
 * walks fontconfig's sorted faces and takes the first one embeddable accepts. Each chosen face
 * carries a character test that holds its own reference to the face's character set, so the test
 * outlives the sorted set it came from. A failed search throws and is not cached, so it runs again
 * on the next call.
 */
#include "printing/render/FontFiles.h"

#include <QFileInfo>

#include <fontconfig/fontconfig.h>

#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <tuple>

namespace kovrin {

namespace {

struct PatternDeleter
{
    void operator()(FcPattern *pattern) const { FcPatternDestroy(pattern); }
};
struct FontSetDeleter
{
    void operator()(FcFontSet *set) const { FcFontSetDestroy(set); }
};

// The face's character set, kept alive by the test that reads it.
std::function<bool(char32_t)> characterTest(const FcPattern *face)
{
    // The character set belongs to the face's pattern and dies with the sorted set in
    // findUncached; the test below takes its own reference instead.
    FcCharSet *characters = nullptr;
    // A face without a character set gets a test that answers false for every character.
    if (FcPatternGetCharSet(face, FC_CHARSET, 0, &characters) != FcResultMatch || characters == nullptr)
        return [](char32_t) { return false; };
    // The reference is shared by every copy of the returned std::function and is dropped with the
    // last of them.
    const std::shared_ptr<FcCharSet> kept(FcCharSetCopy(characters), FcCharSetDestroy);
    return [kept](char32_t character) { return FcCharSetHasChar(kept.get(), character) == FcTrue; };
}

QString stringOf(const FcPattern *face, const char *property)
{
    FcChar8 *value = nullptr;
    if (FcPatternGetString(face, property, 0, &value) != FcResultMatch || value == nullptr)
        return {};
    return QString::fromUtf8(reinterpret_cast<const char *>(value));
}

// The AFM file a Type 1 font's metrics are in: beside the font, with the same name.
QString metricsBeside(const QString &path)
{
    const QFileInfo font(path);
    // Only the last suffix is replaced: "/fonts/a.b.pfb" gives "/fonts/a.b.afm".
    const QString afm = font.path() + u'/' + font.completeBaseName() + QStringLiteral(".afm");
    return QFileInfo(afm).isReadable() ? afm : QString();
}

// The face as the PDF writer can embed it, or nothing.
std::optional<FontFile> embeddable(const FcPattern *face)
{
    const QString path = stringOf(face, FC_FILE);
    if (path.isEmpty() || !QFileInfo(path).isReadable())
        return std::nullopt;
    const QString format = stringOf(face, FC_FONTFORMAT);
    // A TrueType face whose file does not end in ".ttf" (in any case) is skipped, and the search
    // moves to the next face.
    if (format == QLatin1String("TrueType") && path.endsWith(QLatin1String(".ttf"), Qt::CaseInsensitive))
        return FontFile{path, {}, characterTest(face)};
    if (format == QLatin1String("Type 1")) {
        const QString metrics = metricsBeside(path);
        if (!metrics.isEmpty())
            return FontFile{path, metrics, characterTest(face)};
    }
    return std::nullopt;
}

std::unique_ptr<FcPattern, PatternDeleter> patternFor(const ReportFont &font)
{
    std::unique_ptr<FcPattern, PatternDeleter> pattern(FcPatternCreate());
    const QByteArray family = font.name.toUtf8();
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>(family.constData()));
    // Coronet is a script face; where it is missing the URW script face stands in, as on screen.
    if (font.name.compare(QLatin1String("Coronet"), Qt::CaseInsensitive) == 0)
        FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8 *>("Z003"));
    // Only regular or bold and roman or italic are asked for; fontconfig ranks the nearest faces
    // first.
    FcPatternAddInteger(pattern.get(), FC_WEIGHT, font.bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    FcPatternAddInteger(pattern.get(), FC_SLANT, font.italic ? FC_SLANT_ITALIC : FC_SLANT_ROMAN);
    // The configuration may add alias families and the defaults fill unset properties; both happen
    // before sorting so the ranking matches what the screen gets.
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());
    return pattern;
}

FontFile findUncached(const ReportFont &font)
{
    const auto pattern = patternFor(font);
    FcResult result = FcResultNoMatch;
    const std::unique_ptr<FcFontSet, FontSetDeleter> faces(
        FcFontSort(nullptr, pattern.get(), FcFalse, nullptr, &result));
    if (faces) {
        for (int i = 0; i < faces->nfont; ++i) {
            if (auto file = embeddable(faces->fonts[i]))
                return *file;
        }
    }
    // For "Arial" bold italic the message ends: "Arial" bold italic in a PDF.
    throw EFontException(QStringLiteral("No font on this system can stand for \"%1\"%2 in a PDF.")
                             .arg(font.name,
                                  font.bold && font.italic ? QStringLiteral(" bold italic")
                                      : font.bold          ? QStringLiteral(" bold")
                                      : font.italic        ? QStringLiteral(" italic")
                                                           : QString()));
}

} // namespace

FontFile FindFontFile(const ReportFont &font)
{
    // A report uses a handful of faces; each is looked up once in the program's life.
    static std::mutex guard;
    static std::map<std::tuple<QString, bool, bool>, FontFile> found;
    const std::lock_guard lock(guard);
    // The name is case-folded, so "arial" and "Arial" share one entry.
    const auto key = std::make_tuple(font.name.toCaseFolded(), font.bold, font.italic);
    if (const auto it = found.find(key); it != found.end())
        return it->second;
    // The lock stays held through the fontconfig search, so concurrent lookups wait their turn; a
    // throw leaves the map unchanged.
    FontFile file = findUncached(font);
    found.emplace(key, file);
    return file;
}

} // namespace kovrin
