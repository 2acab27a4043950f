#pragma once

#include "forms/FormType.h"
#include "payers/WindowBinding.h"

#include <QLatin1String>

#include <span>

namespace kovrin {

// A form screen's binding table: the report whose drawing is its picture, and its labels and
// controls, each over a named box of that drawing (`ControlBinding::box`) and, for the entry
// controls of the payee forms, with the payee field it stores. Most items lie over the parameter
// box that prints the same value on the program-generated form; the rest over boxes drawn for the
// screen alone. The box also gives a control its alignment. Entry controls are listed in tab
// order; the CORRECTED check cell comes first and is no tab stop.
struct FormBinding
{
    QLatin1String report;
    std::span<const ControlBinding> controls;

    // The row of the control named `name`, or nullptr.
    const ControlBinding *Control(QLatin1String name) const;
};

// The screen of one of the seven payee forms; its fields are payee fields.
const FormBinding &FormBindingOf(FormType type);
// The Form 1096 screen; it stores nothing.
const FormBinding &Form1096Binding();
// All eight: the seven payee forms in form-type order, then the Form 1096.
std::span<const FormBinding> FormBindings();

} // namespace kovrin
