#pragma once

#include <QString>

// Start-up milestones for performance work. With KELVO_TRACE_STARTUP=1 each milestone prints
// "startup <name> proc_ms=<ms since the process started> epoch_us=<wall clock in µs>" on the
// console; with KELVO_QUIT_AFTER=<name> the program quits right after that milestone. With
// neither variable set nothing happens.
class StartupTrace
{
public:
    StartupTrace() = delete;

    static void milestone(const QString &name);
    // Milliseconds since the operating system started this process.
    [[nodiscard]] static double processUptimeMs();
};
