#pragma once

#include "payers/RecordField.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <span>

namespace kovrin {

// A record kept as its exact byte image, so that padding, reserved bytes and anything the
// program does not understand are carried unchanged between file and screen. Fields are read
// and written through the layout table that `fieldDef(Field)` (found by argument-dependent
// lookup) returns for each field.
template <typename Field, std::size_t Size>
class FixedRecord
{
public:
    static constexpr int RecordSize = int(Size);

    FixedRecord() { m_image.fill(0); }

    QString text(Field f) const { return RecordImage::text(m_image, fieldDef(f)); }
    void setText(Field f, const QString &value) { RecordImage::setText(m_image, fieldDef(f), value); }
    bool flag(Field f) const { return RecordImage::flag(m_image, fieldDef(f)); }
    void setFlag(Field f, bool value) { RecordImage::setFlag(m_image, fieldDef(f), value); }
    std::int32_t integer(Field f) const { return RecordImage::integer(m_image, fieldDef(f)); }
    void setInteger(Field f, std::int32_t value) { RecordImage::setInteger(m_image, fieldDef(f), value); }
    double amount(Field f) const { return RecordImage::amount(m_image, fieldDef(f)); }
    void setAmount(Field f, double value) { RecordImage::setAmount(m_image, fieldDef(f), value); }

    std::span<const std::uint8_t> bytes() const { return m_image; }
    std::span<std::uint8_t> bytes() { return m_image; }

    // Copies a buffer into the image; a shorter buffer leaves the rest of the image as it was.
    void assign(std::span<const std::uint8_t> source)
    {
        std::copy_n(source.begin(), std::min(source.size(), Size), m_image.begin());
    }
    void clear() { m_image.fill(0); }

    friend bool operator==(const FixedRecord &, const FixedRecord &) = default;

private:
    std::array<std::uint8_t, Size> m_image;
};

} // namespace kovrin
