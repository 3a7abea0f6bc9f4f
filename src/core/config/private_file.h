#pragma once

#include <QString>

// Files that hold the user's own data (the preferences): readable and writable by the user alone.
// On Linux and the other Unix-like systems the file gets mode 0600, which QSettings keeps when it
// rewrites the file. On macOS and Windows nothing is done: the preferences live in the platform's
// per-user folders, and macOS's preferences daemon owns its property lists (an empty file made
// here would not be one).
namespace PrivateFile {

// Creates `path` empty (and its folder) when missing, and narrows its permissions to the owner's
// read and write. False, with the reason in `error`, when either cannot be done. Always true on
// macOS and Windows.
[[nodiscard]] bool restrictToOwner(const QString &path, QString *error = nullptr);

} // namespace PrivateFile
