#pragma once

#include <QString>

#include <optional>

namespace kovrin {

class TPayerRecord;

// What OK in the set/change password window does with the two fields: an empty first field
// removes the password; otherwise both fields must match and hold at least 5 characters, and the
// stored form of the first replaces the password. Returns the message that refuses the change,
// or nothing when `payer` was changed (the caller posts it).
std::optional<QString> ApplyPasswordChange(TPayerRecord &payer, const QString &password, const QString &confirmation);

} // namespace kovrin
