// The board controller on a scripted repository: choice of currencies, re-quoting, refresh and
// failures; and once against the local Finance API.

#include "app/composition/service_registry.h"
#include "app/startup/appearance_sync.h"
#include "board_fixture.h"
#include "presentation/models/row_range_model.h"
#include "support/await.h"
#include "support/local_finance_api.h"
#include "utils/log_service.h"

#include <QAbstractItemModelTester>
#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

using namespace BoardData;
using namespace std::chrono_literals;
using Currency = CurrencyConvertorType;
using Figures = QList<double>; // price, buy, sell; NaN where missing

// Drives the currency board controller through a BoardFixture whose repository calls are scripted:
// each call is answered at once with a success or failure, or held until the test completes it.
// Most tests answer the board, the rate groups and the letter before calling onReady, then wait
// for the asynchronous answers. They check which records are shown and in what order, how prices
// are re-quoted against the display currency's reference rate, how refresh timing and the
// stale-rates flag react to failures, and what selections and sheet requests emit. The last test
// repeats a first load against a locally started Finance API with a real service registry.
Q_DECLARE_METATYPE(CurrencyGroupMap)
Q_DECLARE_METATYPE(CurrenciesBoardResponse)

namespace {

// Missing figures become NaN so that one Figures list can hold both present and absent prices and
// still be compared entry by entry.
double orNaN(std::optional<double> value)
{
    return value.value_or(std::numeric_limits<double>::quiet_NaN());
}

// The order price, buy, sell must match the Figures alias and the expected rows in the data
// tables.
Figures figuresOf(const CurrenciesBoardResponse &record)
{
    return {orNaN(record.price()), orNaN(record.buyPrice()), orNaN(record.sellPrice())};
}

// NaN never equals itself, so two entries match when both are NaN or when they are fuzzily equal;
// {2, NaN, NaN} matches itself, while NaN against 1 fails, because qFuzzyCompare with a NaN is
// false.
bool sameFigures(const Figures &a, const Figures &b)
{
    if (a.size() != b.size())
        return false;
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (!(std::isnan(a[i]) && std::isnan(b[i])) && !qFuzzyCompare(a[i], b[i]))
            return false;
    }
    return true;
}

QStringList symbolsOf(const CurrencyBoardListModel &model)
{
    QStringList symbols;
    for (const CurrenciesBoardResponse &record : model.records())
        symbols.append(record.symbol().value_or(QStringLiteral("<none>")));
    return symbols;
}

// Only KELVO, USD and AED are registered; ordered by the fourth argument (0, 2, 4) they give the
// default shown list KELVO, USD, AED, while IRR (1) and EUR (3) appear only when chosen.
const QList<CurrenciesBoardResponse> market{
    row("USD", 75, true, 2, 70, 80),
    row("EUR", 90, false, 3),
    row("KELVO", 1, true, 0, 1, 1),
    row("IRR", 1, false, 1),
    row("AED", 20, true, 4),
};

} // namespace

// Each slot builds its own BoardFixture, so no repository answers, preferences or timers carry
// over between tests.
class TestCurrencyBoardPageController : public QObject
{
    Q_OBJECT

    // Answers the board and the groups at once, then starts the board as the page would.
    static void start(BoardFixture &f, const QList<CurrenciesBoardResponse> &board, const CurrencyGroupMap &groups)
    {
        // The answers are queued before onReady, because onReady starts the requests; an
        // unanswered letter request would keep the shared loading flag set.
        f.repository.currenciesBoard.answerSuccess(board);
        f.repository.groupIdCurrencies.answerSuccess(groups);
        f.repository.letterRandom.answerSuccess(LetterResponse());
        f.board->onReady();
        // Waiting for the groups call as well as the cleared flag keeps later re-quoting checks
        // from running before the reference rates have arrived.
        QTRY_VERIFY(!f.board->isLoading() && f.repository.groupIdCurrencies.callCount() > 0);
        QTRY_COMPARE(f.board->currencies()->count(), board.size());
    }

private slots:

    // With no stored choice, the registered records are shown and that fallback is written to
    // preferences.
    void aFirstRunShowsAndStoresTheRegisteredRecords()
    {
        BoardFixture f;
        start(f, market, groups({{"USD_IST", {{"USD", 50}}}}));
        QCOMPARE(symbolsOf(*f.board->displayCurrencies()), QStringList({"KELVO", "USD", "AED"}));
        QCOMPARE(f.preferences->value(CurrencyBoardPageController::savedCurrenciesKey).toStringList(),
                 QStringList({"KELVO", "USD", "AED"}));
        QCOMPARE(f.repository.currenciesBoard.arguments(), QStringList{"4"});
    }

