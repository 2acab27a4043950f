#include "payers/AnsiText.h"

#include <QList>

#include <array>

namespace kovrin {

namespace {

// Code points of bytes 0x80..0x9F. The five bytes Windows-1252 leaves undefined map to the C1
// control of the same value, as Windows itself converts them, so that every byte survives a round
// trip through a text.
constexpr std::array<char16_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

char16_t codePointOf(std::uint8_t byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return kHighControls[byte - 0x80];
    return byte;
}

} // namespace

std::uint8_t AnsiByteOf(char32_t codePoint)
{
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF))
        return static_cast<std::uint8_t>(codePoint);
    for (std::size_t i = 0; i < kHighControls.size(); ++i) {
        if (kHighControls[i] == codePoint)
            return static_cast<std::uint8_t>(0x80 + i);
    }
    return '?';
}

bool IsAnsiStorable(char32_t codePoint)
{
    return codePoint == U'?' || AnsiByteOf(codePoint) != '?';
}

QString DecodeAnsi(const std::uint8_t *bytes, int length)
{
    QString text(length, Qt::Uninitialized);
    for (int i = 0; i < length; ++i)
        text[i] = QChar(codePointOf(bytes[i]));
    return text;
}

int EncodeAnsi(const QString &text, std::uint8_t *out, int capacity)
{
    int written = 0;
    // Iterate by code point, so that a character outside the basic plane becomes one "?".
    const auto codePoints = text.toUcs4();
    for (char32_t cp : codePoints) {
        if (written == capacity)
            break;
        out[written++] = AnsiByteOf(cp);
    }
    return written;
}

} // namespace kovrin
