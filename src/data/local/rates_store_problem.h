#pragma once

#include <QMetaType>

// Why the store of last known rates is not in use for the rest of this run. The program goes on
// without it; the page that tells the user picks the words.
enum class RatesStoreProblem {
    // The folder or the file cannot be made or opened.
    CannotOpen,
    // Another program holds the file for longer than the busy timeout.
    Locked,
    // Not a database, or a damaged one: it has been moved aside under a time-stamped name, and the
    // next start makes a fresh file.
    Corrupt,
    // Written by a newer release; left untouched so that release still finds it.
    NewerVersion,
    // The file cannot be written.
    ReadOnly,
    // A write failed for want of space (or a size limit).
    DiskFull,
};
Q_DECLARE_METATYPE(RatesStoreProblem)
