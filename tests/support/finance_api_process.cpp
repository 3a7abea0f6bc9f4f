/*
 * Runs the finance-api binary as a child process and learns its address from what it prints.
 * start() first stops any earlier process. It passes the token through the environment, puts fixed
 * loopback arguments before the caller's, and then reads stdout line by line until a line
 * beginning "listening on " gives the base URL or the deadline passes. On failure it fills
 * errorString() with what was printed and stops the process. stop() asks the process to terminate
 * and kills it if it lingers, and the destructor calls stop(), so the server does not outlive this
 * object.
 */
#include "finance_api_process.h"

#include <QDeadlineTimer>
#include <QProcess>
#include <QProcessEnvironment>

FinanceApiProcess::FinanceApiProcess(QString program)
    : _program(program.isEmpty() ? defaultProgram() : std::move(program))
{
}

FinanceApiProcess::~FinanceApiProcess()
{
    stop();
}

QString FinanceApiProcess::defaultProgram()
{
#ifdef KELVO_FINANCE_API_PATH
    return QStringLiteral(KELVO_FINANCE_API_PATH);
#else
    return QStringLiteral("finance-api");
#endif
}

bool FinanceApiProcess::start(const QString &token, const QStringList &extraArguments, int timeoutMs)
{
    // Clears the previous run's process, address and error, so a failed start never reports stale
    // values.
    stop();
    _token = token;
    _error.clear();
    _baseUrl = QUrl();

    _process = std::make_unique<QProcess>();
    // The token travels in the environment rather than on the command line, where
    // every other user of the machine could read it.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("KELVO_API_TOKEN"), token);
    _process->setProcessEnvironment(environment);
    _process->setProgram(_program);
    // Port 0 lets the server take any free port, which is why its address has to be read back from
    // its output.
    _process->setArguments(QStringList{QStringLiteral("--host"), QStringLiteral("127.0.0.1"), QStringLiteral("--port"),
                                       QStringLiteral("0"), QStringLiteral("--exit-with-parent")}
                           + extraArguments);
    _process->start();
    if (!_process->waitForStarted(timeoutMs)) {
        _error = QStringLiteral("cannot start %1: %2").arg(_program, _process->errorString());
        _process.reset();
        return false;
    }

    const QByteArray prefix = "listening on ";
    QByteArray output;
    QDeadlineTimer deadline(timeoutMs);
    while (!deadline.hasExpired()) {
        // Lines already buffered are handled before waiting. qMax keeps the wait at 1 ms or more,
        // so a remaining time of 0 or -1 never reaches waitForReadyRead, where -1 would mean
        // waiting without limit.
        if (_process->canReadLine() || _process->waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())))) {
            while (_process->canReadLine()) {
                const QByteArray line = _process->readLine().trimmed();
                if (line.startsWith(prefix)) {
                    _baseUrl = QUrl(QString::fromUtf8(line.mid(prefix.size())));
                    // The first matching line settles the result. Lines before it are kept in
                    // `output` only to explain a failure.
                    return _baseUrl.isValid();
                }
                output += line + '\n';
            }
        } else if (_process->state() != QProcess::Running) {
            break;
        }
    }
    // Waits briefly, so the stderr of a server that is exiting can be collected into the message.
    _process->waitForFinished(200);
    _error = QStringLiteral("finance-api did not report its address: %1%2")
                 .arg(QString::fromUtf8(output), QString::fromUtf8(_process->readAllStandardError()));
    stop();
    return false;
}

qint64 FinanceApiProcess::processId() const
{
    return _process ? _process->processId() : 0;
}

void FinanceApiProcess::stop()
{
    if (!_process)
        return;
    if (_process->state() != QProcess::NotRunning) {
        _process->terminate();
        if (!_process->waitForFinished(5000)) {
            _process->kill();
            _process->waitForFinished(2000);
        }
    }
    _process.reset();
}

bool FinanceApiProcess::isRunning() const
{
    return _process && _process->state() == QProcess::Running;
}

QByteArray FinanceApiProcess::standardError() const
{
    return _process ? _process->readAllStandardError() : QByteArray();
}
