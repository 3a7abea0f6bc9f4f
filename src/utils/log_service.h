#pragma once

#include <QFuture>
#include <QString>

#include <optional>

// The plain-text log of the current run ("app_logs.txt" in the user's documents folder, and the
// older part of a long run beside it): a start banner, one entry per API answer and one per
// caught error. Each entry is appended by
// its own open-write-close on a single background thread, so entries keep their order and the
// UI thread never waits for the disk. Only the user may read it (0600): it holds what they typed.
class LogService
{
public:
    LogService() = delete;

    // Empties the file and writes the banner. Idempotent. When the file cannot be created the
    // program goes on without a file log; the reason is printed on the console.
    static QFuture<void> initialize();
    // Like initialize(), in the given folder instead of the documents folder.
    static QFuture<void> initializeIn(const QString &directory);

    // The most an entry writes of any one text it quotes (a message, a response body, an error's
    // details, an address), in UTF-8 bytes; a longer text is cut to its head, followed by how many
    // bytes were left out. The board answer alone is about 17 KB and comes every minute, and an
    // error can quote a key or value of megabytes; heads of this size keep a whole day's log
    // within tens of megabytes and still show what was there.
    static constexpr qsizetype maxLoggedTextBytes = 4096;
    // The file is set aside as "app_logs.1.txt" (replacing an earlier one) when an entry would
    // take it past this size, and starts again: the log never holds more than twice this. A day
    // at the board writes a few megabytes.
    static constexpr qint64 maxLogFileBytes = 10 * 1024 * 1024;

    // Entries are built on the writer thread, so a large text costs the caller nothing.
    static QFuture<void> log(const QString &message, const std::optional<QString> &tag = std::nullopt);
    static QFuture<void> logApi(const QString &url, const QString &method, const QString &responseText,
                                std::optional<int> statusCode);
    static QFuture<void> logError(const QString &message, const QString &errorText,
                                  const std::optional<QString> &stackTrace = std::nullopt);

    // Empty until initialised, and when no file log could be created.
    [[nodiscard]] static QString logFilePath();
    [[nodiscard]] static bool isInitialized();

    // "[time][tag] message" / "[time] message", time as local ISO-8601 with milliseconds and,
    // when not zero, three more digits of microseconds.
    [[nodiscard]] static QString formatEntry(const QString &message, const std::optional<QString> &tag);
    // "Device: <os> <version>", the second banner entry.
    [[nodiscard]] static QString deviceBanner();
};
