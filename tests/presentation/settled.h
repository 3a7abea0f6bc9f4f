#pragma once

#include <QCoreApplication>
#include <QQuickWindow>
#include <QtQuickTest/quicktest.h>

// Waits until what an event set going in `window` has run: the posted events delivered and no
// item waiting to be laid out again. Before reading a layout, and before checking that an event
// did NOT do something, instead of waiting a fixed time that a loaded machine may not honour.
[[nodiscard]] inline bool settled(QQuickWindow *window)
{
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
    return QQuickTest::qWaitForPolish(window);
}
