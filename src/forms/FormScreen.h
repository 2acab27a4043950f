#pragma once

#include "forms/FormBinding.h"
#include "forms/FormType.h"
#include "payers/PayeeRecord.h"
#include "payers/PayerRecord.h"
#include "payers/WindowBinding.h"

#include <QLatin1String>

#include <optional>
#include <span>

namespace kovrin {

// What a form screen's rules read: the payee as it would be stored, and the payer whose state and
// locality lines the screen shows.
struct FormEntries
{
    const TPayeeRecord &payee;
    const TPayerRecord &payer;
};

// One form screen: its binding table, its window's texts, and its rules in the order they are
// checked (each names the control that gets the focus, or none to leave it where it is).
struct FormScreen
{
    std::optional<FormType> type; // none for the Form 1096
    const FormBinding &binding;
    QLatin1String caption;          // the window's title
    QLatin1String formName;         // "Form 1099-NEC": the print choice's caption and the jobs' titles
    int helpTopic;                  // what F1 opens
    QLatin1String instructionsFile; // the IRS instructions its Help button opens
    QLatin1String offsetsKey;       // "F1099NEC": the settings "Offsets/F1099NECVO" and "...HO"
    QLatin1String noFormsMessage;   // Print with no payee to print
    // The 1099-R stores what is on screen into the working payee before its rules run on close.
    bool storesBeforeCheckOnClose = false;
    std::span<const FieldRule<FormEntries>> rules;

    // The first rule `entries` breaks; its message has its line breaks in place.
    std::optional<FieldFailure> Check(const FormEntries &entries) const;
};

const FormScreen &FormScreenOf(FormType type);
const FormScreen &Form1096Screen();

// What the Help button of a form screen says when the form's IRS instructions are not there.
extern const QLatin1String kInstructionsMissing;

} // namespace kovrin
