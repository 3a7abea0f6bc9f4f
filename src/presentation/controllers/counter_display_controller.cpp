/*
 * Drives the counter display window. It decides which screen the window uses and whether it is
 * full screen or windowed, and it keeps the window's own language and theme in preferences. It
 * also runs a clock that turns on the minute and pages through the board's display currencies. The
 * board controller is found in the navigator's route scopes and followed through signal
 * connections. Two tickers drive time: a minute ticker runs only while the window is open, and a
 * page ticker runs only while the window is open and there is more than one page. Placement is
 * computed by resolve and stored by setPlacement, and applyPlacement carries it out once a window
 * is attached.
 */
#include "presentation/controllers/counter_display_controller.h"

#include "l10n/languages.h"
#include "l10n/own_localizations.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"
#include "utils/ticker.h"

#include <QGuiApplication>
#include <QLocale>
#include <QSettings>
#include <QWindow>

#include <algorithm>

namespace {

// The board's own pattern for its last-update line, so the two clocks read alike.
const QString clockPattern = QStringLiteral("yyyy/MM/dd - HH:mm");
// Any stored theme other than lightValue, including none, reads as dark.
const QString darkValue = QStringLiteral("dark");
const QString lightValue = QStringLiteral("light");

// The texts the window shows, by the keys it reads them with.
constexpr std::pair<const char *, const char *> windowTexts[] = {
    {"title", "appTitle"},
    {"weBuy", "weBuy"},
    {"weSell", "weSell"},
    {"price", "historyPrice"},
    {"ratesNotCurrent", "ratesNotCurrent"},
    {"counterDisplay", "counterDisplay"},
    {"page", "displayPage"},
};

} // namespace

// The clock dependency is optional and falls back to the current local time. _texts starts in the
// fallback language until updateTexts picks the real one.
CounterDisplayController::CounterDisplayController(const Dependencies &dependencies, QObject *parent)
    : QObject(parent)
    , _app(dependencies.appController)
    , _navigator(dependencies.navigator)
    , _preferences(dependencies.preferences)
    , _pageTicker(dependencies.pageTicker)
    , _minuteTicker(dependencies.minuteTicker)
    , _clock(dependencies.clock ? dependencies.clock : [] { return QDateTime::currentDateTime(); })
    , _texts(Languages::fallback().code)
{
    // Tickers not supplied are made and owned here, so both pointers are non-null from here on and
    // the rest of the class uses them unchecked.
    if (!_pageTicker) {
        _ownPageTicker = std::make_unique<Ticker>();
        _pageTicker = _ownPageTicker.get();
    }
    if (!_minuteTicker) {
        _ownMinuteTicker = std::make_unique<Ticker>();
        _minuteTicker = _ownMinuteTicker.get();
    }
    connect(_pageTicker, &Ticker::ticked, this, &CounterDisplayController::turnPage);
    // After each minute tick the ticker is re-armed, so the next tick again lands just past a
    // whole minute.
    connect(_minuteTicker, &Ticker::ticked, this, [this] {
        updateClock();
        armMinuteTicker();
    });

    _chosenScreen = _preferences.value(screenKey).toString();
    const QString storedLanguage = _preferences.value(languageKey).toString();
    // An unknown stored code leaves _chosenLanguage empty, which means the window follows the
    // program's locale.
    if (Languages::find(storedLanguage))
        _chosenLanguage = storedLanguage;
    _dark = _preferences.value(themeKey).toString() != lightValue;
    updateTexts();
    connect(&_app, &KelvoAppController::localeChanged, this, [this] {
        if (_chosenLanguage.isEmpty())
            updateTexts();
        // The window's entry is named in the program's language.
        emit screensChanged();
    });

    // A new screen can change where the default choice resolves, so the placement is announced as
    // changed too.
    connect(qGuiApp, &QGuiApplication::screenAdded, this, [this] {
        emit screensChanged();
        emit placementChanged();
    });
    connect(qGuiApp, &QGuiApplication::screenRemoved, this, &CounterDisplayController::screenRemoved);

    // The board can appear or vanish with any push or pop, so it is searched for again on each
    // depth change and once now.
    connect(&_navigator, &Navigator::depthChanged, this, &CounterDisplayController::findBoard);
    findBoard();
    updatePaging();
}

