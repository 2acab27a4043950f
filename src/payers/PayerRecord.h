#pragma once

#include "payers/FixedRecord.h"

#include <span>

namespace kovrin {

// The payer record: the only record of a payer file ".PR22", 448 bytes without padding.
// Name, offset, size and kind of every field, in file order.
// clang-format off
#define KOVRIN_PAYER_FIELDS(X)          \
    X(PayerName, 0, 41, Text)           \
    X(TradeName, 41, 41, Text)          \
    X(Address1, 82, 31, Text)           \
    X(Address2, 113, 11, Text)          \
    X(City, 124, 17, Text)              \
    X(State, 141, 3, Text)              \
    X(ZipCode, 144, 11, Text)           \
    X(CityStZip, 155, 31, Text)         \
    X(Contact, 186, 31, Text)           \
    X(PhoneNum, 217, 13, Text)          \
    X(FaxNum, 230, 13, Text)            \
    X(Email, 243, 41, Text)             \
    X(EmpIDNum, 284, 11, Text)          \
    X(SocSecNum, 295, 12, Text)         \
    X(StateName1, 307, 3, Text)         \
    X(StateName2, 310, 3, Text)         \
    X(StateID1, 313, 13, Text)          \
    X(StateID2, 326, 13, Text)          \
    X(Locality1, 339, 16, Text)         \
    X(Locality2, 355, 16, Text)         \
    X(RTN, 371, 10, Text)               \
    X(Password, 381, 13, Text)          \
    X(SignerName, 394, 31, Text)        \
    X(SignerTitle, 425, 21, Text)       \
    X(SignerPresent, 446, 1, Flag)      \
    X(ShowPayerOnOpen, 447, 1, Flag)
// clang-format on

enum class PayerField : int {
#define KOVRIN_ENUM_ENTRY(name, offset, size, type) name,
    KOVRIN_PAYER_FIELDS(KOVRIN_ENUM_ENTRY)
#undef KOVRIN_ENUM_ENTRY
};

std::span<const FieldDef> PayerFields();
const FieldDef &fieldDef(PayerField field);

class TPayerRecord : public FixedRecord<PayerField, 448>
{};

} // namespace kovrin
