#pragma once

#include <QtGlobal>

// This process's memory as the operating system counts it, in bytes; -1 when unknown.
namespace ProcessMemory {

// Resident memory now (VmRSS on Linux).
[[nodiscard]] qint64 residentBytes();
// The highest resident memory so far (VmHWM on Linux, ru_maxrss elsewhere).
[[nodiscard]] qint64 peakResidentBytes();

// Under AddressSanitizer resident memory says little about the program: freed blocks wait in a
// quarantine of up to 256 MB and every block carries red zones. What the program itself holds is
// counted instead, from the allocator's own hooks.
[[nodiscard]] bool isHeapCounted();
// Starts counting (once); afterwards the bytes in live blocks and their highest value since the
// last reset. Both are -1 when the heap is not counted.
void countHeap();
[[nodiscard]] qint64 liveHeapBytes();
[[nodiscard]] qint64 peakLiveHeapBytes();
void resetPeakLiveHeap();

// How much the program's memory grew at most over a stretch of a test: the heap's own count under
// AddressSanitizer, otherwise the resident peak (reset for the stretch where the system allows it,
// Linux's /proc/self/clear_refs; elsewhere the peak of the whole run, which can only overstate).
void startPeakWatch();
[[nodiscard]] qint64 peakGrowthBytes();

} // namespace ProcessMemory
