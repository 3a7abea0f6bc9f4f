#pragma once

#include <QHash>
#include <QObject>
#include <QString>

#include <functional>
#include <typeindex>

// The controllers of one entry of the navigation stack. A route's binding registers how to make
// each controller; a controller is made at its first lookup, owned by the scope, and destroyed
// with it when the route leaves the stack. Controllers are destroyed in the reverse order of
// their making, so one that looked up another goes first.
class RouteScope : public QObject
{
    Q_OBJECT
public:
    explicit RouteScope(QString route, QObject *parent = nullptr);
    ~RouteScope() override;

    [[nodiscard]] QString route() const { return _route; }

    // Registers how to make a T; replaces an earlier registration of the same type that has not
    // been made yet. Nothing is made here.
    template<typename T>
    void lazyPut(std::function<T *()> factory)
    {
        _factories.insert(std::type_index(typeid(T)), [factory] { return static_cast<QObject *>(factory()); });
    }

    // The scope's T, made now if it was not yet; null when no binding registered one.
    template<typename T>
    [[nodiscard]] T *find()
    {
        return static_cast<T *>(findByType(std::type_index(typeid(T))));
    }

    template<typename T>
    [[nodiscard]] bool isMade() const
    {
        return _made.contains(std::type_index(typeid(T)));
    }

private:
    QObject *findByType(std::type_index type);

    QString _route;
    QHash<std::type_index, std::function<QObject *()>> _factories;
    QHash<std::type_index, QObject *> _made;
    QList<QObject *> _madeInOrder;
};