    // A stored choice may name unregistered records, and it is shown in board order: IRR (order 1)
    // before EUR (order 3).
    void aStoredChoiceIsRestored()
    {
        BoardFixture f;
        f.preferences->setValue(CurrencyBoardPageController::savedCurrenciesKey, QStringList{"EUR", "IRR"});
        start(f, market, groups({}));
        // Board order, not the stored order.
        QCOMPARE(symbolsOf(*f.board->displayCurrencies()), QStringList({"IRR", "EUR"}));
    }

    // Each row sets a display currency, its rate groups, one board record and the figures shown
    // for it. Dollar reads the "USD_IST" group and Euro reads "EUR_IST"; the first entry's price
    // divides the record's figures.
    void requotesInTheDisplayCurrency_data()
    {
        QTest::addColumn<Currency>("display");
        QTest::addColumn<CurrencyGroupMap>("groups");
        QTest::addColumn<CurrenciesBoardResponse>("record");
        QTest::addColumn<Figures>("expected");
        const double nan = std::numeric_limits<double>::quiet_NaN();
        const auto kelvoGroup = groups({{"KELVO", {{"KELVO", 1}}}});
        const auto dollar50 = groups({{"USD_IST", {{"USD", 50}}}});
        const auto dollar0 = groups({{"USD_IST", {{"USD", 0}}}});
        const auto usd = row("USD", 75, true, 1, 70, 80);
        QTest::newRow("kelvo display: Kelvo row reads 1") << Currency::Kelvo << kelvoGroup << row("KELVO", 1, true, 0, 1, 1) << Figures{1, 1, 1};
        QTest::newRow("kelvo display: rial row reads 1") << Currency::Kelvo << kelvoGroup << row("IRR", 7, true) << Figures{1, 1, 1};
        QTest::newRow("kelvo display: others keep Kelvo prices") << Currency::Kelvo << kelvoGroup << usd << Figures{75, 70, 80};
        // 75, 70 and 80 divided by 50 give 1.5, 1.4 and 1.6.
        QTest::newRow("dollar 50: divided") << Currency::Dollar << dollar50 << usd << Figures{1.5, 1.4, 1.6};
        // The record has no buy or sell price, so only the price is divided (100 / 50 = 2) and the
        // others stay NaN.
        QTest::newRow("dollar 50: missing stays missing") << Currency::Dollar << dollar50 << row("EUR", 100, true) << Figures{2, nan, nan};
        // Under a dollar display the Kelvo and rial rows show the reference price itself, 50, in
        // all three figures.
        QTest::newRow("dollar 50: Kelvo row costs 50") << Currency::Dollar << dollar50 << row("KELVO", 1, true, 0, 1, 1) << Figures{50, 50, 50};
        QTest::newRow("dollar 50: rial row costs 50") << Currency::Dollar << dollar50 << row("IRR", 1, true) << Figures{50, 50, 50};
        // A zero reference would divide by zero, so the record is left as sent.
        QTest::newRow("reference 0: unchanged") << Currency::Dollar << dollar0 << usd << Figures{75, 70, 80};
        QTest::newRow("reference 0: Kelvo row unchanged") << Currency::Dollar << dollar0 << row("KELVO", 1, true, 0, 1, 1) << Figures{1, 1, 1};
        QTest::newRow("reference 0: rial row unchanged") << Currency::Dollar << dollar0 << row("IRR", 3, true) << Figures{3, nan, nan};
        // Under a Kelvo display the rial row reads 1 even when the Kelvo reference is priced 0.
        QTest::newRow("Kelvo reference priced 0: still 1") << Currency::Kelvo << groups({{"KELVO", {{"KELVO", 0}}}}) << row("IRR", 3, true) << Figures{1, 1, 1};
        // There is no "EUR_IST" entry, and an empty list in the next row has no first price, so
        // both leave the record unchanged.
        QTest::newRow("no entry for the key: unchanged") << Currency::Euro << dollar50 << usd << Figures{75, 70, 80};
        QTest::newRow("empty list for the key: unchanged") << Currency::Euro << groups({{"EUR_IST", {}}}) << usd << Figures{75, 70, 80};
    }
    // Compares the shown figures through sameFigures so that NaN entries match, and prints the
    // shown values when they differ.
    void requotesInTheDisplayCurrency()
    {
        QFETCH(Currency, display);
        QFETCH(CurrencyGroupMap, groups);
        QFETCH(CurrenciesBoardResponse, record);
        QFETCH(Figures, expected);
        BoardFixture f;
        f.app->setSelectedCurrency(display);
        f.app->saveSelectedCurrency(display); // init restores the stored choice
        start(f, {record}, groups);
        QCOMPARE(f.board->displayCurrencies()->count(), 1);
        const Figures shown = figuresOf(f.board->displayCurrencies()->records().first());
        QVERIFY2(sameFigures(shown, expected), qPrintable(QStringLiteral("shown %1 %2 %3")
                                                             .arg(shown[0]).arg(shown[1]).arg(shown[2])));
        // The quoted currency follows the display currency that was in effect when the figures
        // were computed.
        QCOMPARE(f.board->quotedCurrency(), display);
        // The unconverted records stay as the server sent them.
        QCOMPARE(f.board->currencies()->records().first(), record);
    }

