#pragma once

#include "page_harness.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/navigation/navigator.h"

#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

// The program's real root view (KelvoApp.qml over the real route table) for the view tests that
// walk the whole program with mouse and keys.
namespace RootView {

// Loads the root view into `engine` with the controller and navigator it requires, shows it and
// waits until it is on screen; null when it would not load or show.
inline QQuickWindow *show(QQmlApplicationEngine &engine, KelvoAppController &app, Navigator &navigator)
{
    PageHarness::failOnAnyWarning();
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    engine.setInitialProperties({{QStringLiteral("appController"), QVariant::fromValue(&app)},
                                 {QStringLiteral("navigator"), QVariant::fromValue(&navigator)}});
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/Kelvo/shell/KelvoApp.qml")));
    auto *window = qobject_cast<QQuickWindow *>(engine.rootObjects().value(0));
    if (!window)
        return nullptr;
    window->show();
    window->requestActivate();
    return QTest::qWaitForWindowExposed(window) ? window : nullptr;
}

// Deletes the root view before the navigator, whose pages the view still holds.
inline void close(QQmlApplicationEngine &engine, std::unique_ptr<Navigator> &navigator)
{
    engine.clearComponentCache();
    const auto roots = engine.rootObjects();
    for (QObject *root : roots)
        delete root;
    navigator.reset();
}

// The first visible item named `name` at or below `root`.
inline QQuickItem *findVisible(QQuickItem *root, const QString &name)
{
    for (QQuickItem *item : PageHarness::findAll(root, name)) {
        if (item->isVisible())
            return item;
    }
    return nullptr;
}

inline void click(QQuickWindow *window, QQuickItem *item)
{
    QVERIFY2(item, "nothing to click");
    const QPointF centre = item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
    QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
}

// Types `text` character by character into the focused item, as a keyboard would.
inline void type(QQuickWindow *window, const QString &text)
{
    for (const QChar c : text)
        QTest::sendKeyEvent(QTest::Click, window, Qt::Key_unknown, QString(c), Qt::NoModifier);
}

} // namespace RootView
