/*
 * Reads and writes single typed fields inside a record's byte image, each located by a FieldDef's
 * offset and size. Every accessor goes through bytesOf, which asserts that the field lies inside
 * the image and narrows the span to it. Texts are a length byte followed by Windows-1252
 * characters, integers are little endian, and amounts are the raw bits of a double. FindField
 * looks a definition up by its name.
 */
#include "payers/RecordField.h"

#include "payers/AnsiText.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace kovrin::RecordImage {

namespace {

// The const and mutable forms make the same check; as a Q_ASSERT, it only runs in debug builds.
std::span<const std::uint8_t> bytesOf(std::span<const std::uint8_t> image, const FieldDef &field)
{
    Q_ASSERT(field.offset >= 0 && field.offset + field.size <= int(image.size()));
    return image.subspan(field.offset, field.size);
}

std::span<std::uint8_t> bytesOf(std::span<std::uint8_t> image, const FieldDef &field)
{
    Q_ASSERT(field.offset >= 0 && field.offset + field.size <= int(image.size()));
    return image.subspan(field.offset, field.size);
}

} // namespace

QString text(std::span<const std::uint8_t> image, const FieldDef &field)
{
    const auto bytes = bytesOf(image, field);
    // For example, a 41-byte field has a capacity of 40, so a length byte of 200 reads 40
    // characters from the bytes after it.
    const int length = std::min<int>(bytes[0], field.capacity());
    return DecodeAnsi(bytes.data() + 1, length);
}

void setText(std::span<std::uint8_t> image, const FieldDef &field, const QString &value)
{
    auto bytes = bytesOf(image, field);
    // Zeroing first leaves every byte past the new text at 0, and the count EncodeAnsi returns
    // becomes the length byte.
    std::fill(bytes.begin(), bytes.end(), 0);
    bytes[0] = static_cast<std::uint8_t>(EncodeAnsi(value, bytes.data() + 1, field.capacity()));
}

bool flag(std::span<const std::uint8_t> image, const FieldDef &field)
{
    // Only the first byte is read, and any nonzero value counts as true.
    return bytesOf(image, field)[0] != 0;
}

void setFlag(std::span<std::uint8_t> image, const FieldDef &field, bool value)
{
    bytesOf(image, field)[0] = value ? 1 : 0;
}

std::int32_t integer(std::span<const std::uint8_t> image, const FieldDef &field)
{
    return qFromLittleEndian<std::int32_t>(bytesOf(image, field).data());
}

void setInteger(std::span<std::uint8_t> image, const FieldDef &field, std::int32_t value)
{
    qToLittleEndian<std::int32_t>(value, bytesOf(image, field).data());
}

double amount(std::span<const std::uint8_t> image, const FieldDef &field)
{
    // The eight bytes are read as an integer and their bits copied into a double with memcpy,
    // rather than read through a pointer of another type.
    const auto bits = qFromLittleEndian<std::uint64_t>(bytesOf(image, field).data());
    double value;
    std::memcpy(&value, &bits, sizeof value);
    return std::isfinite(value) ? value : 0.0;
}

void setAmount(std::span<std::uint8_t> image, const FieldDef &field, double value)
{
    std::uint64_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    qToLittleEndian<std::uint64_t>(bits, bytesOf(image, field).data());
}

void copyText(std::span<const std::uint8_t> from, std::span<std::uint8_t> to, const FieldDef &field)
{
    const auto source = bytesOf(from, field);
    auto target = bytesOf(to, field);
    // The length is clamped as text() clamps it, so at most the capacity is copied and a damaged
    // length byte is written back corrected.
    const int length = std::min<int>(source[0], field.capacity());
    std::fill(target.begin(), target.end(), 0);
    target[0] = static_cast<std::uint8_t>(length);
    std::copy_n(source.begin() + 1, length, target.begin() + 1);
}

} // namespace kovrin::RecordImage

namespace kovrin {

const FieldDef *FindField(std::span<const FieldDef> table, QStringView name)
{
    for (const FieldDef &field : table) {
        // A linear search that returns the first definition whose name matches exactly, letter
        // case included.
        if (name == QLatin1StringView(field.name))
            return &field;
    }
    return nullptr;
}

} // namespace kovrin
