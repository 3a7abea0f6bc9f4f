#pragma once

#include "share_service.h"

#include <QPromise>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QJSEngine;
class QQmlEngine;

// Sharing on desktops without a system share sheet: a modal sheet of the program's own shows the
// report with two actions, copy to the clipboard and e-mail it. The sheet (a view) registers
// itself with `attachSheet` and follows `open` and `text`. In QML it is the singleton
// `ShareSheetService`.
class SheetShareService : public ShareService
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ShareSheetService)
    QML_SINGLETON
    Q_PROPERTY(bool open READ isOpen NOTIFY openChanged)
    Q_PROPERTY(QString text READ text NOTIFY openChanged)

public:
    // `openAddress` hands the e-mail address to the system (the program's guarded opener).
    using AddressOpener = std::function<void(const QString &)>;
    explicit SheetShareService(AddressOpener openAddress, QObject *parent = nullptr);
    ~SheetShareService() override;
    // The QML singleton: the instance start-up installed, kept in C++ ownership.
    static SheetShareService *create(QQmlEngine *qmlEngine, QJSEngine *jsEngine);

    [[nodiscard]] QFuture<QString> share(const QString &text) override;

    [[nodiscard]] bool isOpen() const { return _pending.has_value(); }
    [[nodiscard]] QString text() const { return _text; }

    Q_INVOKABLE void attachSheet();
    Q_INVOKABLE void detachSheet();
    // The sheet's actions.
    Q_INVOKABLE void copyText();
    Q_INVOKABLE void emailText();
    Q_INVOKABLE void close();

    // The address that e-mails `text`: "mailto:?body=" and the text, percent-encoded.
    [[nodiscard]] static QString mailtoAddress(const QString &text);

signals:
    void openChanged();

private:
    void finish(const QString &error);

    AddressOpener _openAddress;
    std::optional<QPromise<QString>> _pending;
    QString _text;
    int _sheets = 0;
};
