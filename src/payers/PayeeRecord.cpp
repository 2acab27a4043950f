#include "payers/PayeeRecord.h"

#include <array>

namespace kovrin {

namespace {
constexpr std::array kPayeeFields = {
#define KOVRIN_TABLE_ROW(name, offset, size, type) FieldDef{#name, offset, size, FieldType::type},
    KOVRIN_PAYEE_FIELDS(KOVRIN_TABLE_ROW)
#undef KOVRIN_TABLE_ROW
};
// The last field ends where the record does: no row was lost or misplaced at the end.
static_assert(kPayeeFields.back().offset + kPayeeFields.back().size == 1528);
} // namespace

std::span<const FieldDef> PayeeFields()
{
    return kPayeeFields;
}

const FieldDef &fieldDef(PayeeField field)
{
    return kPayeeFields[std::size_t(field)];
}

} // namespace kovrin
