#pragma once

#include <QString>

namespace kovrin {

// Shown (exclamation icon) when the user leaves an empty field that must be filled.
inline const QString kFieldRequiredMessage = QStringLiteral("This field is required!");

// Shown (error icon) when an amount or date field cannot take the focus back after refusing to
// be left.
inline const QString kNonFatalErrorMessage =
    QStringLiteral("A non fatal error has occured in the program.~Click on OK to continue.");

// The filtered edit's own wording of the same failure.
inline const QString kNonFatalFocusMessage =
    QStringLiteral("A non-fatal error has occured in the~program. Click on Ok to continue.");

} // namespace kovrin
