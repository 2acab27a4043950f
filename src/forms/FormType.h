#pragma once

#include <QString>

#include <optional>

namespace kovrin {

// The form screen in use (`CurrentFormType`); the values are stored nowhere but are fixed by
// the order of the Forms menu.
enum class FormType : int {
    Form1098 = 0,
    Form1099DIV = 1,
    Form1099INT = 2,
    Form1099MISC = 3,
    Form1099NEC = 4,
    Form1099R = 5,
    Form1099S = 6,
};

inline constexpr int kFormTypeCount = 7;

// The form's name as printed on it: "1098", "1099-DIV", ... "1099-S".
QString FormName(FormType type);
// The form type of a printed name (exact spelling), or nothing.
std::optional<FormType> FormTypeFromName(const QString &name);

} // namespace kovrin
