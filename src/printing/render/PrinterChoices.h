#pragma once

#include "storage/Settings.h"

#include <QStringList>

class QPrinter;

namespace kovrin {

// What the system's printing (CUPS) offers for a printer, by the names it reports.

// The printers of the system.
QStringList PrinterNames();
// The paper sizes of `printer` ("Letter", "Legal", ...).
QStringList PaperSizesOf(const QString &printer);
// The paper sources (CUPS "InputSlot") of `printer`; a printer that has no choice of source
// offers one, "Default", which leaves the source to the printer.
QStringList PaperSourcesOf(const QString &printer);

// Applies the saved setup to a job before its first page. With no saved printer nothing changes:
// the job keeps what the print dialog chose. Otherwise the printer, then its paper size, paper
// source, orientation, collation and two-sided printing (where the printer offers them) and the
// copies; a name the printer does not offer leaves that setting as it was.
void SetPrinterSetup(QPrinter &printer, const PrinterSetup &setup);

} // namespace kovrin