// Out of line: the owned tickers are incomplete types in the header. The board's connections
// end with this object as Qt ends every connection of a receiver.
CounterDisplayController::~CounterDisplayController() = default;

void CounterDisplayController::setMainWindow(QWindow *window)
{
    _mainWindow = window;
}

void CounterDisplayController::setOpen(bool open)
{
    if (open == _open)
        return;
    // A screen picked for this run through openOn wins while it is still plugged in; otherwise the
    // stored choice is used. Placement is done before _open is set.
    if (open) {
        const QList<QScreen *> screens = QGuiApplication::screens();
        const bool runScreenPresent = std::any_of(screens.cbegin(), screens.cend(),
                                                  [this](const QScreen *screen) { return screen->name() == _screenThisRun; });
        place(runScreenPresent ? _screenThisRun : _chosenScreen);
    }
    _open = open;
    if (_open) {
        updateClock();
        armMinuteTicker();
    } else {
        _minuteTicker->stop();
    }
    updatePageTicker();
    emit openChanged();
}

void CounterDisplayController::openOn(const QString &screenName)
{
    // The run-only screen is never written to preferences. Because setOpen returns early when the
    // window is already open, a new name only takes effect at the next opening.
    _screenThisRun = screenName;
    setOpen(true);
}

QVariantList CounterDisplayController::screenChoices() const
{
    QVariantList choices;
    for (const QScreen *screen : QGuiApplication::screens()) {
        const QSize size = screen->size();
        // For example, a 1920 by 1080 screen is listed as its name followed by "(1920 × 1080)";
        // the last entry is the windowed choice, labelled in the program's language.
        choices.append(QVariantMap{
            {QStringLiteral("value"), screen->name()},
            {QStringLiteral("text"),
             QStringLiteral("%1 (%2 \u00D7 %3)").arg(screen->name()).arg(size.width()).arg(size.height())},
        });
    }
    choices.append(QVariantMap{
        {QStringLiteral("value"), windowChoice},
        {QStringLiteral("text"), QStringLiteral("%1 (%2 \u00D7 %3)")
                                      .arg(OwnLocalizations::displayWindow())
                                      .arg(windowSize.width())
                                      .arg(windowSize.height())},
    });
    return choices;
}

QVariantList CounterDisplayController::languageChoices()
{
    QVariantList choices;
    for (const Language &language : Languages::all())
        choices.append(QVariantMap{{QStringLiteral("value"), language.code}, {QStringLiteral("text"), language.nativeName}});
    return choices;
}

void CounterDisplayController::setChosenScreen(const QString &choice)
{
    // An explicit choice drops the run-only screen. Only a changed choice is written. While the
    // window is closed, only the shown choice can move.
    _screenThisRun.clear();
    if (choice != _chosenScreen) {
        _chosenScreen = choice;
        _preferences.setValue(screenKey, choice);
    }
    if (_open)
        place(choice);
    else
        emit placementChanged();
}

CounterDisplayController::Placement CounterDisplayController::resolve(const QString &choice) const
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    // Without a main window set, the primary screen stands in as the clerk's screen.
    QScreen *mainScreen = _mainWindow ? _mainWindow->screen() : QGuiApplication::primaryScreen();
    // For example, with screens A and B and the main window on A, an empty choice gives {B, full
    // screen}. With only A plugged in, or with windowChoice, the result is {A, windowed}.
    if (choice != windowChoice) {
        for (QScreen *screen : screens) {
            if (!choice.isEmpty() && screen->name() == choice)
                return {screen, true};
        }
        // The default, and a remembered screen that is not plugged in now: the first screen the
        // clerk does not work on.
        for (QScreen *screen : screens) {
            if (screen != mainScreen)
                return {screen, true};
        }
    }
    return {mainScreen, false};
}

void CounterDisplayController::place(const QString &choice)
{
    const Placement placement = resolve(choice);
    setPlacement(placement.screen, placement.fullScreen);
}

