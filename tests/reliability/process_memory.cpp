/*
 * Measures this process's memory in two ways: the resident size the operating system reports, and,
 * in AddressSanitizer builds, a byte count kept by allocator hooks. countHeap installs the hooks
 * once, and they update two shared atomics, live and peak. startPeakWatch resets the peak in use
 * and records the starting level in watchBase. peakGrowthBytes subtracts that base from the same
 * kind of peak, so it is only meaningful after startPeakWatch.
 */
#include "process_memory.h"

#include <QFile>

#include <sys/resource.h>

#include <atomic>

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// KELVO_HEAP_COUNTED is defined when AddressSanitizer is on, through Clang's __has_feature or
// GCC's __SANITIZE_ADDRESS__. It switches on every heap-counting branch below.
#define KELVO_HEAP_COUNTED 1
#endif
#elif defined(__SANITIZE_ADDRESS__)
#define KELVO_HEAP_COUNTED 1
#endif

#ifdef KELVO_HEAP_COUNTED
#include <sanitizer/allocator_interface.h>
#endif

#if defined(Q_OS_MACOS)
#include <mach/mach.h>
#endif

namespace {

// A "Name:   1234 kB" line of /proc/self/status.
qint64 procStatusKilobytes(const QByteArray &name)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        // The colon is part of the match, so a name that is the prefix of another name does not
        // match. The value is the first word after it: "VmRSS:   1234 kB" gives 1234.
        if (line.startsWith(name + ':'))
            return line.mid(name.size() + 1).trimmed().split(' ').value(0).toLongLong();
    }
    return -1;
}

qint64 watchBase = 0;

#ifdef KELVO_HEAP_COUNTED
std::atomic<qint64> live{0};
std::atomic<qint64> peak{0};

void onMalloc(const volatile void *, size_t size)
{
    // fetch_add returns the value before the addition, so size is added again to get the total
    // that includes this block.
    const qint64 now = live.fetch_add(qint64(size), std::memory_order_relaxed) + qint64(size);
    qint64 highest = peak.load(std::memory_order_relaxed);
    // A failed compare_exchange reloads highest. The loop ends once the stored peak is at least
    // now, whether this thread stored it or another did.
    while (now > highest && !peak.compare_exchange_weak(highest, now, std::memory_order_relaxed)) {
    }
}

// Called before the block is released, so its size can still be asked.
void onFree(const volatile void *pointer)
{
    if (pointer)
        live.fetch_sub(qint64(__sanitizer_get_allocated_size(pointer)), std::memory_order_relaxed);
}
#endif

} // namespace

qint64 ProcessMemory::residentBytes()
{
#if defined(Q_OS_LINUX)
    // Converts kilobytes to bytes. A -1 from a missing file or line passes through unchanged.
    const qint64 kilobytes = procStatusKilobytes("VmRSS");
    return kilobytes < 0 ? -1 : kilobytes * 1024;
#elif defined(Q_OS_MACOS)
    mach_task_basic_info_data_t info{};
    mach_msg_type_number_t count = MACH_TASK_BASIC_INFO_COUNT;
    if (task_info(mach_task_self(), MACH_TASK_BASIC_INFO, reinterpret_cast<task_info_t>(&info), &count) != KERN_SUCCESS)
        return -1;
    return qint64(info.resident_size);
#else
    return -1;
#endif
}

qint64 ProcessMemory::peakResidentBytes()
{
#if defined(Q_OS_LINUX)
    const qint64 kilobytes = procStatusKilobytes("VmHWM");
    if (kilobytes >= 0)
        return kilobytes * 1024;
#endif
    // On Linux this is reached only when VmHWM could not be read.
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return -1;
#if defined(Q_OS_MACOS)
    return qint64(usage.ru_maxrss); // bytes on macOS
#else
    return qint64(usage.ru_maxrss) * 1024; // kilobytes elsewhere
#endif
}

bool ProcessMemory::isHeapCounted()
{
#ifdef KELVO_HEAP_COUNTED
    return true;
#else
    return false;
#endif
}

void ProcessMemory::countHeap()
{
#ifdef KELVO_HEAP_COUNTED
    // The function-local static runs the setup once, however often countHeap is called.
    static const bool installed = [] {
        // Blocks allocated before counting began are not known; start from the allocator's total.
        live = qint64(__sanitizer_get_current_allocated_bytes());
        peak = live.load();
        return __sanitizer_install_malloc_and_free_hooks(&onMalloc, &onFree) != 0;
    }();
    Q_UNUSED(installed);
#endif
}

qint64 ProcessMemory::liveHeapBytes()
{
#ifdef KELVO_HEAP_COUNTED
    return live.load();
#else
    return -1;
#endif
}

qint64 ProcessMemory::peakLiveHeapBytes()
{
#ifdef KELVO_HEAP_COUNTED
    return peak.load();
#else
    return -1;
#endif
}

void ProcessMemory::resetPeakLiveHeap()
{
#ifdef KELVO_HEAP_COUNTED
    peak = live.load();
#endif
}

void ProcessMemory::startPeakWatch()
{
    countHeap();
    if (isHeapCounted()) {
        resetPeakLiveHeap();
        watchBase = liveHeapBytes();
        return;
    }
    // "5" resets the resident peak (VmHWM) to the present resident size.
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    if (clearRefs.open(QIODevice::WriteOnly))
        clearRefs.write("5");
    // Where clear_refs cannot be opened, the later peak may come from before this point.
    watchBase = residentBytes();
}

qint64 ProcessMemory::peakGrowthBytes()
{
    if (isHeapCounted())
        return peakLiveHeapBytes() - watchBase;
    return peakResidentBytes() - watchBase;
}
