/*
 * Registers the notification service held by the engine's Utils instance as the QML singleton,
 * leaving it owned by C++.
 */
#pragma once

#include "utils/qml_instance.h"
#include "utils/snack_bar_service.h"
#include "utils/utils.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The program's notification state, as the QML singleton `SnackBarService`.
struct SnackBarServiceForeign
{
    Q_GADGET
    QML_FOREIGN(SnackBarService)
    QML_NAMED_ELEMENT(SnackBarService)
    QML_SINGLETON

public:
    static SnackBarService *create(QQmlEngine *, QJSEngine *)
    {
        Utils *utils = QmlInstance<Utils>::forEngine();
        // Without a Utils instance, or one with no service, the singleton is null.
        SnackBarService *service = utils ? utils->snackBarService() : nullptr;
        if (service)
            QJSEngine::setObjectOwnership(service, QJSEngine::CppOwnership);
        return service;
    }
};
