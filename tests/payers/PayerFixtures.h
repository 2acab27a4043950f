#pragma once

#include "payers/PayerBinding.h"
#include "payers/PayerRecord.h"
#include "support/QtPrinters.h"

#include <QString>
#include <QStringList>

#include <ostream>

namespace kovrin {
// Failures print the payer's texts field by field instead of its bytes.
inline void PrintTo(const TPayerRecord &payer, std::ostream *os)
{
    for (const FieldDef &field : PayerFields())
        if (field.type == FieldType::Text)
            *os << "\n  " << field.name << "=[" << RecordImage::text(payer.bytes(), field).toStdString() << "]";
}
} // namespace kovrin

namespace kovrin::test {

// The texts of empty masked fields, as the payer window stores them.
inline const QString kNoPhone = QStringLiteral("   -   -    ");
inline const QString kNoEIN = QStringLiteral("  -       ");
inline const QString kNoSSN = QStringLiteral("   -  -    ");

// A payer that passes every rule, as the payer window stores it; each case breaks or relaxes it.
inline TPayerRecord ValidPayer()
{
    TPayerRecord p;
    p.setText(PayerField::PayerName, QStringLiteral("Acme Supply"));
    p.setText(PayerField::Address1, QStringLiteral("12 Main St"));
    p.setText(PayerField::City, QStringLiteral("Albany"));
    p.setText(PayerField::State, QStringLiteral("NY"));
    p.setText(PayerField::ZipCode, QStringLiteral("12207"));
    p.setText(PayerField::Contact, QStringLiteral("Jane Doe"));
    p.setText(PayerField::PhoneNum, QStringLiteral("518-555-0100"));
    p.setText(PayerField::FaxNum, kNoPhone);
    p.setText(PayerField::EmpIDNum, QStringLiteral("12-3456789"));
    p.setText(PayerField::SocSecNum, kNoSSN);
    p.setText(PayerField::StateName1, QStringLiteral("NY"));
    p.setText(PayerField::StateID1, QStringLiteral("123456"));
    return p;
}

// "Field=text" of every field the payer window edits, in its tab order: what the window shows.
inline QStringList EditedTexts(const TPayerRecord &payer)
{
    QStringList texts;
    for (const ControlBinding &row : PayerBinding().controls) {
        if (!row.field.isEmpty())
            texts << QString(row.field) + u'='
                    + RecordImage::text(payer.bytes(), *FindField(PayerFields(), QString(row.field)));
    }
    return texts;
}

} // namespace kovrin::test
