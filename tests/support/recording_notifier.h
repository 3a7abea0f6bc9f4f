#pragma once

#include "utils/notifier.h"

#include <QObject>
#include <QStringList>

// A notifier that keeps every message a controller showed, in order, and signals each one, so a
// test can wait for a notification and read exactly what the person would have seen.
class RecordingNotifier : public QObject, public Notifier
{
    Q_OBJECT
public:
    using QObject::QObject;

    void showSnackBar(const QString &message) override
    {
        messages.append(message);
        emit shown(message);
    }

    QStringList messages;

signals:
    void shown(const QString &message);
};
