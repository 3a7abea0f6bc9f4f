#pragma once

#include <stdexcept>
#include <QString>

// Raised by a record's fromJson when the JSON does not have the record's shape: a required key
// missing or null, a value of the wrong kind, a list element that is not an object. It never
// leaves the data layer: the repository turns it into a failed ApiResult.
class JsonDecodeError : public std::runtime_error
{
public:
    explicit JsonDecodeError(const QString &message) : std::runtime_error(message.toStdString()), _message(message) { }
    // Kept apart from what(): a C string would end the message at a NUL inside a quoted value.
    [[nodiscard]] QString message() const { return _message; }

private:
    QString _message;
};
