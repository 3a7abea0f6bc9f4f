#pragma once

#include <QFuture>
#include <QObject>
#include <QString>

// Hands a plain-text report to whatever the platform offers for sharing. The desktop build shows
// its own small sheet (SheetShareService); a platform share picker can take its place behind
// this interface.
class ShareService : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // Resolves when sharing is over: with the empty text when it went through (or the user
    // closed the sheet), or with the reason it could not be offered.
    [[nodiscard]] virtual QFuture<QString> share(const QString &text) = 0;
};
