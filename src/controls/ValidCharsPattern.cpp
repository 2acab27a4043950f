#include "controls/ValidCharsPattern.h"

namespace kovrin {

namespace {

// Every code from `low` to `high`, as far as a CharSet can hold it (codes above 255 never are).
void AddRange(QString &members, char16_t low, char16_t high)
{
    for (char32_t code = low; code <= high && code <= 255; ++code)
        members += QChar(static_cast<char16_t>(code));
}

} // namespace

std::optional<CharSet> ParseValidChars(const QString &pattern)
{
    if (!pattern.startsWith(u'[') || !pattern.endsWith(u']'))
        return std::nullopt;

    // The characters are collected first and turned into a set once at the end.
    QString members;
    char16_t low = 0;
    char16_t high = 0;
    bool isRange = false;
    // Positions are 0-based here; the opening bracket at 0 is skipped.
    for (qsizetype i = 1; i < pattern.size(); ++i) {
        char16_t ch = pattern.at(i).unicode();
        if (ch == u',' || ch == u']') {
            if (isRange)
                AddRange(members, low, high);
            else
                AddRange(members, low, low);
            low = 0;
            high = 0;
            isRange = false;
            continue;
        }
        // The first point of ".." marks a range; the points themselves are stored as the high end
        // and overwritten by the character that follows them.
        if (ch == u'.')
            isRange = true;
        if (ch == u'\'' && i + 1 < pattern.size()) {
            ch = pattern.at(i + 1).unicode();
            i += 2; // past the quoted character and its closing quote
        }
        if (isRange)
            high = ch;
        else
            low = ch;
    }
    return CharSet(QStringView(members));
}

bool IsEmptyCharSet(const CharSet &chars)
{
    for (char16_t code = 0; code <= 255; ++code)
        if (chars.contains(code))
            return false;
    return true;
}

} // namespace kovrin
