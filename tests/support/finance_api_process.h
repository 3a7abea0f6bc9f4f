#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QProcess;

// Starts the local Finance API (finance-api) as a child process for a test:
// any free loopback port, a token of the test's choosing, extra options such
// as --seed, --now or --fault. The server is stopped when this object goes.
class FinanceApiProcess
{
public:
    // program: the finance-api binary; empty means the one this build made
    // (KELVO_FINANCE_API_PATH).
    explicit FinanceApiProcess(QString program = {});
    ~FinanceApiProcess();

    FinanceApiProcess(const FinanceApiProcess &) = delete;
    FinanceApiProcess &operator=(const FinanceApiProcess &) = delete;

    // Starts the server and waits until it prints "listening on http://HOST:PORT".
    // Blocks the calling thread for up to timeoutMs: meant for tests only.
    [[nodiscard]] bool start(const QString &token, const QStringList &extraArguments = {}, int timeoutMs = 15000);
    void stop();

    [[nodiscard]] bool isRunning() const;
    [[nodiscard]] QUrl baseUrl() const { return _baseUrl; }
    [[nodiscard]] QString token() const { return _token; }
    // Why start() failed, with what the server printed on stderr.
    [[nodiscard]] QString errorString() const { return _error; }
    [[nodiscard]] QByteArray standardError() const;
    // The running server's process id, for reading its memory; 0 when it is not running.
    [[nodiscard]] qint64 processId() const;

    [[nodiscard]] static QString defaultProgram();

private:
    QString _program;
    QString _token;
    QUrl _baseUrl;
    QString _error;
    std::unique_ptr<QProcess> _process;
};
