#pragma once

#include "l10n/language_texts.h"
#include "presentation/models/row_range_model.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QScreen>
#include <QVariantList>
#include <QWindow>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>

class CurrencyBoardPageController;
class KelvoAppController;
class Navigator;
class QSettings;
class Ticker;

// The counter display: a second window that shows the board's chosen records to the customers on
// a screen facing the counter, in a language and a look of its own. It reads the board's own list
// of shown records through a page of rows (no copy, no request of its own), so its figures are the
// board's figures; it pages through them when they do not fit, and says so when the board's rates
// are not current. Start-up owns it for the whole run: it outlives every page, and finds the
// board whenever the home page makes one.
class CounterDisplayController : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Start-up owns the counter display.")

    Q_PROPERTY(bool open READ isOpen WRITE setOpen NOTIFY openChanged)
    // The screens to choose from, as drop-down entries: maps of "value" (the name) and "text"
    // (name and size), then the window.
    Q_PROPERTY(QVariantList screenChoices READ screenChoices NOTIFY screensChanged)
    // The languages, as drop-down entries: "value" the code, "text" the name in its own script.
    Q_PROPERTY(QVariantList languageChoices READ languageChoices CONSTANT)
    // The remembered choice: a screen's name, windowChoice, or empty for the default (a screen
    // other than the main window's, else a window).
    Q_PROPERTY(QString chosenScreen READ chosenScreen WRITE setChosenScreen NOTIFY placementChanged)
    // The choice that describes where the display opens or is: the remembered one, else the
    // screen or the window that the default comes to.
    Q_PROPERTY(QString shownChoice READ shownChoice NOTIFY placementChanged)
    // Where the window is: full screen on `screen`, or a window there. The window itself is put
    // there from here (attachWindow): a screen is not something a QML window takes reliably.
    Q_PROPERTY(QScreen *screen READ screen NOTIFY placementChanged)
    Q_PROPERTY(bool fullScreen READ fullScreen NOTIFY placementChanged)
    // The display's language code and whether it reads right to left; the program's language
    // until one is chosen for the display.
    Q_PROPERTY(QString language READ language WRITE setLanguage NOTIFY languageChanged)
    Q_PROPERTY(bool rightToLeft READ rightToLeft NOTIFY languageChanged)
    // The window's texts in its own language, by key.
    Q_PROPERTY(QVariantMap texts READ texts NOTIFY languageChanged)
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    // The date and the time to the minute, written in the display's language.
    Q_PROPERTY(QString clockText READ clockText NOTIFY clockTextChanged)
    // The rows of the page on screen, straight from the board's shown records.
    Q_PROPERTY(RowRangeModel *pageRows READ pageRows CONSTANT)
    // How many rows fit; the view tells it from its height.
    Q_PROPERTY(int rowsPerPage READ rowsPerPage WRITE setRowsPerPage NOTIFY pagingChanged)
    Q_PROPERTY(int pageIndex READ pageIndex NOTIFY pagingChanged)
    Q_PROPERTY(int pageCount READ pageCount NOTIFY pagingChanged)
    Q_PROPERTY(int recordCount READ recordCount NOTIFY pagingChanged)
    // The board's own judgement, never made again here.
    Q_PROPERTY(bool ratesStale READ ratesStale NOTIFY ratesStaleChanged)

