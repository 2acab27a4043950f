#pragma once

#include "payers/PayeeRecord.h"

#include <QString>

#include <optional>

namespace kovrin {

// What the payee dialog edits: the identity section of a payee as it stands in the controls.
// State is empty when no code is selected.
struct PayeeEntry
{
    bool Individual = false;
    QString LastName;
    QString FirstName;
    QString PayeeName;
    QString CompName;
    QString Address1;
    QString City;
    QString State;
    QString ZipCode;
    QString SSN_IDNum;

    friend bool operator==(const PayeeEntry &, const PayeeEntry &) = default;
};

// The first rule a payee entry breaks: the field whose control gets the focus, and the message.
struct PayeeRefusal
{
    PayeeField Field;
    QString Message;

    friend bool operator==(const PayeeRefusal &, const PayeeRefusal &) = default;
};

// Checks the entry in the dialog's fixed order (names, address, city, state, ZIP code,
// identification number); nothing when every rule holds. The trade name is optional.
std::optional<PayeeRefusal> CheckPayee(const PayeeEntry &entry);

// The name an individual is filed under: first name, one blank, last name, cut to 40.
QString ComposePayeeName(const QString &firstName, const QString &lastName);

// The controls' values of a stored payee.
PayeeEntry LoadPayeeEntry(const TPayeeRecord &payee);

// Writes the identity section: the names as typed (also when the payee is not an individual),
// PayeeName composed for an individual, and CityStZip rebuilt from city, state and ZIP code.
// Nothing outside the identity section changes.
void StorePayeeEntry(const PayeeEntry &entry, TPayeeRecord &payee);

} // namespace kovrin
