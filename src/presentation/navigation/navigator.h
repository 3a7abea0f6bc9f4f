#pragma once

#include "route.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class RouteScope;

// The navigation stack of the program. Each entry is a route with its own scope of controllers;
// the root view's StackView follows the requests below. An entry's controllers are destroyed
// when the entry leaves the stack, after its page.
class Navigator : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Start-up owns the navigator.")

    Q_PROPERTY(int depth READ depth NOTIFY depthChanged)
    Q_PROPERTY(QString currentRoute READ currentRoute NOTIFY depthChanged)

public:
    explicit Navigator(QList<Route> routes, QObject *parent = nullptr);
    ~Navigator() override;

    // Must be set before the first navigation; outlives the navigator.
    void setContext(RouteContext *context) { _context = context; }

    [[nodiscard]] int depth() const { return int(_scopes.size()); }
    [[nodiscard]] QString currentRoute() const;
    [[nodiscard]] RouteScope *currentScope() const;
    [[nodiscard]] RouteScope *scopeAt(int index) const;
    [[nodiscard]] const QList<Route> &routes() const { return _routes; }

    // Opens `route` on top of the current page; false for an unknown route.
    Q_INVOKABLE bool push(const QString &route);
    // Returns to the page below; false (nothing happens) on the last page.
    Q_INVOKABLE bool back();
    // Replaces the whole stack by `route` (the splash by the home page).
    Q_INVOKABLE bool offAll(const QString &route);

signals:
    void depthChanged();
    // For the root view: show `page` with `properties` on top / go back / show it alone.
    void pushRequested(const QUrl &page, const QVariantMap &properties);
    void popRequested();
    void replaceAllRequested(const QUrl &page, const QVariantMap &properties);

private:
    const Route *find(const QString &route) const;
    RouteScope *enter(const Route &route, QVariantMap *properties);
    void dispose(RouteScope *scope);

    QList<Route> _routes;
    RouteContext *_context = nullptr;
    QList<RouteScope *> _scopes;
};