    // Cash and remittance entries are divided by the reference rate like the main price, but their
    // exchange fee is not.
    void cashAndRemittanceRatesAreDividedButNotTheFee()
    {
        CurrenciesBoardResponse::Fields fields;
        fields.symbol = QStringLiteral("USD");
        fields.price = 75;
        fields.isRegister = true;
        fields.cashs = QList<Cashs>{Cashs({.title = "Cash", .symbol = "USD", .price = 100, .buyPrice = 90, .sellPrice = {}, .exFee = 3})};
        fields.remittances = QList<Remittances>{Remittances({.title = "Transfer", .symbol = "USD", .price = 150, .buyPrice = {}, .sellPrice = 200, .exFee = 5})};
        // The Kelvo copy carries the same entries, so any change to them would show up as a
        // difference.
        CurrenciesBoardResponse::Fields kelvoFields = fields;
        kelvoFields.symbol = QStringLiteral("KELVO");

        BoardFixture f;
        start(f, {CurrenciesBoardResponse(fields), CurrenciesBoardResponse(kelvoFields)}, groups({{"USD_IST", {{"USD", 50}}}}));
        const auto &shown = f.board->displayCurrencies()->records();
        QCOMPARE(shown.size(), 2);
        const Cashs cash = shown[0].cashs()->first();
        // 100 / 50 = 2, 90 / 50 = 1.8, the missing sell price stays missing, and the fee stays 3.
        QCOMPARE(cash.price(), 2.0);
        QCOMPARE(cash.buyPrice(), 1.8);
        QCOMPARE(cash.sellPrice(), std::nullopt);
        QCOMPARE(cash.exFee(), 3.0);
        const Remittances remittance = shown[0].remittances()->first();
        // 150 / 50 = 3 and 200 / 50 = 4, and the fee stays 5.
        QCOMPARE(remittance.price(), 3.0);
        QCOMPARE(remittance.sellPrice(), 4.0);
        QCOMPARE(remittance.exFee(), 5.0);
        // The Kelvo row keeps its entries exactly.
        QCOMPARE(shown[1].cashs(), kelvoFields.cashs);
        QCOMPARE(shown[1].remittances(), kelvoFields.remittances);
        // The sheet reads the divided figure in four decimals.
        QCOMPARE(f.board->displayCurrencies()->get(0).value("cashs").toList().first().toMap().value("priceText").toString(),
                 QStringLiteral("2.0000"));
    }

    // A later group answer with an empty list for a key leaves that key's earlier rate in place,
    // while other keys take their new rates.
    void aGroupedAnswerWithoutAKeyKeepsTheEarlierRates()
    {
        BoardFixture f;
        start(f, {row("USD", 75, true)}, groups({{"USD_IST", {{"USD", 50}}}, {"AED", {{"AED", 13}}}}));
        f.repository.groupIdCurrencies.answerSuccess(groups({{"AED", {{"AED", 14}}}, {"USD_IST", {}}}));
        f.repository.currenciesBoard.answerSuccess({row("USD", 100, true)});
        QTest::qWait(1); // let the refresh timer's first answer settle
        f.board->fetchCurrencies();
        // The new board price 100 divided by the kept USD_IST rate 50 gives 2, and AED moves from
        // 13 to 14.
        QTRY_COMPARE(f.board->displayCurrencies()->records().first().price(), 2.0);
        QCOMPARE(f.board->rateGroups().value("AED").first().price().toDouble(), 14.0);
    }

