#pragma once

#include <QFuture>
#include <QString>

#include <exception>

// The last stop for errors nobody waited for: they are written to the log as
// "Uncaught Platform Error" and the program goes on.
namespace UncaughtErrors {

void report(const QString &errorText);
void report(std::exception_ptr error);

// Starts `future` without waiting for it; a failure it ends with is reported above.
template<typename T>
void detach(QFuture<T> future)
{
    future.then([](QFuture<T> finished) {
        try {
            finished.waitForFinished(); // rethrows what the work ended with
        } catch (...) {
            report(std::current_exception());
        }
    });
}

} // namespace UncaughtErrors
