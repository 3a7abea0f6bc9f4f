#pragma once

#include "core/config/app_settings.h"

#include <QObject>
#include <QPointer>
#include <QQuickWindow>

#include <memory>

class AppearanceSync;
class CounterDisplayController;
class KelvoAppController;
class Navigator;
class QQmlApplicationEngine;
struct RouteContext;
class ServiceRegistry;
class ImageNetworkFactory;
class UiServices;

// Brings the program up in its fixed order: the log, the composition root (with the preferences
// store), the package information in the background, the application controller with what puts
// its language and theme into effect, then the window with the root view. Each step starts when the one before it has finished; nothing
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
    [[nodiscard]] KelvoAppController *appController() const { return _appController.get(); }
    [[nodiscard]] UiServices *uiServices() const { return _ui.get(); }
    [[nodiscard]] Navigator *navigator() const { return _navigator.get(); }
    [[nodiscard]] CounterDisplayController *counterDisplay() const { return _counterDisplay.get(); }

signals:
    // The window is shown and its first frame is on screen.
    void firstFramePresented();
    // Start-up could not finish; the text says why.
    void failed(const QString &reason);

private:
    void buildServices();
    void showWindow();
    void traceMilestonesOf(const QString &route);
    // Reports `name` once the window has drawn its next frame.
    void milestoneAfterNextFrame(const QString &name);

    AppSettings _settings;
    // Destroyed the other way round: the views before the controller they observe, the
    // controller before the services it holds.
    std::unique_ptr<UiServices> _ui;
    std::unique_ptr<ImageNetworkFactory> _imageNetwork;
    std::unique_ptr<ServiceRegistry> _registry;
    std::unique_ptr<KelvoAppController> _appController;
    std::unique_ptr<AppearanceSync> _appearance;
    std::unique_ptr<RouteContext> _routeContext;
    std::unique_ptr<Navigator> _navigator;
    std::unique_ptr<CounterDisplayController> _counterDisplay;
    std::unique_ptr<QQmlApplicationEngine> _engine;
    bool _homeShown = false;
    bool _boardPainted = false;
    QPointer<QQuickWindow> _window;
    bool _firstFrameSeen = false;
};
