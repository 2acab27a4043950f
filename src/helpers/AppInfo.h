/*
 * Program-wide fixed texts and the version number, defined inline in the header so that every file
 * including it shares one definition.
 */
#pragma once

#include <QString>

namespace kovrin {

// Fixed texts of the program, defined once.
inline const QString kAppTitle = QStringLiteral("Kovrin 2022");
inline const QString kVersionText = QStringLiteral("2022.03");
inline constexpr double kVersionNumber = 2022.03;
inline const QString kIdleCaption = QStringLiteral("Kovrin Version 2022.03");
inline const QString kProductName = QStringLiteral("Kovrin 2022 (64-bit)");
inline const QString kTaxYear = QStringLiteral("2022");
// Extensions of the payee and payer files; PayerFileBeside finds a payee file's payer file by
// swapping in kPayerExtension.
inline const QString kPayeeExtension = QStringLiteral(".PE22");
inline const QString kPayerExtension = QStringLiteral(".PR22");

} // namespace kovrin
