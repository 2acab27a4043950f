#pragma once

#include "helpers/CharSet.h"

#include <QString>

#include <optional>

namespace kovrin {

// What a filtered edit's ValidChars reads after a pattern it could not parse was assigned: this
// prefix followed by the pattern as given.
inline const QString kInvalidFormatPrefix = QStringLiteral("Invalid format ");

// Parses a filtered edit's character pattern such as "[0..9,-]" or "[A..Z,',',' ']": a
// bracketed, comma-separated list of single characters c and ranges a..b, where 'c' quotes a
// character that would otherwise be read as syntax. Nothing when the pattern does not begin with
// "[" and end with "]". The parse is deliberately lenient, as the program always read these
// patterns: an empty item (as in "[]" or "[a,,b]") adds the character with code 0, which cannot be
// typed, and a range written high..low adds nothing.
std::optional<CharSet> ParseValidChars(const QString &pattern);

// True when no character at all is in `chars`; a filtered edit with such a set accepts everything.
bool IsEmptyCharSet(const CharSet &chars);

} // namespace kovrin
