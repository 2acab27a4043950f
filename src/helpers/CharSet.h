#pragma once

#include <QStringView>

#include <array>
#include <cstdint>
#include <string_view>

namespace kovrin {

// A set of single-byte characters (codes 0 to 255), the kind of set the filters of typed text
// take. A character with a code above 255 is never a member.
class CharSet
{
public:
    constexpr CharSet() = default;

    // The bytes of `chars`, read as Latin-1 codes: CharSet("-.0123456789").
    constexpr CharSet(std::string_view chars) // NOLINT(google-explicit-constructor): sets are written as literals
    {
        for (char c : chars)
            insert(static_cast<unsigned char>(c));
    }

    // The characters of `chars` with codes up to 255; the others are left out.
    explicit CharSet(QStringView chars)
    {
        for (QChar c : chars)
            if (c.unicode() <= 255)
                insert(c.unicode());
    }

    constexpr bool contains(char16_t code) const { return code <= 255 && (m_bits[code / 64] >> (code % 64) & 1U) != 0; }
    bool contains(QChar c) const { return contains(c.unicode()); }

    constexpr CharSet operator|(const CharSet &other) const
    {
        CharSet result;
        for (std::size_t i = 0; i < m_bits.size(); ++i)
            result.m_bits[i] = m_bits[i] | other.m_bits[i];
        return result;
    }

private:
    constexpr void insert(unsigned code) { m_bits[code / 64] |= std::uint64_t{1} << (code % 64); }

    std::array<std::uint64_t, 4> m_bits{};
};

} // namespace kovrin
