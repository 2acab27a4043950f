#pragma once

#include "payers/PayeeRecord.h"

#include <QString>

// A payer file of 10,000 generated payees, for the benchmarks: two in three are individuals, every
// payee passes the payee dialog's checks and has a 1099-NEC amount.
inline constexpr int kPayees = 10000;

kovrin::TPayeeRecord generatedPayee(int i);

// The generated pair's payee file of kPayees payees, written once per process in a temporary
// folder.
const QString &payeeFile();

// A generated pair of `count` payees (the first `count` of the same sequence), written once per
// process and count in a temporary folder.
QString PayeeFileOf(int count);
