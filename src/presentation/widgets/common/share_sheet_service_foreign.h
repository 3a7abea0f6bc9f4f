#pragma once

#include "utils/qml_instance.h"
#include "utils/sheet_share_service.h"
#include "utils/utils.h"

#include <QQmlEngine>
#include <QtQml/qqmlregistration.h>

// The desktop share sheet's state, as the QML singleton `ShareSheetService`. When a platform
// share picker has replaced the sheet, the singleton is an idle sheet service nobody calls.
struct ShareSheetServiceForeign
{
    Q_GADGET
    QML_FOREIGN(SheetShareService)
    QML_NAMED_ELEMENT(ShareSheetService)
    QML_SINGLETON

public:
    static SheetShareService *create(QQmlEngine *engine, QJSEngine *)
    {
        Utils *utils = QmlInstance<Utils>::forEngine();
        if (auto *sheet = utils ? qobject_cast<SheetShareService *>(utils->shareService()) : nullptr) {
            QJSEngine::setObjectOwnership(sheet, QJSEngine::CppOwnership);
            return sheet;
        }
        return new SheetShareService({}, engine);
    }
};
