#include "payers/PayerRecord.h"

#include <array>

namespace kovrin {

namespace {
constexpr std::array kPayerFields = {
#define KOVRIN_TABLE_ROW(name, offset, size, type) FieldDef{#name, offset, size, FieldType::type},
    KOVRIN_PAYER_FIELDS(KOVRIN_TABLE_ROW)
#undef KOVRIN_TABLE_ROW
};
// The last field ends where the record does: no row was lost or misplaced at the end.
static_assert(kPayerFields.back().offset + kPayerFields.back().size == 448);
} // namespace

std::span<const FieldDef> PayerFields()
{
    return kPayerFields;
}

const FieldDef &fieldDef(PayerField field)
{
    return kPayerFields[std::size_t(field)];
}

} // namespace kovrin
