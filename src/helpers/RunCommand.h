#pragma once

#include "helpers/AppException.h"
#include "helpers/Interaction.h"

#include <QString>

#include <exception>

namespace kovrin {

// Runs one user command. An error it raises is shown by the application's error display (its
// message, error icon, application title) and the program goes on in the state the command left;
// no error ever travels into the event loop.
template <typename Command>
void RunCommand(Command &&command)
{
    try {
        command();
    } catch (const AppException &e) {
        ShowError(e.message());
    } catch (const std::exception &e) {
        ShowError(QString::fromLocal8Bit(e.what()));
    }
}

} // namespace kovrin
