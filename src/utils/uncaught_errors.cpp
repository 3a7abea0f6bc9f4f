#include "utils/uncaught_errors.h"

#include "utils/log_service.h"

namespace UncaughtErrors {

void report(const QString &errorText)
{
    LogService::logError(QStringLiteral("Uncaught Platform Error"), errorText);
}

void report(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception &e) {
        report(QString::fromLocal8Bit(e.what()));
    } catch (...) {
        report(QStringLiteral("unknown exception"));
    }
}

} // namespace UncaughtErrors
