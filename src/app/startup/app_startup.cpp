#include "app/startup/app_startup.h"

#include "app/composition/service_registry.h"
#include "app/startup/appearance_sync.h"
#include "app/startup/qml_error_hook.h"
#include "core/async/future_then.h"
#include "data/local/rates_store.h"
#include "l10n/own_localizations.h"
#include "presentation/controllers/counter_display_controller.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "presentation/shell/image_network_factory.h"
#include "presentation/shell/ui_services.h"
#include "presentation/theme/app_fonts.h"
#include "routes/app_pages.h"
#include "utils/log_service.h"
#include "utils/startup_trace.h"
#include "utils/uncaught_errors.h"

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
    // The views go before the controllers they observe, the route controllers before the
    // application controller they hold.
    _engine.reset();
    if (_appController)
        _appController->setCounterDisplay(nullptr);
    _counterDisplay.reset();
    _navigator.reset();
    _appearance.reset();
    _appController.reset();
}

void AppStartup::start()
{
    Async::whenReady(LogService::initialize(), this, [this] { buildServices(); });
}

void AppStartup::buildServices()
{
    _ui = std::make_unique<UiServices>();
    _registry = configureDependencies(_settings, this);
    UncaughtErrors::detach(_ui->packageInfo().initDeviceInfo());
    _appController = std::make_unique<KelvoAppController>(_registry->preferences(),
                                                          &_registry->useCases().fetchPrefLang,
                                                          &_ui->notifier());
    // The window may show before a first run's answer: the system's language is in force till then.
    _appearance = std::make_unique<AppearanceSync>(*_appController, _ui->theme());
    // The controller restores locale, theme and display currency (or asks the server on a first
    // run) before the window exists, so the first frame already shows them.
    _appController->onInit();

    _navigator = std::make_unique<Navigator>(AppPages::pages());
    _routeContext.reset(new RouteContext{_registry->useCases(), *_appController, *_registry->preferences(),
                                         _ui->notifier(), *_navigator, _settings.contactEmail,
                                         _settings.websiteName, _settings.websiteUrl.toString()});
    _navigator->setContext(_routeContext.get());
    // Made with the program, not with a page: the display stays open whichever page the clerk is on.
    _counterDisplay = std::make_unique<CounterDisplayController>(
        CounterDisplayController::Dependencies{*_appController, *_navigator, *_registry->preferences()});
    _appController->setCounterDisplay(_counterDisplay.get());
    // The store tells once a run; the words are chosen when it does, in the language in force.
    connect(_registry->ratesStore(), &RatesStore::problemFound, this, [this](RatesStoreProblem problem) {
        _ui->notifier().showSnackBar(problem == RatesStoreProblem::Corrupt ? OwnLocalizations::storeSetAside()
                                                                        : OwnLocalizations::storeUnavailable());
    });
    connect(_navigator.get(), &Navigator::depthChanged, this,
            [this] { traceMilestonesOf(_navigator->currentRoute()); });
    showWindow();
}

void AppStartup::showWindow()
{
    registerApplicationFonts();
    _engine = std::make_unique<QQmlApplicationEngine>();
    _imageNetwork = std::make_unique<ImageNetworkFactory>();
    _engine->setNetworkAccessManagerFactory(_imageNetwork.get());
    QmlErrorHook::install(*_engine);
    _appearance->setEngine(_engine.get());
    _engine->addImportPath(QStringLiteral("qrc:/qt/qml"));
    _engine->setInitialProperties({{QStringLiteral("appController"), QVariant::fromValue(_appController.get())},
                                   {QStringLiteral("navigator"), QVariant::fromValue(_navigator.get())}});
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
    _counterDisplay->setMainWindow(_window);
    _navigator->push(QStringLiteral("/"));
    if (_settings.counterDisplayScreen)
        _counterDisplay->openOn(*_settings.counterDisplayScreen);
}

void AppStartup::traceMilestonesOf(const QString &route)
{
    if (route != QLatin1String("/home_page") || _homeShown)
        return;
    _homeShown = true;
    milestoneAfterNextFrame(QStringLiteral("home-shown"));
    // The board's first tiles with data: the frame after its shown records first fill.
    auto *board = _navigator->currentScope()->find<CurrencyBoardPageController>();
    if (!board)
        return;
    connect(board->displayCurrencies(), &CurrencyBoardListModel::countChanged, this, [this, board] {
        if (_boardPainted || board->displayCurrencies()->count() == 0)
            return;
        _boardPainted = true;
        milestoneAfterNextFrame(QStringLiteral("board-painted"));
    });
}

void AppStartup::milestoneAfterNextFrame(const QString &name)
{
    if (!_window)
        return;
    auto connection = std::make_shared<QMetaObject::Connection>();
    *connection = connect(_window, &QQuickWindow::frameSwapped, this, [connection, name] {
        QObject::disconnect(*connection);
        StartupTrace::milestone(name);
    }, Qt::QueuedConnection);
    _window->update();
}
