#pragma once

#include "presentation/shell/ui_services.h"
#include "presentation/theme/app_fonts.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QRegularExpression>
#include <QTest>
#include <QUrl>
#include <QVariantMap>

#include <memory>

// A real window for one view of the program: the services start-up owns (UiServices: metrics,
// theme, notification, sharing, addresses), an engine that finds the program's QML modules, and the view made from a QML file of
// the modules with its required properties. Tests drive it with QTest's mouse and key events.
class PageHarness
{
public:
    PageHarness()
    {
        static const bool fontsRegistered = (registerApplicationFonts(), true);
        Q_UNUSED(fontsRegistered);
        _engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        _window.resize(1024, 700);
    }

    ~PageHarness()
    {
        // The view goes before the services and controllers it reads.
        delete _item;
    }

    UiServices &ui() { return _ui; }
    QQmlEngine &engine() { return _engine; }
    QQuickWindow &window() { return _window; }
    QQuickItem *item() const { return _item; }

    // Makes the view from `qml` (a qrc address such as
    // "qrc:/qt/qml/Kelvo/pages/currency_board/CurrencyBoardPage.qml", or inline QML text when
    // `inlineText` is set) with `properties`, fills the window with it and shows the window.
    bool load(const QString &qml, const QVariantMap &properties = {}, bool inlineText = false)
    {
        failOnAnyWarning();
        QQmlComponent component(&_engine);
        if (inlineText)
            component.setData(qml.toUtf8(), QUrl(QStringLiteral("qrc:/page_harness_inline.qml")));
        else
            component.loadUrl(QUrl(qml));
        QObject *object = component.createWithInitialProperties(properties);
        _item = qobject_cast<QQuickItem *>(object);
        if (!_item) {
            qWarning().noquote() << component.errorString();
            delete object;
            return false;
        }
        _item->setParentItem(_window.contentItem());
        _item->setSize(_window.size());
        _window.show();
        _window.requestActivate();
        return QTest::qWaitForWindowExposed(&_window);
    }

    // Every item named `objectName` in the visual tree below `root` (the window's content when
    // none is given), in paint order. Views make their delegates without an object parent, so
    // the visual tree is the one to walk. Popups live in the window's overlay, which is walked too.
    static QList<QQuickItem *> findAll(QQuickItem *root, const QString &objectName)
    {
        QList<QQuickItem *> found;
        if (!root)
            return found;
        if (root->objectName() == objectName)
            found.append(root);
        for (QQuickItem *child : root->childItems())
            found.append(findAll(child, objectName));
        return found;
    }

    // The first item of the window named `objectName`.
    QQuickItem *find(const QString &objectName) const
    {
        const QList<QQuickItem *> found = findAll(_window.contentItem()->parentItem() ? _window.contentItem()->parentItem()
                                                                                     : _window.contentItem(),
                                                  objectName);
        return found.value(0);
    }

    // Every item of the window named `objectName` that is visible, in paint order.
    QList<QQuickItem *> findVisible(const QString &objectName) const
    {
        QList<QQuickItem *> found;
        for (QQuickItem *child : findAll(_window.contentItem()->parentItem() ? _window.contentItem()->parentItem()
                                                                            : _window.contentItem(),
                                         objectName)) {
            if (child->isVisible())
                found.append(child);
        }
        return found;
    }

    // A click in the middle of `target`.
    void click(QQuickItem *target)
    {
        QVERIFY(target);
        const QPointF centre = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
        QTest::mouseClick(&_window, Qt::LeftButton, Qt::NoModifier, centre.toPoint());
    }

    // From here to the end of the running test function, any warning fails it: a view that
    // complains (a binding to a row that is gone, an anchor that cannot hold) is a fault even
    // when what the test reads looks right.
    static void failOnAnyWarning()
    {
        QTest::failOnWarning(QRegularExpression(
            expectedWarnings.isEmpty() ? QStringLiteral(".") : QStringLiteral("^(?!.*(?:%1))").arg(expectedWarnings),
            QRegularExpression::DotMatchesEverythingOption));
    }
    // A pattern of the warnings a test provokes on purpose (a refused picture, its cancelled
    // transfer), for the whole test program; every other warning still fails it.
    static inline QString expectedWarnings;

private:
    UiServices _ui;
    QQmlEngine _engine;
    QQuickWindow _window;
    QQuickItem *_item = nullptr;
};
