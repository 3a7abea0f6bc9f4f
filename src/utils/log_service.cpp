#include "utils/log_service.h"

#include "utils/log_categories.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <QPromise>
#include <QThread>

#include <functional>
#include <memory>

#include <chrono>
#include <cstdio>

namespace {

struct LogState
{
    bool initialized = false;
    QString filePath; // empty: running without a file log
};

LogState &state()
{
    static LogState instance;
    return instance;
}

// One thread with its own event loop: entries are written strictly in the order they were
// asked for. (A thread pool would not do: waiting on one of its futures may run that task at
// once on the waiting thread, ahead of the ones queued before it.)
class WriterThread
{
public:
    WriterThread()
    {
        _thread.setObjectName(QStringLiteral("log writer"));
        _context.moveToThread(&_thread);
        _thread.start();
    }
    // Written entries are flushed before the program ends.
    ~WriterThread()
    {
        _thread.quit();
        _thread.wait();
    }

    QFuture<void> run(std::function<void()> work)
    {
        auto promise = std::make_shared<QPromise<void>>();
        promise->start();
        QFuture<void> future = promise->future();
        QMetaObject::invokeMethod(
            &_context,
            [promise, work = std::move(work)] {
                work();
                promise->finish();
            },
            Qt::QueuedConnection);
        return future;
    }

    // Returns when every entry asked for so far is on disk.
    void drain()
    {
        run([] {}).waitForFinished();
    }

private:
    QThread _thread;
    QObject _context;
};

WriterThread &writer()
{
    static WriterThread instance;
    return instance;
}

void printConsole(const QString &line)
{
    qCWarning(lcLog).noquote() << line;
}

// The log holds what people type (IBANs, card numbers): only its owner may read it. On systems
// without POSIX permissions the documents folder is the user's own anyway.
constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

// The earlier part of a long run's log, beside the file: one such file, never more.
QString olderPath(const QString &path)
{
    QString older = path;
    if (older.endsWith(QStringLiteral(".txt")))
        older.chop(4);
    return older + QStringLiteral(".1.txt");
}

// Starts the file afresh when `incoming` more bytes would take it past the limit, keeping what it
// held as the older file (replacing the one before).
void rotateIfFull(QFile &file, qint64 incoming)
{
    const qint64 size = file.size();
    if (size == 0 || size + incoming <= LogService::maxLogFileBytes)
        return;
    file.close();
    const QString path = file.fileName();
    const QString older = olderPath(path);
    if ((QFile::exists(older) && !QFile::remove(older)) || !QFile::rename(path, older))
        printConsole(QStringLiteral("Could not set the full log file aside; starting it afresh"));
    file.setFileName(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate | QIODevice::Text, ownerOnly))
        printConsole(QStringLiteral("Failed to write to log file: ") + file.errorString());
}

void appendLine(const QString &path, const QString &line)
{
    if (path.isEmpty())
        return;
    // Converted as it is and the line break added to the bytes: `line + '\n'` would copy it again.
    QByteArray bytes = line.toUtf8();
    bytes.append('\n');
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text, ownerOnly)) {
        printConsole(QStringLiteral("Failed to write to log file: ") + file.errorString());
        return;
    }
    rotateIfFull(file, bytes.size());
    if (!file.isOpen())
        return;
    if (file.write(bytes) != bytes.size() || !file.flush())
        printConsole(QStringLiteral("Failed to write to log file: ") + file.errorString());
}

qsizetype utf8Size(QChar c)
{
    const char16_t unit = c.unicode();
    if (unit < 0x80)
        return 1;
    if (unit < 0x800)
        return 2;
    // Each half of a surrogate pair stands for two of the code point's four bytes.
    return QChar::isSurrogate(unit) ? 2 : 3;
}

// The head of `text` within maxLoggedTextBytes of UTF-8, never splitting a surrogate pair,
// followed by how many bytes were left out.
QString bounded(const QString &text)
{
    if (text.size() * 3 <= LogService::maxLoggedTextBytes)
        return text;
    qsizetype headBytes = 0;
    qsizetype cut = 0;
    while (cut < text.size() && headBytes + utf8Size(text[cut]) <= LogService::maxLoggedTextBytes) {
        headBytes += utf8Size(text[cut]);
        ++cut;
    }
    if (cut > 0 && cut < text.size() && text[cut - 1].isHighSurrogate()) {
        --cut;
        headBytes -= 2;
    }
    if (cut == text.size())
        return text;
    qsizetype restBytes = 0;
    for (qsizetype i = cut; i < text.size(); ++i)
        restBytes += utf8Size(text[i]);
    return text.left(cut) + QStringLiteral("... [%1 more bytes not logged]").arg(restBytes);
}

