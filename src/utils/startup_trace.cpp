#include "utils/startup_trace.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QTimer>

#include <chrono>
#include <cstdio>

#if defined(Q_OS_MACOS)
#include <sys/sysctl.h>
#include <unistd.h>
#elif defined(Q_OS_LINUX)
#include <QFile>
#include <unistd.h>
#endif

namespace {

// Fallback where the OS cannot tell: the moment this library's statics were initialised,
// which is before main().
const auto loadedAt = std::chrono::system_clock::now();

double epochMs(std::chrono::system_clock::time_point point)
{
    return std::chrono::duration<double, std::milli>(point.time_since_epoch()).count();
}

double processStartEpochMs()
{
#if defined(Q_OS_MACOS)
    kinfo_proc info{};
    size_t size = sizeof info;
    int mib[] = {CTL_KERN, KERN_PROC, KERN_PROC_PID, getpid()};
    if (sysctl(mib, 4, &info, &size, nullptr, 0) == 0)
        return info.kp_proc.p_starttime.tv_sec * 1000.0 + info.kp_proc.p_starttime.tv_usec / 1000.0;
#elif defined(Q_OS_LINUX)
    // Field 22 of /proc/self/stat is the start time in clock ticks after boot.
    QFile stat(QStringLiteral("/proc/self/stat"));
    QFile uptime(QStringLiteral("/proc/uptime"));
    if (stat.open(QIODevice::ReadOnly) && uptime.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
        const double ticks = fields.value(19).toDouble();
        const double bootUptimeS = uptime.readAll().split(' ').value(0).toDouble();
        const double startedS = ticks / double(sysconf(_SC_CLK_TCK));
        const double ageMs = (bootUptimeS - startedS) * 1000.0;
        if (ageMs >= 0)
            return epochMs(std::chrono::system_clock::now()) - ageMs;
    }
#endif
    return epochMs(loadedAt);
}

} // namespace

double StartupTrace::processUptimeMs()
{
    static const double startedAt = processStartEpochMs();
    return epochMs(std::chrono::system_clock::now()) - startedAt;
}

void StartupTrace::milestone(const QString &name)
{
    static const bool tracing = qEnvironmentVariable("KELVO_TRACE_STARTUP") == u"1";
    static const QString quitAfter = qEnvironmentVariable("KELVO_QUIT_AFTER");
    if (tracing) {
        const qint64 epochUs = std::chrono::duration_cast<std::chrono::microseconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
        std::printf("startup %s proc_ms=%.1f epoch_us=%lld\n", name.toUtf8().constData(), processUptimeMs(),
                    static_cast<long long>(epochUs));
        std::fflush(stdout);
    }
    if (!quitAfter.isEmpty() && quitAfter == name && QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), [] { QCoreApplication::exit(0); });
}
