#pragma once

#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/currency_chart_bottom_sheet_controller.h"
#include "presentation/navigation/route_scope.h"
#include "program_fixture.h"
#include "settled.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

// The whole program on the fake repository: a returning user with `board` chosen onto the board,
// every other call answered empty. The string table of `language` (English when none is given) is
// in effect as at start-up, and the stored `themeMode` ("light" or "dark") when one is given.
struct ProgramShell : ProgramFixture
{
    ProgramShell(const QString &settingsPath, const QList<CurrenciesBoardResponse> &board,
                 const QString &language = QString(), const QString &themeMode = QString())
        : ProgramFixture(settingsPath, setup(board, language, themeMode))
    {
    }

    // The home page with the board's tiles laid out.
    bool home()
    {
        if (!window)
            return false;
        navigator->push(QStringLiteral("/"));
        return QTest::qWaitFor([this] { return find(QStringLiteral("boardTile")) != nullptr; }, 10000)
            && QTest::qWaitFor([this] { return !board()->isLoading(); }, 10000) && settled(window);
    }

    [[nodiscard]] CurrencyBoardPageController *board() const
    {
        return navigator->currentScope() ? navigator->currentScope()->find<CurrencyBoardPageController>() : nullptr;
    }
    [[nodiscard]] CurrencyChartBottomSheetController *chart() const
    {
        return navigator->currentScope() ? navigator->currentScope()->find<CurrencyChartBottomSheetController>()
                                         : nullptr;
    }

    void clickAt(QPointF scenePoint)
    {
        QTest::mouseClick(window, Qt::LeftButton, Qt::NoModifier, scenePoint.toPoint());
        QVERIFY(settled(window));
    }
    void click(QQuickItem *item)
    {
        QVERIFY2(item, "nothing to click");
        clickAt(item->mapToScene(QPointF(item->width() / 2, item->height() / 2)));
    }

private:
    static ProgramSetup setup(const QList<CurrenciesBoardResponse> &board, const QString &language,
                              const QString &themeMode)
    {
        QStringList symbols;
        for (const CurrenciesBoardResponse &record : board)
            symbols.append(record.symbol().value_or(QString()));
        ProgramSetup setup;
        setup.language = language.isEmpty() ? QStringLiteral("en") : language;
        setup.stored.insert(CurrencyBoardPageController::savedCurrenciesKey, symbols);
        if (!themeMode.isEmpty())
            setup.stored.insert(KelvoAppController::themeModeKey, themeMode);
        setup.answers = [board](FakeFinanceApiRepository &repository) {
            repository.currenciesBoard.answerSuccess(board);
            repository.groupIdCurrencies.answerSuccess({});
            repository.currencies.answerSuccess({});
            repository.letterRandom.answerSuccess(LetterResponse());
            repository.timeSeries.answerSuccess(TimeSeriesResponse());
            repository.vat.answerSuccess({});
        };
        return setup;
    }
};
