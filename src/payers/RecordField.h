#pragma once

#include <QString>
#include <QStringView>

#include <cstdint>
#include <span>

namespace kovrin {

// How a field of a record image is stored.
enum class FieldType : std::uint8_t {
    Text,     // length byte, then up to size - 1 Windows-1252 characters
    Flag,     // one byte: 0 false, anything else true; written as 1
    Int32,    // four bytes, little endian
    Amount,   // eight bytes, little-endian IEEE 754 double
    Reserved, // bytes the program never reads or writes, carried unchanged
};

struct FieldDef
{
    const char *name;
    int offset;
    int size;
    FieldType type;

    int capacity() const { return type == FieldType::Text ? size - 1 : size; }
};

// Reads and writes single fields of a record image; every access stays inside the field.
namespace RecordImage {

// A length byte above the field's capacity (a damaged file) reads as the capacity.
QString text(std::span<const std::uint8_t> image, const FieldDef &field);
// Stores at most the capacity; the unused tail of the field is zeroed so no earlier, longer
// value lingers in the file.
void setText(std::span<std::uint8_t> image, const FieldDef &field, const QString &value);
bool flag(std::span<const std::uint8_t> image, const FieldDef &field);
void setFlag(std::span<std::uint8_t> image, const FieldDef &field, bool value);
std::int32_t integer(std::span<const std::uint8_t> image, const FieldDef &field);
void setInteger(std::span<std::uint8_t> image, const FieldDef &field, std::int32_t value);
// A stored value that is not a finite number (a damaged file) reads as 0, an empty box.
double amount(std::span<const std::uint8_t> image, const FieldDef &field);
void setAmount(std::span<std::uint8_t> image, const FieldDef &field, double value);

// Copies a text field's length byte and characters between two images of the same layout, byte
// for byte (no re-encoding), cut at the field's capacity; the rest of the target field is zeroed.
void copyText(std::span<const std::uint8_t> from, std::span<std::uint8_t> to, const FieldDef &field);

} // namespace RecordImage

// The field of `table` called `name` (exact spelling), or nullptr.
const FieldDef *FindField(std::span<const FieldDef> table, QStringView name);

} // namespace kovrin