    // A failed manual fetch reports its message, keeps the shown records and schedules the next
    // refresh one period after the failure.
    void aFailedFetchKeepsTheBoardAndRefreshesAMinuteLater()
    {
        BoardFixture f;
        // The test uses a short period so that the timer can be observed.
        f.board->setRefreshInterval(300ms);
        start(f, market, groups({{"USD_IST", {{"USD", 50}}}}));
        const auto before = f.board->displayCurrencies()->records();
        const int callsBefore = f.repository.currenciesBoard.callCount();

        f.repository.currenciesBoard.answerFailure(QStringLiteral("Empty response from server"));
        f.board->fetchCurrencies();
        QTRY_COMPARE(f.notifier.messages, QStringList{"Empty response from server"});
        QVERIFY(!f.board->isLoading());
        QCOMPARE(f.board->displayCurrencies()->records(), before);
        QVERIFY(f.board->isRefreshScheduled());

        // The period starts again after the failure: one more fetch after it, none before.
        QTest::qWait(150);
        // At half the period, only the manual fetch has been counted; the timer's fetch must then
        // arrive within the timeout.
        QCOMPARE(f.repository.currenciesBoard.callCount(), callsBefore + 1);
        QTRY_COMPARE_WITH_TIMEOUT(f.repository.currenciesBoard.callCount(), callsBefore + 2, 2000);
    }

    // Records are sorted by order, and a record without one lands between orders -1 and 1: C (-2),
    // the symbol-less record (-1), A (none), B (1).
    void recordsWithoutOrderOrSymbol()
    {
        BoardFixture f;
        CurrenciesBoardResponse::Fields nameless;
        nameless.title = QStringLiteral("No symbol");
        nameless.price = 5;
        nameless.isRegister = true;
        nameless.order = -1;
        start(f, {row("B", 1, true, 1), row("A", 1, true), CurrenciesBoardResponse(nameless), row("C", 1, true, -2)},
              groups({}));
        QCOMPARE(symbolsOf(*f.board->currencies()), QStringList({"C", "<none>", "A", "B"}));
        // The fallback stores the empty symbol, but no record is shown for it.
        QCOMPARE(f.board->selectedSymbols(), QStringList({"C", "", "A", "B"}));
        QCOMPARE(symbolsOf(*f.board->displayCurrencies()), QStringList({"C", "A", "B"}));
    }

    // Changing the display currency re-quotes from the stored records and rate groups without a
    // new board request: 75 / 25 = 3 using the "AED" group.
    void changingTheDisplayCurrencyRequotesWithoutAFetch()
    {
        BoardFixture f;
        start(f, {row("USD", 75, true)}, groups({{"USD_IST", {{"USD", 50}}}, {"AED", {{"AED", 25}}}}));
        const int calls = f.repository.currenciesBoard.callCount();
        f.board->onCurrencyChanged(Currency::Aed);
        QCOMPARE(f.board->displayCurrencies()->records().first().price(), 3.0);
        QCOMPARE(f.board->quotedCurrency(), Currency::Aed);
        QCOMPARE(f.repository.currenciesBoard.callCount(), calls);
        // Both preference keys are written, one in lower case and one in upper case.
        QCOMPARE(f.preferences->value(KelvoAppController::savedCurrencyDropDownTypeKey).toString(), "aed");
        QCOMPARE(f.preferences->value(KelvoAppController::savedCurrencyTypeKey).toString(), "AED");
    }

    // A display currency chosen elsewhere (the calculator) does not re-quote the board until its
    // next fetch; the tiles keep formatting by the currency their figures are in.
    void formattingFollowsTheQuotingCurrency()
    {
        BoardFixture f;
        start(f, {row("USD", 75, true)}, groups({{"USD_IST", {{"USD", 50}}}}));
        CurrencyBoardListModel *shown = f.board->displayCurrencies();
        QCOMPARE(shown->data(shown->index(0), CurrencyBoardListModel::PriceTextRole).toString(), "1.5000");
        // Setting the app's currency directly bypasses onCurrencyChanged, so neither the figures
        // nor the quoted currency change.
        f.app->setSelectedCurrency(Currency::Kelvo);
        QCOMPARE(shown->data(shown->index(0), CurrencyBoardListModel::PriceTextRole).toString(), "1.5000");
        QCOMPARE(f.board->quotedCurrency(), Currency::Dollar);
    }