public:
    static inline const QString screenKey = QStringLiteral("counter_display_screen");
    static inline const QString languageKey = QStringLiteral("counter_display_language");
    static inline const QString themeKey = QStringLiteral("counter_display_theme");
    static inline const QString windowChoice = QStringLiteral("window");
    static constexpr std::chrono::milliseconds pageInterval{8'000};
    static constexpr QSize windowSize{1280, 720};

    struct Dependencies
    {
        KelvoAppController &appController;
        Navigator &navigator;
        QSettings &preferences;
        // Both are owned by the caller and outlive the controller; null for real timers.
        Ticker *pageTicker = nullptr;
        Ticker *minuteTicker = nullptr;
        // The time shown; the system's when absent.
        std::function<QDateTime()> clock = {};
    };

    explicit CounterDisplayController(const Dependencies &dependencies, QObject *parent = nullptr);
    ~CounterDisplayController() override;

    // The program's window, whose screen the default choice avoids; may stay unset.
    void setMainWindow(QWindow *window);

    [[nodiscard]] bool isOpen() const { return _open; }
    void setOpen(bool open);
    Q_INVOKABLE void toggle() { setOpen(!_open); }
    Q_INVOKABLE void close() { setOpen(false); }
    // Opens on the screen named `screenName` for this run (the command line), without remembering
    // it; an empty or unknown name opens where the remembered choice says.
    void openOn(const QString &screenName);

    [[nodiscard]] QVariantList screenChoices() const;
    [[nodiscard]] static QVariantList languageChoices();
    [[nodiscard]] QString chosenScreen() const { return _chosenScreen; }
    void setChosenScreen(const QString &choice);
    [[nodiscard]] QString shownChoice() const;
    [[nodiscard]] QScreen *screen() const { return _screen; }
    [[nodiscard]] bool fullScreen() const { return _fullScreen; }

    [[nodiscard]] QString language() const { return _texts.languageCode(); }
    void setLanguage(const QString &code);
    [[nodiscard]] bool rightToLeft() const;
    [[nodiscard]] QVariantMap texts() const { return _textMap; }
    [[nodiscard]] bool dark() const { return _dark; }
    void setDark(bool dark);
    [[nodiscard]] QString clockText() const { return _clockText; }

    [[nodiscard]] RowRangeModel *pageRows() { return &_pageRows; }
    [[nodiscard]] int rowsPerPage() const { return _rowsPerPage; }
    void setRowsPerPage(int rows);
    [[nodiscard]] int pageIndex() const { return _pageIndex; }
    [[nodiscard]] int pageCount() const;
    [[nodiscard]] int recordCount() const;
    [[nodiscard]] bool ratesStale() const;

    // The display's window, once made; it is placed, shown and followed from here. Not owned.
    Q_INVOKABLE void attachWindow(QWindow *window);

    // The window has been moved to `screen` (by the system, when its screen went away, or by
    // hand): a full-screen display that is no longer where it was meant to be falls back to a
    // window there rather than cover the wrong screen or vanish.
    void windowScreenChanged(QScreen *screen);
    // A screen went away; the display on it moves to a window on a remaining screen.
    void screenRemoved(QScreen *screen);

signals:
    void openChanged();
    void screensChanged();
    void placementChanged();
    void languageChanged();
    void darkChanged();
    void clockTextChanged();
    void pagingChanged();
    void ratesStaleChanged();

private:
    void findBoard();
    void setBoard(CurrencyBoardPageController *board);
    struct Placement
    {
        QScreen *screen = nullptr;
        bool fullScreen = false;
    };
    [[nodiscard]] Placement resolve(const QString &choice) const;
    void place(const QString &choice);
    void setPlacement(QScreen *screen, bool fullScreen);
    void applyPlacement();
    void updateTexts();
    void updateClock();
    void armMinuteTicker();
    void turnPage();
    void updatePaging();
    void updatePageTicker();

    KelvoAppController &_app;
    Navigator &_navigator;
    QSettings &_preferences;
    Ticker *_pageTicker;
    Ticker *_minuteTicker;
    std::unique_ptr<Ticker> _ownPageTicker;
    std::unique_ptr<Ticker> _ownMinuteTicker;
    std::function<QDateTime()> _clock;
    QPointer<QWindow> _mainWindow;
    QPointer<QWindow> _window;
    QPointer<CurrencyBoardPageController> _board;
    QList<QMetaObject::Connection> _boardConnections;

    bool _open = false;
    QString _chosenScreen;
    // The screen of this run's command line, ahead of the remembered choice.
    QString _screenThisRun;
    QPointer<QScreen> _screen;
    bool _fullScreen = false;
    // Empty while the display follows the program's language.
    QString _chosenLanguage;
    LanguageTexts _texts;
    QVariantMap _textMap;
    bool _dark = true;
    QString _clockText;
    RowRangeModel _pageRows;
    int _rowsPerPage = 1;
    int _pageIndex = 0;
};
