#pragma once

#include "forms/FormType.h"
#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"

#include <QLatin1String>
#include <QString>

namespace kovrin {

// What the read-only labels of the form screens show, composed from the payer and the payee.
// A label shows its text as it is: "&" is not doubled (the labels are plain text).

// The payer's state line `line` (1 or 2): the state code and a blank cut to 3 characters, then the
// payer's state number, the whole cut to 15 ("NY 123456"). Blank when the payer has neither.
QString PayerStateLine(const TPayerRecord &payer, int line);

// The payer's street line: Address1 and a blank cut to 31 characters, then Address2, the whole
// cut to 41.
QString PayerStreetLine(const TPayerRecord &payer);

// The payer's TIN as the forms print it: the EIN when it is a valid one, otherwise the SSN.
QString PayerTin(const TPayerRecord &payer);

// The text of the label `name` of the screen of `type`; empty for a name the screens do not have.
// The payer's lines: PayerName, TradeName (the 1099-S has none: its PayerName always shows the
// payer's name), Address, CityStZip, PhoneNum, EmpIDNum (the EIN when valid, else the SSN), the
// state and locality lines and PayerRTN; the payee's: SSN_IDNum, PayeeName, PayeeCompName,
// PayeeAddress1, PayeeAddress2.
QString FormLabelText(FormType type, QLatin1String name, const TPayerRecord &payer, const TPayeeRecord &payee);

// The Form 1096 screen's filer labels: PayerName, TradeName, Address1, Address2, CityStZip,
// Contact, PhoneNum, Email, FaxNum, EmpIDNum, SocSecNum; empty for any other name.
QString Form1096LabelText(QLatin1String name, const TPayerRecord &payer);

} // namespace kovrin
