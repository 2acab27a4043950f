#pragma once

#include <QString>

namespace kovrin {

// The stored form of a file password: a substitution of the 62 letters and digits by a fixed
// permutation of them. It is part of the file format: every payer file, this year's and last
// year's, carries its password in this form, so the alphabet can never change.
QString EncodePassword(const QString &plain);
QString DecodePassword(const QString &stored);

// The characters a password may hold: a to z, A to Z and 0 to 9.
bool IsPasswordCharacter(QChar ch);

} // namespace kovrin
