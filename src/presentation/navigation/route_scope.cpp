/*
 * Makes each registered controller at its first lookup, caches it by type, and deletes the cached
 * ones newest first when the scope is destroyed.
 */
#include "route_scope.h"

RouteScope::RouteScope(QString route, QObject *parent) : QObject(parent), _route(std::move(route)) { }

RouteScope::~RouteScope()
{
    while (!_madeInOrder.isEmpty())
        delete _madeInOrder.takeLast();
}

QObject *RouteScope::findByType(std::type_index type)
{
    if (QObject *made = _made.value(type))
        return made;
    const auto factory = _factories.constFind(type);
    if (factory == _factories.cend())
        return nullptr;
    QObject *object = (*factory)();
    // A null result is not cached, so the next lookup of that type calls the factory again.
    if (!object)
        return nullptr;
    _made.insert(type, object);
    _madeInOrder.append(object);
    return object;
}