QString CounterDisplayController::shownChoice() const
{
    // While open, the actual placement is shown; while closed, what the stored choice would
    // resolve to. A windowed placement shows as the window entry.
    const Placement placement = _open ? Placement{_screen, _fullScreen} : resolve(_chosenScreen);
    return placement.fullScreen && placement.screen ? placement.screen->name() : windowChoice;
}

void CounterDisplayController::setPlacement(QScreen *screen, bool fullScreen)
{
    if (screen == _screen && fullScreen == _fullScreen)
        return;
    _screen = screen;
    _fullScreen = fullScreen;
    applyPlacement();
    emit placementChanged();
}

void CounterDisplayController::attachWindow(QWindow *window)
{
    // Drops every connection from the previous window to this object before taking the new one.
    if (_window)
        disconnect(_window, nullptr, this, nullptr);
    _window = window;
    if (!_window)
        return;
    connect(_window, &QWindow::screenChanged, this, &CounterDisplayController::windowScreenChanged);
    applyPlacement();
}

void CounterDisplayController::applyPlacement()
{
    // Both the window and a screen are needed before anything is moved.
    if (!_window || !_screen)
        return;
    _window->setScreen(_screen);
    // A window not shown yet is shown by its view, as placed here.
    if (_fullScreen) {
        _window->setGeometry(_screen->geometry());
        if (_window->isVisible())
            _window->showFullScreen();
        return;
    }
    // The windowed frame is windowSize centred in the screen's available geometry, not in its full
    // geometry.
    QRect frame(QPoint(), windowSize);
    frame.moveCenter(_screen->availableGeometry().center());
    if (_window->isVisible())
        _window->showNormal();
    _window->setGeometry(frame);
}

void CounterDisplayController::windowScreenChanged(QScreen *screen)
{
    // When the window lands on another screen, it is adopted as a windowed placement there.
    if (!screen || screen == _screen)
        return;
    setPlacement(screen, false);
}

void CounterDisplayController::screenRemoved(QScreen *removed)
{
    emit screensChanged();
    // Placement changes only when the display's own screen was removed, or when none was set.
    if (removed != _screen && _screen)
        return;
    // The main window's screen is preferred unless it is the one removed; otherwise the first
    // screen that is left is used.
    QScreen *remaining = _mainWindow && _mainWindow->screen() != removed ? _mainWindow->screen() : nullptr;
    for (QScreen *screen : QGuiApplication::screens()) {
        if (!remaining && screen != removed)
            remaining = screen;
    }
    // With no other screen left there is nowhere else; the system moves the window to the one
    // that takes the removed one's place.
    setPlacement(remaining ? remaining : removed, false);
}

void CounterDisplayController::setLanguage(const QString &code)
{
    // Unknown codes and repeats of the current choice are ignored.
    if (!Languages::find(code) || code == _chosenLanguage)
        return;
    _chosenLanguage = code;
    _preferences.setValue(languageKey, code);
    updateTexts();
}

bool CounterDisplayController::rightToLeft() const
{
    // The direction follows the language actually in force, which may be the program's own when
    // none is chosen.
    return Languages::directionOf(_texts.languageCode()) == Qt::RightToLeft;
}

void CounterDisplayController::setDark(bool dark)
{
    if (dark == _dark)
        return;
    _dark = dark;
    _preferences.setValue(themeKey, dark ? darkValue : lightValue);
    emit darkChanged();
}

void CounterDisplayController::updateTexts()
{
    const QString language = _chosenLanguage.isEmpty() ? _app.locale() : _chosenLanguage;
    // The map is rebuilt only on a language change, or on the first call while it is still empty.
    if (language != _texts.languageCode() || _textMap.isEmpty()) {
        _texts = LanguageTexts(language);
        _textMap.clear();
        for (const auto &[name, key] : windowTexts)
            _textMap.insert(QString::fromLatin1(name), _texts.text(key));
        emit languageChanged();
    }
    // The clock is always refreshed, since its formatting locale follows the language.
    updateClock();
}

