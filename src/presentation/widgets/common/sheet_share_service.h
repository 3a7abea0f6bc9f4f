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
    // What the sheet lays out of the report: each line up to the length a result row shows, and
    // the first lines only, without the emoji that open them (see withoutLeadingEmoji). A server's
    // value can be a megabyte of unbroken text, whose layout holds the window for many seconds;
    // what is copied or e-mailed is the whole `text`.
    Q_PROPERTY(QString preview READ preview NOTIFY openChanged)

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
    [[nodiscard]] QString preview() const { return _preview; }

    static constexpr qsizetype maxPreviewLineLength = 500;
    static constexpr int maxPreviewLines = 40;
    [[nodiscard]] static QString previewOf(const QString &text);

    Q_INVOKABLE void attachSheet();
    Q_INVOKABLE void detachSheet();
    // The sheet's actions.
    Q_INVOKABLE void copyText();
    Q_INVOKABLE void emailText();
    Q_INVOKABLE void close();

    // The address that e-mails `text`: "mailto:?body=" and the text, percent-encoded.
    [[nodiscard]] static QString mailtoAddress(const QString &text);

    // `text` with the emoji that open its lines left out, each with the blank after it. Linux
    // desktops without a colour-emoji font draw them as empty boxes, one before every line of a
    // report, which reads as a fault; the sheet shows the lines without them, while what is
    // copied or mailed is the report itself, emoji and all. Emoji inside a line are kept.
    [[nodiscard]] static QString withoutLeadingEmoji(const QString &text);

signals:
    void openChanged();

private:
    void finish(const QString &error);

    AddressOpener _openAddress;
    std::optional<QPromise<QString>> _pending;
    QString _text;
    QString _preview;
    int _sheets = 0;
};