QString osIdentifier()
{
    const QString kernel = QSysInfo::kernelType().toLower();
    if (kernel == u"darwin")
        return QStringLiteral("macos");
    if (kernel == u"winnt")
        return QStringLiteral("windows");
    return kernel;
}

QFuture<void> initializeAt(const QString &directory)
{
    LogState &s = state();
    if (s.initialized)
        return QtFuture::makeReadyFuture();
    s.initialized = true;
    if (directory.isEmpty() || !QDir().mkpath(directory)) {
        printConsole(QStringLiteral("Log file unavailable: cannot create the folder \"%1\"; running without a file log")
                         .arg(directory));
        return QtFuture::makeReadyFuture();
    }
    const QString path = QDir(directory).filePath(QStringLiteral("app_logs.txt"));
    const QString started = LogService::formatEntry(QStringLiteral("=== App Started ==="), std::nullopt);
    const QString device = LogService::formatEntry(LogService::deviceBanner(), std::nullopt);
    s.filePath = path;
    return writer().run([path, started, device] {
        // The log holds this run only: an earlier run's older part goes too.
        if (QFile::exists(olderPath(path)))
            QFile::remove(olderPath(path));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate, ownerOnly)) {
            printConsole(QStringLiteral("Log file unavailable: %1; running without a file log").arg(file.errorString()));
            return;
        }
        // An earlier run's file keeps its mode through the truncation.
        if (!file.setPermissions(ownerOnly))
            printConsole(QStringLiteral("Log file may be readable by others: %1").arg(file.errorString()));
        file.close();
        appendLine(path, started);
        appendLine(path, device);
    });
}

// One entry: `head` (the time stamp and tag, taken by the caller) and the message, which is made
// on the writer thread: a part of it may be megabytes long, and is cut down there.
QFuture<void> enqueueEntry(const QString &head, std::function<QString()> message)
{
    if (!state().initialized)
        LogService::initialize();
    return writer().run([path = state().filePath, head, message = std::move(message)] {
        appendLine(path, head + message());
    });
}

} // namespace

QFuture<void> LogService::initialize()
{
    return initializeAt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
}

QFuture<void> LogService::initializeIn(const QString &directory)
{
    return initializeAt(directory);
}

QFuture<void> LogService::log(const QString &message, const std::optional<QString> &tag)
{
    // The time is taken now, not when the writer thread gets to it; cutting the message down (a
    // walk over all of it) waits for the writer.
    return enqueueEntry(formatEntry(QString(), tag), [message] { return bounded(message); });
}

QFuture<void> LogService::logApi(const QString &url, const QString &method, const QString &responseText,
                                 std::optional<int> statusCode)
{
    const QString status = statusCode ? QString::number(*statusCode) : QStringLiteral("Unknown");
    return enqueueEntry(formatEntry(QString(), QStringLiteral("API")), [url, method, status, responseText] {
        return QStringLiteral("API Call: ") + bounded(url) + QStringLiteral("\nMethod: ") + method
            + QStringLiteral("\nRequest: None") + QStringLiteral("\nStatus: ") + status + QStringLiteral("\nResponse: ")
            + bounded(responseText) + QStringLiteral("\n\n");
    });
}

QFuture<void> LogService::logError(const QString &message, const QString &errorText,
                                   const std::optional<QString> &stackTrace)
{
    return enqueueEntry(formatEntry(QString(), QStringLiteral("ERROR")), [message, errorText, stackTrace] {
        QString entry = QStringLiteral("ERROR: ") + bounded(message) + QStringLiteral("\nError details: ")
            + bounded(errorText) + QStringLiteral("\n");
        if (stackTrace)
            entry += QStringLiteral("Stack trace:\n") + bounded(*stackTrace);
        entry += QStringLiteral("\n");
        return entry;
    });
}

QString LogService::logFilePath()
{
    return state().filePath;
}

bool LogService::isInitialized()
{
    return state().initialized;
}

QString LogService::formatEntry(const QString &message, const std::optional<QString> &tag)
{
    using namespace std::chrono;
    const auto now = system_clock::now();
    const qint64 micros = duration_cast<microseconds>(now.time_since_epoch()).count();
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(micros / 1000);
    QString time = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss.zzz"));
    if (const int extra = int(micros % 1000); extra != 0)
        time += QStringLiteral("%1").arg(extra, 3, 10, QLatin1Char('0'));
    const QString prefix = tag ? QStringLiteral("[%1][%2] ").arg(time, *tag) : QStringLiteral("[%1] ").arg(time);
    return prefix + message;
}

QString LogService::deviceBanner()
{
    return QStringLiteral("Device: ") + osIdentifier() + u' ' + QSysInfo::prettyProductName();
}
