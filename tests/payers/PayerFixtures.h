#pragma once

#include "payers/PayerRecord.h"
#include "payers/PayerRules.h"

#include <QString>

#include <ostream>

namespace kovrin {
// Failures print the entries field by field instead of their bytes.
inline void PrintTo(const PayerEntries &e, std::ostream *os)
{
    TPayerRecord record;
    StorePayerEntries(e, record);
    for (const FieldDef &field : PayerFields())
        if (field.type == FieldType::Text && field.offset != fieldDef(PayerField::CityStZip).offset
            && field.offset != fieldDef(PayerField::Password).offset)
            *os << "\n  " << field.name << "=[" << RecordImage::text(record.bytes(), field).toStdString() << "]";
}
} // namespace kovrin

namespace kovrin::test {

// The texts of empty masked fields, as the payer dialog stores them.
inline const QString kNoPhone = QStringLiteral("   -   -    ");
inline const QString kNoEIN = QStringLiteral("  -       ");
inline const QString kNoSSN = QStringLiteral("   -  -    ");

// Payer entries that pass every rule; each case breaks or relaxes them.
inline PayerEntries ValidEntries()
{
    PayerEntries e;
    e.PayerName = QStringLiteral("Acme Supply");
    e.Address1 = QStringLiteral("12 Main St");
    e.City = QStringLiteral("Albany");
    e.State = QStringLiteral("NY");
    e.ZipCode = QStringLiteral("12207");
    e.Contact = QStringLiteral("Jane Doe");
    e.PhoneNum = QStringLiteral("518-555-0100");
    e.FaxNum = kNoPhone;
    e.EmpIDNum = QStringLiteral("12-3456789");
    e.SocSecNum = kNoSSN;
    e.StateName1 = QStringLiteral("NY");
    e.StateID1 = QStringLiteral("123456");
    return e;
}

} // namespace kovrin::test
