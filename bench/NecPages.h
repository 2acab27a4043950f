#pragma once

#include <QString>

// A snapshot of `pages` filled 1099-NEC pages (the form's drawing and 12 boxes, different on
// every page), drawn by the report project the program ships.
void RecordNecPages(const QString &snapshot, int pages);
