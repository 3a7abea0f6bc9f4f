#pragma once

#include "core/config/app_settings.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <memory>

class QQmlApplicationEngine;
class ServiceRegistry;
class KelvoAppController;

// Brings the program up in its fixed order: the log, the composition root (with the preferences
// store), the package information in the background, the application controller, then the
// window with the root view. Each step starts when the one before it has finished; nothing
// here waits on the UI thread.
class AppStartup : public QObject
{
    Q_OBJECT
public:
    explicit AppStartup(AppSettings settings, QObject *parent = nullptr);
    ~AppStartup() override;

    void start();

    [[nodiscard]] QQuickWindow *window() const { return _window; }
    [[nodiscard]] ServiceRegistry *registry() const { return _registry.get(); }

signals:
    // The window is shown and its first frame is on screen.
    void firstFramePresented();
    // Start-up could not finish; the text says why.
    void failed(const QString &reason);

private:
    void buildServices();
    void showWindow();

    AppSettings _settings;
    std::unique_ptr<ServiceRegistry> _registry;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    QPointer<QQuickWindow> _window;
    bool _firstFrameSeen = false;
};
