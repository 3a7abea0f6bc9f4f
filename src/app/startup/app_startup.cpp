#include "app/startup/app_startup.h"

#include "app/startup/qml_error_hook.h"
#include "core/async/future_then.h"
#include "core/registry/service_registry.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/theme/app_fonts.h"
#include "utils/log_service.h"
#include "utils/startup_trace.h"
#include "utils/uncaught_errors.h"
#include "utils/utils.h"

#include <QQmlApplicationEngine>
#include <QQuickWindow>
#include <QScreen>

namespace {

constexpr QSize windowSize(1024, 700);
const QUrl rootView(QStringLiteral("qrc:/qt/qml/Kelvo/shell/KelvoApp.qml"));

} // namespace

AppStartup::AppStartup(AppSettings settings, QObject *parent) : QObject(parent), _settings(std::move(settings)) { }

AppStartup::~AppStartup()
{
    // The views go before the controllers they observe.
    _engine.reset();
}

void AppStartup::start()
{
    Async::whenReady(LogService::initialize(), this, [this] { buildServices(); });
}

void AppStartup::buildServices()
{
    _registry = configureDependencies(_settings, this);
    UncaughtErrors::detach(Utils::initDeviceInfo());
    // The controller restores locale, theme and display currency (or asks the server on a first
    // run) before the window exists, so the first frame already shows them.
    _registry->appController()->onInit();
    showWindow();
}

void AppStartup::showWindow()
{
    registerApplicationFonts();
    _engine = std::make_unique<QQmlApplicationEngine>();
    QmlErrorHook::install(*_engine);
    _registry->appController()->setQmlEngine(_engine.get());
    _engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    _engine->setInitialProperties({{QStringLiteral("appController"), QVariant::fromValue(_registry->appController())}});
    _engine->load(rootView);
    const QList<QObject *> roots = _engine->rootObjects();
    _window = roots.isEmpty() ? nullptr : qobject_cast<QQuickWindow *>(roots.first());
    if (!_window) {
        emit failed(QStringLiteral("the root view could not be loaded"));
        return;
    }

    _window->setMinimumSize(windowSize);
    _window->resize(windowSize);
    if (const QScreen *screen = _window->screen()) {
        QRect frame(QPoint(), windowSize);
        frame.moveCenter(screen->availableGeometry().center());
        _window->setPosition(frame.topLeft());
    }
    // frameSwapped comes from the render thread; several may be queued before the first is seen.
    connect(_window, &QQuickWindow::frameSwapped, this, [this] {
        if (_firstFrameSeen)
            return;
        _firstFrameSeen = true;
        StartupTrace::milestone(QStringLiteral("first-frame"));
        emit firstFramePresented();
    }, Qt::QueuedConnection);
    _window->show();
    _window->requestActivate();
}