void CounterDisplayController::updateClock()
{
    const QLocale locale(Languages::formattingLocaleOf(_texts.languageCode()));
    const QString text = locale.toString(_clock(), clockPattern);
    // Ticks within the same minute produce the same text and emit nothing.
    if (text == _clockText)
        return;
    _clockText = text;
    emit clockTextChanged();
}

void CounterDisplayController::armMinuteTicker()
{
    // Just past the next whole minute, so the clock turns with the minute and not up to a minute
    // late.
    const QTime now = _clock().time();
    // For example, at 12:00:42.300, intoMinute is 42300, so the interval is 60000 − 42300 + 50 =
    // 17750 ms and the tick comes at 12:01:00.050.
    const int intoMinute = now.second() * 1000 + now.msec();
    _minuteTicker->start(std::chrono::milliseconds(60'000 - intoMinute + 50), false);
}

void CounterDisplayController::findBoard()
{
    CurrencyBoardPageController *found = nullptr;
    // Scopes are searched from index 0 upward, and the first board found wins.
    for (int i = 0; i < _navigator.depth() && !found; ++i) {
        if (RouteScope *scope = _navigator.scopeAt(i))
            found = scope->find<CurrencyBoardPageController>();
    }
    setBoard(found);
}

void CounterDisplayController::setBoard(CurrencyBoardPageController *board)
{
    if (board == _board)
        return;
    // Staleness is read before the switch, so a change caused only by swapping boards is still
    // signalled at the end.
    const bool wasStale = ratesStale();
    for (const auto &connection : std::as_const(_boardConnections))
        disconnect(connection);
    _boardConnections.clear();
    _board = board;
    _pageRows.setSource(board ? board->displayCurrencies() : nullptr);
    if (board) {
        // The board's stale signal is forwarded, a change in row count re-pages, and the board's
        // destruction clears it here.
        _boardConnections = {
            connect(board, &CurrencyBoardPageController::ratesStaleChanged, this,
                    &CounterDisplayController::ratesStaleChanged),
            connect(board->displayCurrencies(), &CurrencyBoardListModel::countChanged, this,
                    &CounterDisplayController::updatePaging),
            connect(board, &QObject::destroyed, this, [this] { setBoard(nullptr); }),
        };
    }
    updatePaging();
    if (wasStale != ratesStale())
        emit ratesStaleChanged();
}

void CounterDisplayController::setRowsPerPage(int rows)
{
    // Clamped to at least 1 so that pageCount never divides by zero.
    rows = std::max(rows, 1);
    if (rows == _rowsPerPage)
        return;
    _rowsPerPage = rows;
    updatePaging();
}

int CounterDisplayController::recordCount() const
{
    return _board ? _board->displayCurrencies()->count() : 0;
}

int CounterDisplayController::pageCount() const
{
    // This is a ceiling division that never gives less than one page. For example, 23 records at
    // 10 rows give (23 + 9) / 10 = 3 pages, and 0 records give 1 page.
    return std::max(1, (recordCount() + _rowsPerPage - 1) / _rowsPerPage);
}

bool CounterDisplayController::ratesStale() const
{
    return _board && _board->ratesStale();
}

void CounterDisplayController::turnPage()
{
    // Wraps around: with 3 pages, index 2 turns to 0.
    _pageIndex = (_pageIndex + 1) % pageCount();
    updatePaging();
}

void CounterDisplayController::updatePaging()
{
    // If the page count has shrunk below the current page, paging restarts at the first page.
    if (_pageIndex >= pageCount())
        _pageIndex = 0;
    _pageRows.setFirst(_pageIndex * _rowsPerPage);
    _pageRows.setLimit(_rowsPerPage);
    emit pagingChanged();
    updatePageTicker();
}

void CounterDisplayController::updatePageTicker()
{
    const bool wanted = _open && pageCount() > 1;
    // The page ticker is started only when it is idle, so a running interval is not restarted by
    // every re-page.
    if (wanted && !_pageTicker->isActive())
        _pageTicker->start(pageInterval, true);
    else if (!wanted && _pageTicker->isActive())
        _pageTicker->stop();
}