    // When a refresh keeps the same symbols in the same order, the rows change through dataChanged
    // rather than a model reset. The model tester checks the model contract throughout.
    void aRefreshWithTheSameSymbolsChangesRowsInPlace()
    {
        BoardFixture f;
        start(f, market, groups({{"USD_IST", {{"USD", 50}}}}));
        QAbstractItemModelTester tester(f.board->displayCurrencies(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(f.board->displayCurrencies(), &QAbstractItemModel::modelReset);
        QSignalSpy changed(f.board->displayCurrencies(), &QAbstractItemModel::dataChanged);
        QList<CurrenciesBoardResponse> moved = market;
        moved[0] = row("USD", 100, true, 2, 70, 80);
        f.repository.currenciesBoard.answerSuccess(moved);
        f.board->fetchCurrencies();
        // USD is the second shown row (KELVO, USD, AED), and 100 / 50 = 2.
        QTRY_COMPARE(f.board->displayCurrencies()->records()[1].price(), 2.0);
        QCOMPARE(reset.count(), 0);
        QVERIFY(changed.count() >= 1);
    }

    // A run of the shown list, as each row of the board's grid reads it: it follows every change
    // of the list, in place while the symbols stay where they were, and keeps the model contract.
    void aRunOfTheListFollowsIt_data()
    {
        // A limit of -1 means every row from first to the end, as the "the rest" row shows: first
        // 2 gives C and D.
        QTest::addColumn<int>("first");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QStringList>("before");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QStringList>("run");
        QTest::addColumn<bool>("inPlace");
        const QStringList abcd{"A", "B", "C", "D"};
        QTest::newRow("first row, the same symbols") << 0 << 2 << abcd << abcd << QStringList{"A", "B"} << true;
        QTest::newRow("the rest, the same symbols") << 2 << -1 << abcd << abcd << QStringList{"C", "D"} << true;
        // With X inserted, the run at 2 of length 2 now reads B and C, so the range must reset
        // rather than change in place.
        QTest::newRow("a record inserted before the run") << 2 << 2 << abcd << QStringList{"A", "X", "B", "C", "D"}
                                                          << QStringList{"B", "C"} << false;
        QTest::newRow("a record removed") << 0 << 2 << abcd << QStringList{"B", "C", "D"} << QStringList{"B", "C"}
                                          << false;
        // Starting at 4 in a two-record list leaves the run empty.
        QTest::newRow("the list ends before the run") << 4 << 2 << QStringList{"A", "B", "C", "D", "E"}
                                                      << QStringList{"A", "B"} << QStringList() << false;
        QTest::newRow("emptied") << 0 << -1 << abcd << QStringList() << QStringList() << false;
    }
    // The range is wired to a bare list model, without a controller, so that only the range's
    // forwarding of source changes is tested.
    void aRunOfTheListFollowsIt()
    {
        QFETCH(int, first);
        QFETCH(int, limit);
        QFETCH(QStringList, before);
        QFETCH(QStringList, after);
        QFETCH(QStringList, run);
        QFETCH(bool, inPlace);
        // The price is 1 before the change and 2 after it, so a price text of "2.0000" proves that
        // each row reads the new records.
        const auto records = [](const QStringList &symbols, double price) {
            QList<CurrenciesBoardResponse> list;
            for (const QString &symbol : symbols)
                list.append(row(symbol, price));
            return list;
        };
        CurrencyBoardListModel list;
        // The currency argument sets the formatting, which gives four decimals for dollars.
        list.setRecords(records(before, 1), Currency::Dollar);
        RowRangeModel range;
        range.setSource(&list);
        range.setFirst(first);
        range.setLimit(limit);
        QAbstractItemModelTester tester(&range, QAbstractItemModelTester::FailureReportingMode::QtTest);
        QSignalSpy reset(&range, &QAbstractItemModel::modelReset);
        QSignalSpy changed(&range, &QAbstractItemModel::dataChanged);

        list.setRecords(records(after, 2), Currency::Dollar);
        QStringList shown;
        for (int i = 0; i < range.rowCount(); ++i) {
            shown.append(range.data(range.index(i), CurrencyBoardListModel::SymbolRole).toString());
            QCOMPARE(range.data(range.index(i), CurrencyBoardListModel::PriceTextRole).toString(), "2.0000");
        }
        QCOMPARE(shown, run);
        QCOMPARE(range.count(), run.size());
        // An in-place change must emit no reset and some dataChanged; any other change must reset
        // and emit no dataChanged.
        QCOMPARE(reset.isEmpty(), inPlace);
        QCOMPARE(!changed.isEmpty(), inPlace);
    }

    // The board and the letter share a single loading flag, and the first of them to end clears
    // it.
    void theLoadingFlagIsSharedAndClears()
    {
        BoardFixture f;
        // A held call stays pending until the test completes it by hand.
        f.repository.currenciesBoard.hold();
        f.repository.groupIdCurrencies.answerSuccess(groups({}));
        f.repository.letterRandom.hold();
        f.board->onReady();
        QVERIFY(f.board->isLoading());
        f.repository.letterRandom.completeFailure(QStringLiteral("no letter"));
        // The letter's end clears the shared flag although the board still waits.
        QTRY_VERIFY(!f.board->isLoading());
        QCOMPARE(f.notifier.messages, QStringList{"no letter"});
        f.repository.currenciesBoard.completeSuccess({row("USD", 75, true)});
        QTRY_COMPARE(f.board->displayCurrencies()->count(), 1);
        QVERIFY(!f.board->isLoading());
    }

    // The controller is destroyed while both calls are still held, so their late answers must
    // reach neither it nor the notifier.
    void anAnswerAfterTheControllerIsGoneTouchesNothing()
    {
        BoardFixture f;
        f.repository.currenciesBoard.hold();
        f.repository.letterRandom.hold();
        f.board->onReady();
        f.board.reset();
        f.repository.currenciesBoard.completeFailure(QStringLiteral("late"));
        f.repository.letterRandom.completeSuccess(LetterResponse());
        // The short wait gives any queued delivery a chance to run before the check.
        QTest::qWait(20);
        QVERIFY(f.notifier.messages.isEmpty());
    }

    // The first fetch, then the timer's: each is answered in turn by the table's outcomes
    // (S success, F failure); after each, the flag must read as three failures in a row say.
    void ratesTurnStaleAfterThreeFailedRefreshesInARow_data()
    {
        // The flag is set only when the last three or more fetches have all failed. For example,
        // FFSFF ends with two failures in a row, so it is not stale.
        QTest::addColumn<QString>("outcomes");
        QTest::addColumn<bool>("stale");
        QTest::newRow("the first fetch and two refreshes fail") << "FFF" << true;
        QTest::newRow("two failures are not enough") << "FF" << false;
        QTest::newRow("three after a success") << "SFFF" << true;
        QTest::newRow("a success clears") << "SFFFS" << false;
        QTest::newRow("a success between restarts the count") << "FFSFF" << false;
        QTest::newRow("failure, success, failure") << "FSF" << false;
        QTest::newRow("more failures stay stale") << "FFFFF" << true;
        QTest::newRow("stale again after clearing") << "FFFSFFF" << true;
    }
    // Manual fetches are not used here; only onReady's fetch and the timer's fetches are counted.
    void ratesTurnStaleAfterThreeFailedRefreshesInARow()
    {
        QFETCH(QString, outcomes);
        QFETCH(bool, stale);
        BoardFixture f;
        // Each fetch is held until answered below, and the timer's next tick comes a period after
        // that answer; the period leaves room to answer every fetch before the next one starts.
        f.board->setRefreshInterval(100ms);
        // The board request is held so that each fetch can be answered in turn.
        f.repository.currenciesBoard.hold();
        f.repository.groupIdCurrencies.answerSuccess(groups({}));
        f.repository.letterRandom.answerSuccess(LetterResponse());
        QSignalSpy changed(f.board.get(), &CurrencyBoardPageController::ratesStaleChanged);
        f.board->onReady();

        // The expected flag is computed alongside the controller's, and each flip must match
        // exactly one ratesStaleChanged emission.
        int failuresInARow = 0;
        int flips = 0;
        QString lastUpdate;
        for (int i = 0; i < outcomes.size(); ++i) {
            // The loop waits up to five seconds for the next fetch. Exactly one may be pending,
            // and the call count proves that the timer starts no fetch before the last one was
            // answered.
            const QDeadlineTimer deadline(5000);
            while (f.repository.currenciesBoard.pendingCount() == 0 && !deadline.hasExpired())
                QTest::qWait(1);
            QCOMPARE(f.repository.currenciesBoard.pendingCount(), 1);
            QCOMPARE(f.repository.currenciesBoard.callCount(), i + 1);
            const bool before = f.board->ratesStale();
            if (outcomes[i] == u'S') {
                failuresInARow = 0;
                // Each success uses a different price, 75 + i, so the wait below can tell this
                // answer from an earlier one.
                f.repository.currenciesBoard.completeSuccess({row("USD", 75 + i, true)});
                QTRY_COMPARE(f.board->displayCurrencies()->records().value(0).price(), 75.0 + i);
                lastUpdate = f.board->lastUpdateTime();
            } else {
                ++failuresInARow;
                f.repository.currenciesBoard.completeFailure(QStringLiteral("offline"));
                QTRY_VERIFY(!f.board->isLoading());
                // The rates already shown stay.
                QCOMPARE(f.board->lastUpdateTime(), lastUpdate);
            }
            QCOMPARE(f.board->ratesStale(), failuresInARow >= 3);
            flips += f.board->ratesStale() != before ? 1 : 0;
            QCOMPARE(changed.count(), flips);
        }
        QCOMPARE(f.board->ratesStale(), stale);
    }

    // A refresh asked for by hand can be repeated within seconds: its failures say nothing about
    // the rates' age, but its success clears the warning all the same.
    void refreshesByHandClearButDoNotCount()
    {
        BoardFixture f;
        start(f, market, groups({}));
        f.repository.currenciesBoard.answerFailure(QStringLiteral("offline"));
        for (int i = 0; i < 4; ++i) {
            // fetchCurrencies returns a future; waiting for it to finish makes sure that each
            // failure is handled before the next fetch starts.
            const QFuture<void> fetched = f.board->fetchCurrencies();
            QTRY_VERIFY(fetched.isFinished());
        }
        // Four failed manual fetches in a row still leave the flag clear.
        QVERIFY(!f.board->ratesStale());

        f.board->setRefreshInterval(5ms);
        f.board->fetchCurrencies(); // restarts the timer at the short period
        // The standing failure answer now makes the timer's fetches fail, and three of them in a
        // row set the flag.
        QTRY_VERIFY(f.board->ratesStale());
        f.repository.currenciesBoard.answerSuccess(market);
        // An hour-long period keeps the timer from starting another failing fetch before the
        // manual success clears the flag.
        f.board->setRefreshInterval(std::chrono::hours(1));
        f.board->fetchCurrencies();
        QTRY_VERIFY(!f.board->ratesStale());
    }

    // An empty selection, or one holding only an empty symbol, falls back to the registered
    // records and stores that fallback. A real choice is stored as given but shown in board order.
    void savingTheDialogsChoice_data()
    {
        QTest::addColumn<QStringList>("saved");
        QTest::addColumn<QStringList>("shown");
        QTest::addColumn<QStringList>("stored");
        QTest::newRow("a choice") << QStringList{"EUR", "USD"} << QStringList{"USD", "EUR"} << QStringList{"EUR", "USD"};
        QTest::newRow("nothing falls back") << QStringList{} << QStringList{"KELVO", "USD", "AED"} << QStringList{"KELVO", "USD", "AED"};
        QTest::newRow("an empty symbol alone falls back") << QStringList{""} << QStringList{"KELVO", "USD", "AED"} << QStringList{"KELVO", "USD", "AED"};
    }
    void savingTheDialogsChoice()
    {
        QFETCH(QStringList, saved);
        QFETCH(QStringList, shown);
        QFETCH(QStringList, stored);
        BoardFixture f;
        start(f, market, groups({}));
        // The dialog request carries the symbols currently selected.
        QSignalSpy requested(f.board.get(), &CurrencyBoardPageController::currencySelectionDialogRequested);
        f.board->showCurrencySelectionDialog();
        QCOMPARE(requested.count(), 1);
        QCOMPARE(requested.first().first().toStringList(), QStringList({"KELVO", "USD", "AED"}));
        f.board->saveCurrencySelection(saved);
        QCOMPARE(symbolsOf(*f.board->displayCurrencies()), shown);
        QCOMPARE(f.preferences->value(CurrencyBoardPageController::savedCurrenciesKey).toStringList(), stored);
    }

    // The detail and chart requests fire only for a symbol that is on the shown board. The second
    // signal argument is compared as emitted: false for detail and "AED/USD" for the chart.
    void theOpenersReportTheirRecord()
    {
        BoardFixture f;
        start(f, market, groups({}));
        QSignalSpy detail(f.board.get(), &CurrencyBoardPageController::currencyDetailSheetRequested);
        QSignalSpy chart(f.board.get(), &CurrencyBoardPageController::currencyChartSheetRequested);
        f.board->openCurrencyDetailBottomSheet(QStringLiteral("USD"));
        f.board->openCurrencyChartBottomSheet(QStringLiteral("AED"));
        // Not on the board (not chosen, or not there at all), or no symbol: nothing opens.
        f.board->openCurrencyChartBottomSheet(QStringLiteral("EUR"));
        f.board->openCurrencyChartBottomSheet(QStringLiteral("XYZ"));
        f.board->openCurrencyDetailBottomSheet(QString());
        QCOMPARE(detail.count(), 1);
        QCOMPARE(detail.first().at(0).toString(), QStringLiteral("USD"));
        QCOMPARE(detail.first().at(1).toBool(), false);
        QCOMPARE(chart.count(), 1);
        QCOMPARE(chart.first().at(0).toString(), QStringLiteral("AED"));
        QCOMPARE(chart.first().at(1).toString(), QStringLiteral("AED/USD"));
    }

    void theLastUpdateLineUsesTheFormattingLocale()
    {
        BoardFixture f;
        // A fixed clock makes the update line predictable.
        f.board->setClock([] { return QDateTime(QDate(2025, 6, 1), QTime(9, 5)); });
        // QLocale::setDefault is process-wide, so the test sets en_US before loading and sets it
        // again at the end for the tests that follow.
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
        start(f, {row("USD", 1, true)}, groups({}));
        QCOMPARE(f.board->lastUpdateTime(), QStringLiteral("2025/06/01 - 09:05"));
        QLocale::setDefault(QLocale(QStringLiteral("fa_IR")));
        // The same clock under fa_IR is formatted with that locale's digits.
        QCOMPARE(f.board->getCurrentFormattedDateTime(), QStringLiteral("۲۰۲۵/۰۶/۰۱ - ۰۹:۰۵"));
        QLocale::setDefault(QLocale(QStringLiteral("en_US")));
    }

    // The same wiring as the app, against a local server started with a token and a fixed seed, so
    // that the record count is stable between runs.
    void againstTheLocalFinanceApi()
    {
        LocalFinanceApi local;
        QVERIFY2(local.start(QStringLiteral("board-token"), {"--seed", "7"}), qPrintable(local.errorString()));
        ServiceRegistry *registry = local.registry();
        RecordingNotifier notifier;
        AppDimensStore dimens(nullptr);
        ThemeHolder theme(&dimens);
        KelvoAppController app(registry->preferences(), &registry->useCases().fetchPrefLang, &notifier);
        AppearanceSync appearance(app, theme);
        // The controller takes its three use cases, the app controller, the preferences and the
        // notifier by reference, so all of them must outlive it within this scope.
        CurrencyBoardPageController board({registry->useCases().fetchCurrenciesBoard,
                                           registry->useCases().fetchGroupIdCurrencies,
                                           registry->useCases().fetchLetter, app, *registry->preferences(),
                                           notifier});
        board.onReady();
        // The long timeout allows for the real network round trip.
        QTRY_VERIFY_WITH_TIMEOUT(board.displayCurrencies()->count() > 0, 15000);
        QVERIFY2(notifier.messages.isEmpty(), qPrintable(notifier.messages.join('\n')));
        QCOMPARE(board.currencies()->count(), 51);
        // The registered rows, re-quoted in dollars: the Kelvo row reads what a dollar costs.
        int registered = 0;
        for (const auto &record : board.currencies()->records())
            registered += record.isRegister().value_or(false) ? 1 : 0;
        // Without a stored choice, the shown list holds exactly the registered records.
        QCOMPARE(board.displayCurrencies()->count(), registered);
        const QList<CurrencyModel> *dollar = board.rateGroups().find(QStringLiteral("USD_IST"));
        QVERIFY(dollar && !dollar->isEmpty());
        // Under the default dollar display, the Kelvo row's price equals the first USD_IST rate.
        for (const auto &record : board.displayCurrencies()->records()) {
            if (record.symbol() == QLatin1String("KELVO"))
                QCOMPARE(record.price(), dollar->first().price().toDouble());
        }
        // The letter request is checked only for holding the text "name".
        QTRY_VERIFY(board.letter().contains(QStringLiteral("name")));
    }
};

// QTEST_MAIN creates the application object that the timers and queued answers need; the moc
// include is required because the Q_OBJECT class is defined in this file.
QTEST_MAIN(TestCurrencyBoardPageController)
#include "tst_currency_board_page_controller.moc"
