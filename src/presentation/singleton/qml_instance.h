#pragma once

#include <QJSEngine>
#include <QObject>
#include <QPointer>

// The instance of a service that start-up owns and that a QML singleton's static create() hands
// to the engine. Start-up installs it before the engine loads; a test installs its own. The
// engine never owns it.
template<typename T>
class QmlInstance
{
public:
    QmlInstance() = delete;

    static void install(T *instance) { s_instance = instance; }
    [[nodiscard]] static T *get() { return s_instance.data(); }

    // For create(): the installed instance, kept in C++ ownership. Without one, start-up (or the
    // test) forgot to install it; that is a programming error, not a user's.
    [[nodiscard]] static T *forEngine()
    {
        T *instance = s_instance.data();
        Q_ASSERT_X(instance, "QmlInstance", "no instance installed before the QML engine asked for it");
        if (instance)
            QJSEngine::setObjectOwnership(instance, QJSEngine::CppOwnership);
        return instance;
    }

private:
    static inline QPointer<T> s_instance;
};
