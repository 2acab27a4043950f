#pragma once

#include <QString>

namespace kovrin {

// Shown (exclamation icon) when the user leaves an empty field that must be filled.
inline const QString kFieldRequiredMessage = QStringLiteral("This field is required!");

} // namespace kovrin
