#pragma once

#include <QString>

#include <cstdint>

namespace kovrin {

// Texts in the record files are Windows-1252, one byte a character, so that a file written here
// opens unchanged on any other system. A character that Windows-1252 cannot hold becomes "?".
QString DecodeAnsi(const std::uint8_t *bytes, int length);
// Encodes at most `capacity` characters into `out`; returns the number of bytes written.
int EncodeAnsi(const QString &text, std::uint8_t *out, int capacity);
// The single byte of one character ('?' when it has none).
std::uint8_t AnsiByteOf(char32_t codePoint);
// True when Windows-1252 holds the character, so that it is stored and read back unchanged.
bool IsAnsiStorable(char32_t codePoint);

} // namespace kovrin
