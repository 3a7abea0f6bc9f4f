#include "sheet_share_service.h"

#include "presentation/singleton/qml_instance.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QUrl>

SheetShareService::SheetShareService(AddressOpener openAddress, QObject *parent)
    : ShareService(parent)
    , _openAddress(std::move(openAddress))
{
}

SheetShareService::~SheetShareService()
{
    // A caller still waiting must not wait forever.
    finish(QString());
}

SheetShareService *SheetShareService::create(QQmlEngine *, QJSEngine *)
{
    return QmlInstance<SheetShareService>::forEngine();
}

QFuture<QString> SheetShareService::share(const QString &text)
{
    if (_sheets == 0)
        return QtFuture::makeReadyFuture(QStringLiteral("no share sheet is available"));
    if (_pending)
        return QtFuture::makeReadyFuture(QStringLiteral("a share sheet is already open"));
    _pending.emplace();
    _pending->start();
    QFuture<QString> future = _pending->future();
    _text = text;
    emit openChanged();
    return future;
}

void SheetShareService::attachSheet()
{
    ++_sheets;
}

void SheetShareService::detachSheet()
{
    _sheets = qMax(0, _sheets - 1);
    if (_sheets == 0)
        finish(QString());
}

void SheetShareService::copyText()
{
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()); app && app->clipboard())
        app->clipboard()->setText(_text);
}

void SheetShareService::emailText()
{
    if (_openAddress)
        _openAddress(mailtoAddress(_text));
}

void SheetShareService::close()
{
    finish(QString());
}

QString SheetShareService::mailtoAddress(const QString &text)
{
    return QStringLiteral("mailto:?body=") + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void SheetShareService::finish(const QString &error)
{
    if (!_pending)
        return;
    QPromise<QString> done = std::move(*_pending);
    _pending.reset();
    done.addResult(error);
    done.finish();
    _text.clear();
    emit openChanged();
}
