#pragma once

#include <QString>
#include <QStringList>

namespace kovrin {

// Checks of the identifiers typed on the payer and payee screens. Each check trims the text
// for its length test and then examines the characters of the text as typed, so leading
// blanks fail.

// Employer identification numbers starting with one of these are refused.
inline const QStringList InvalidEINPrefixes{
    QStringLiteral("00"), QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"), QStringLiteral("17"),
    QStringLiteral("18"), QStringLiteral("19"), QStringLiteral("28"), QStringLiteral("29"), QStringLiteral("49"),
    QStringLiteral("69"), QStringLiteral("70"), QStringLiteral("78"), QStringLiteral("79"), QStringLiteral("89")};

// A social security number "999-99-9999" that the SSA could have issued: first digit 0 to 8,
// not area 666 or 000, not group 00, not serial 0000, and not the advertising number 123-45-6789.
bool IsValidSSN(const QString &text);

// An employer identification number "99-9999999" whose prefix is not in InvalidEINPrefixes.
bool IsValidEIN(const QString &text);

// A telephone number "999-999-9999".
bool IsValidPhone(const QString &text);

// A ZIP code "99999" or ZIP+4 "99999-9999".
bool IsValidZip(const QString &text);

// Only the ZIP+4 form "99999-9999".
bool IsValidZipPlus4(const QString &text);

// A nine-digit bank routing number with the right ABA check digit (weights 3, 7, 1) that does
// not start with 5.
bool IsValidRoutingNumber(const QString &text);

// "***-**-" and the last four characters of a valid social security number; empty otherwise.
QString MaskSSN(const QString &text);

} // namespace kovrin
