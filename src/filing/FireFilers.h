#pragma once

#include "filing/FireWriter.h"

namespace kovrin {

class TFrmDataModule;

// The open payer file as a filer of a transmission: its payees in name order, walked through
// the data module (the screen's payee is current again after each walk). `data` must outlive
// the result.
FireFiler FireFilerOf(TFrmDataModule &data);

// A payer file on disk, read as kovrinctl reads one: nothing written, no share lock, payees in
// name order one at a time. A missing or damaged file throws AppException.
FireFiler FireFilerOfFile(const QString &payeeFile);

} // namespace kovrin
