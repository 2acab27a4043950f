/*
 * Checks and stores a changed payer password, returning the refusal message or nothing.
 */
#include "shell/PasswordRules.h"

#include "helpers/TextHelpers.h"
#include "payers/PasswordCipher.h"
#include "payers/PayerRecord.h"

namespace kovrin {

std::optional<QString> ApplyPasswordChange(TPayerRecord &payer, const QString &password, const QString &confirmation)
{
    // A blank or whitespace-only password clears the stored one without checking the confirmation.
    if (IsBlank(password)) {
        payer.setText(PayerField::Password, QString());
        return std::nullopt;
    }
    if (password != confirmation)
        return QStringLiteral("The Password and Confirmation fields don't match");
    // The length is counted on the trimmed text, but the untrimmed text is what gets stored, cut
    // to its first 12 characters. For example, "  abcd  " counts as 4 and is refused, and a
    // 15-character password keeps its first 12.
    if (TrimText(password).size() < 5)
        return QStringLiteral("The Password cannot be less than 5 characters");
    payer.setText(PayerField::Password, EncodePassword(password.left(12)));
    return std::nullopt;
}

} // namespace kovrin
