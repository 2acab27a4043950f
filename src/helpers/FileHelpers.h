#pragma once

#include <QString>

namespace kovrin {

// File routines of the payer-file commands (Save As, Backup, Restore, transfer).

// `path` with a "/" at the end unless it already ends with one.
QString AddTrailingSeparator(const QString &path);

// The number of files and folders matching `mask`, a folder path followed by a file-name
// pattern in which "*" and "?" are wildcards ("/home/me/Kovrin/*.PE21"). Letter case is
// ignored in the pattern, as on the system the files may come from; "*.*" matches every name.
int CountFiles(const QString &mask);

// Whether the last CopyFileChecked failed. Callers read it after the copy to decide whether to
// report success.
bool CopyFailed();

// Copies `source` to `dest`, replacing an existing `dest` unless `failIfExists`. Clears
// CopyFailed first; on failure sets it and throws ECopyFileException with the system's reason.
// A copy of a file onto itself (however the two paths are spelled) is refused and leaves the
// file untouched. An existing destination is replaced only once the complete copy is on disk,
// so a failed copy leaves it as it was.
void CopyFileChecked(const QString &source, const QString &dest, bool failIfExists);

// The payer file (".PR22") beside a payee file: the one there in any letter case ("x.pr22" copied
// from Windows), else the name with ".PR22" (for a new file).
QString PayerFileBeside(const QString &payeeFile);

} // namespace kovrin
