/*
 * Keeps a stack of RouteScopes, one for each page the root view shows. push and offAll build a
 * scope through the route's binding and properties callbacks, then emit a signal for the root view
 * carrying the page and its properties. back and offAll emit their signals before disposing of the
 * leaving scopes, which are deleted only later by the event loop.
 */
#include "navigator.h"

#include "route_scope.h"
#include "utils/log_categories.h"


Navigator::Navigator(QList<Route> routes, QObject *parent) : QObject(parent), _routes(std::move(routes)) { }

Navigator::~Navigator()
{
    // Scopes still on the stack at destruction are deleted at once, last first, not deferred as
    // dispose does.
    while (!_scopes.isEmpty())
        delete _scopes.takeLast();
}

QString Navigator::currentRoute() const
{
    return _scopes.isEmpty() ? QString() : _scopes.last()->route();
}

RouteScope *Navigator::currentScope() const
{
    return _scopes.isEmpty() ? nullptr : _scopes.last();
}

RouteScope *Navigator::scopeAt(int index) const
{
    return index >= 0 && index < _scopes.size() ? _scopes.at(index) : nullptr;
}

const Route *Navigator::find(const QString &route) const
{
    // The first route with a matching name wins. The returned pointer refers into _routes.
    for (const Route &candidate : _routes) {
        if (candidate.name == route)
            return &candidate;
    }
    return nullptr;
}

RouteScope *Navigator::enter(const Route &route, QVariantMap *properties)
{
    // A context must be set before any route is entered.
    Q_ASSERT(_context);
    auto *scope = new RouteScope(route.name);
    if (route.binding)
        route.binding(*scope, *_context);
    // Without a properties callback, properties stays as the caller passed it; push and offAll
    // pass an empty map.
    if (route.properties)
        *properties = route.properties(*scope, *_context);
    return scope;
}

void Navigator::dispose(RouteScope *scope)
{
    // The page that reads these controllers is removed by the root view first, in this same
    // turn of the event loop; the controllers go once it has.
    scope->deleteLater();
}

bool Navigator::push(const QString &route)
{
    const Route *target = find(route);
    if (!target) {
        qCWarning(lcNavigation).noquote() << "Navigator: no route named" << route;
        return false;
    }
    QVariantMap properties;
    _scopes.append(enter(*target, &properties));
    emit depthChanged();
    emit pushRequested(target->page, properties);
    return true;
}

bool Navigator::back()
{
    // The last remaining page is never popped; with one scope or none, back returns false and
    // changes nothing.
    if (_scopes.size() <= 1)
        return false;
    RouteScope *leaving = _scopes.takeLast();
    emit popRequested();
    emit depthChanged();
    dispose(leaving);
    return true;
}

bool Navigator::offAll(const QString &route)
{
    const Route *target = find(route);
    if (!target) {
        qCWarning(lcNavigation).noquote() << "Navigator: no route named" << route;
        return false;
    }
    // The old stack is copied before it is cleared. The new scope is entered before the old ones
    // are disposed, so for a moment both sets of controllers exist.
    const QList<RouteScope *> leaving = _scopes;
    _scopes.clear();
    QVariantMap properties;
    _scopes.append(enter(*target, &properties));
    emit depthChanged();
    emit replaceAllRequested(target->page, properties);
    for (RouteScope *scope : leaving)
        dispose(scope);
    return true;
}
