// The calculator controller on a scripted repository: the worked example, reading typed numbers,
// decimals by target, modes and swaps, the margin, the desired rate, a pair that cannot be priced,
// and fetch failures.

#include "app/startup/appearance_sync.h"
#include "l10n/app_translator.h"
#include "tst_currency_calculator_fixture.h"
#include "utils/log_service.h"

#include <QSignalSpy>
#include <QTest>

using namespace CalculatorData;
using namespace std::chrono_literals;
using Currency = CurrencyConvertorType;
using Tab = CalculatorCurrencyTabType;

// Drives the calculator page controller through its public slots and checks the formatted texts,
// currency lists and flags it exposes, using Qt Test with data-driven rows. Most tests build a
// CalculatorFixture, script the repository's next currency answer, then call start to initialise
// and wait for the first list. The repository's hold and complete calls keep a fetch pending so a
// test can act mid-request and finish it later. The English translator is loaded once in
// initTestCase, so tab labels and notification texts compare as English strings. Registering
// CurrencyGroupMap as a metatype here lets whole currency lists be columns in the data tables.
Q_DECLARE_METATYPE(CurrencyGroupMap)

namespace {

// A repository whose calculator request ends without any outcome, as a request does when the
// chain below it is torn down.
class CancellingRepository : public FakeFinanceApiRepository
{
public:
    // While cancelNext is set, returns a future that finishes cancelled with no value, so the
    // controller sees a request end with neither a result nor an error; otherwise the base class's
    // scripted answer is returned.
    QFuture<ApiResult<CurrencyGroupMap>> fetchCurrencies(const QString &rateGroupId) override
    {
        if (!cancelNext)
            return FakeFinanceApiRepository::fetchCurrencies(rateGroupId);
        // The promise is started, its future cancelled, then finished with no result added, so the
        // caller receives a future that is already finished and cancelled.
        QPromise<ApiResult<CurrencyGroupMap>> promise;
        promise.start();
        promise.future().cancel();
        promise.finish();
        return promise.future();
    }
    // Stays set until the test clears it, so every fetch made in the meantime is cancelled.
    bool cancelNext = false;
};

// The four texts the page shows, in the order compareShown checks them, so a brace list such as
// {rate, result, profitRate, profitResult} fills them by position.
struct Shown
{
    QString rate;
    QString result;
    QString profitRate;
    QString profitResult;
};

} // namespace

// Each private slot is one test case; a slot with a _data twin runs once per row and reads that
// row's columns with QFETCH.
class TestCurrencyCalculatorPageController : public QObject
{
    Q_OBJECT

    AppTranslator _translator;

    // Scripts the next fetch to succeed with map before initAndWait triggers it, so the controller
    // begins with a loaded list. The worked example's expected figures fit prices of 1,000,000
    // Kelvo for USD and 1,100,000 for EUR, which give the 0.90909091 USD to EUR rate seen
    // throughout.
    static void start(CalculatorFixture &f, const CurrencyGroupMap &map = workedExample())
    {
        f.repository.currencies.answerSuccess(map);
        QVERIFY(f.initAndWait());
    }

    // Compares one text at a time, so a failure names the field that differs.
    static void compareShown(const CurrencyCalculatorPageController &c, const Shown &expected)
    {
        QCOMPARE(c.rateText(), expected.rate);
        QCOMPARE(c.resultText(), expected.result);
        QCOMPARE(c.profitRateText(), expected.profitRate);
        QCOMPARE(c.profitResultText(), expected.profitResult);
    }

private slots:
    // Runs once before every test, so the controller's labels and messages are produced in
    // English.
    void initTestCase()
    {
        _translator.load(AppLocale(QStringLiteral("en")));
    }

    // While the fetch is held, inputs are accepted but every text reads 0 and no pair or symbols
    // exist. Once the answer completes, the 250 typed during loading is used without retyping: 250
    // × 0.90909091 = 227.2727.
    void beforeTheFirstAnswerEveryResultReadsZero()
    {
        CalculatorFixture f;
        f.repository.currencies.hold();
        f.calculator->init();
        QVERIFY(f.calculator->isLoading());
        f.calculator->setAmountText(QStringLiteral("250"));
        f.calculator->onChangeSwitch(false);
        f.calculator->onProfitChipSelected(5.0);
        compareShown(*f.calculator, {"0", "0", "0", "0"});
        QCOMPARE(f.calculator->fromCurrency(), QString());
        QVERIFY(f.calculator->currencySymbols().isEmpty());

        f.repository.currencies.completeSuccess(workedExample());
        // Polls while processing events, because the held answer reaches the controller
        // asynchronously.
        QTRY_COMPARE(f.calculator->resultText(), QStringLiteral("227.2727"));
        QVERIFY(!f.calculator->isLoading());
    }

    void theWorkedExample_data()
    {
        // The mode index: 0 is buy, 1 exchange and 2 sell, as tabType confirms in
        // swapsAndModesRestoreThePair.
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("profitRate");
        QTest::addColumn<QString>("profitResult");
        // Exchange at 5 %: 0.90909091 × 1.05 rounds to 0.95454546, and 250 × that gives 238.6364.
        QTest::newRow("exchange USD to EUR, 250") << 1 << "250" << "0.90909091" << "227.2727" << "0.95454546" << "238.6364";
        // Buy lowers the rate by the margin (1,000,000 × 0.95 = 950,000) while sell raises it (×
        // 1.05 = 1,050,000); both show whole Kelvo.
        QTest::newRow("buy USD in Kelvo, 3") << 0 << "3" << "1,000,000" << "3,000,000" << "950,000" << "2,850,000";
        QTest::newRow("sell USD in Kelvo, 3") << 2 << "3" << "1,000,000" << "3,000,000" << "1,050,000" << "3,150,000";
    }
    void theWorkedExample()
    {
        QFETCH(int, tab);
        QFETCH(QString, amount);
        QFETCH(QString, rate);
        QFETCH(QString, result);
        QFETCH(QString, profitRate);
        QFETCH(QString, profitResult);
        CalculatorFixture f;
        // The stored Kelvo display currency becomes the target of the buy and sell rows.
        f.storeDisplayCurrency(Currency::Kelvo);
        start(f);
        QCOMPARE(f.calculator->fromCurrency(), QStringLiteral("USD"));
        QCOMPARE(f.calculator->toCurrency(), QStringLiteral("EUR"));
        f.calculator->handleTabChanged(tab);
        f.calculator->setAmountText(amount);
        QCOMPARE(f.calculator->rateText(), rate);
        QCOMPARE(f.calculator->resultText(), result);
        // The desired-rate field is filled with the derived rate's text, so it matches rateText in
        // every mode.
        QCOMPARE(f.calculator->desiredRateText(), rate);

        // Passing false turns the margin on, as profitEnabled shows in
        // theAddProfitSwitchClearsTheChip.
        f.calculator->onChangeSwitch(false);
        f.calculator->onProfitChipSelected(5.0);
        QCOMPARE(f.calculator->profitRateText(), profitRate);
        QCOMPARE(f.calculator->profitResultText(), profitResult);
    }

    void symbolsKeepTheServiceOrderAndEntriesAreNeverRemoved()
    {
        CalculatorFixture f;
        // AUD has no price, so it is left out of both the symbols and the map; ZAR stays before
        // CHF in the order given, not sorted.
        start(f, market({{"ZAR", 50'000}, {"AUD", std::nullopt}, {"CHF", 1'200'000}}));
        QCOMPARE(f.calculator->currencySymbols(), QStringList({"ZAR", "CHF"}));
        QVERIFY(!f.calculator->currencyMap().contains(QStringLiteral("AUD")));

        // The second list prices only CHF: ZAR leaves the symbols but keeps its earlier 50,000
        // entry in the map, while CHF takes the new 1,250,000.
        f.repository.currencies.answerSuccess(market({{"CHF", 1'250'000}, {"ZAR", std::nullopt}}));
        QVERIFY(f.initAndWait());
        QCOMPARE(f.calculator->currencySymbols(), QStringList({"CHF"}));
        QCOMPARE(f.calculator->currencyMap().value(QStringLiteral("ZAR")).first().current().toDouble(), 50'000.0);
        QCOMPARE(f.calculator->currencyMap().value(QStringLiteral("CHF")).first().current().toDouble(), 1'250'000.0);
    }

    void theDefaultPairIsSetOnceFromTheFirstList_data()
    {
        QTest::addColumn<CurrencyGroupMap>("first");
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<bool>("firstLoad");
        QTest::newRow("both offered") << workedExample() << "USD" << "EUR" << false;
        // Without EUR the source still defaults to USD, but the target and the remembered exchange
        // target stay empty.
        QTest::newRow("no euro: target unset") << market({{"USD", 10}, {"GBP", 20}}) << "USD" << "" << false;
        // The only entry has no price, so the list yields no symbols: the pair stays empty and
        // isFirstLoad stays true.
        QTest::newRow("empty list: waits for the next") << market({{"USD", std::nullopt}}) << "" << "" << true;
    }
    void theDefaultPairIsSetOnceFromTheFirstList()
    {
        QFETCH(CurrencyGroupMap, first);
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(bool, firstLoad);
        CalculatorFixture f;
        start(f, first);
        QCOMPARE(f.calculator->fromCurrency(), from);
        QCOMPARE(f.calculator->toCurrency(), to);
        QCOMPARE(f.calculator->exchangeToCurrency(), to);
        QCOMPARE(f.calculator->isFirstLoad(), firstLoad);

        // Once set, a later list never overrides the person's choice, even one it no longer
        // offers; until then, the first list with symbols sets the default pair.
        f.calculator->onFromCurrencyChanged(QStringLiteral("GBP"));
        f.repository.currencies.answerSuccess(market({{"USD", 1}, {"EUR", 2}}));
        QVERIFY(f.initAndWait());
        // Only the row whose first list gave no symbols takes USD from this second list; the
        // others keep GBP although this list does not offer it.
        QCOMPARE(f.calculator->fromCurrency(), firstLoad ? QStringLiteral("USD") : QStringLiteral("GBP"));
        QCOMPARE(f.calculator->isFirstLoad(), false);
    }

    void typedAmountsReadTheSameWhateverTheirDigits_data()
    {
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("result");
        // Each row converts to KELVO at 1,000,000 per USD, so a grouped 1,000 reads as 1000 and
        // gives 1,000,000,000.
        QTest::newRow("grouped") << "1,000" << "1,000,000,000";
        QTest::newRow("Persian digits") << "۱۰۰۰" << "1,000,000,000";
        // Arabic-Indic digits with the Arabic thousands and decimal separators read as 1000.5, and
        // 1000.5 × 1,000,000 = 1,000,500,000.
        QTest::newRow("Arabic digits and separators") << "١٬٠٠٠٫٥" << "1,000,500,000";
        QTest::newRow("a fraction") << "0.5" << "500,000";
        // Input with no digits reads as zero rather than failing, so the result shows 0.
        QTest::newRow("empty") << "" << "0";
        QTest::newRow("a lone point") << "." << "0";
        QTest::newRow("letters only") << "abc" << "0";
    }
    void typedAmountsReadTheSameWhateverTheirDigits()
    {
        QFETCH(QString, amount);
        QFETCH(QString, result);
        CalculatorFixture f;
        start(f);
        // A Kelvo target gives whole-number results, so 0.5 USD shows as 500,000.
        f.calculator->onToCurrencyChanged(QStringLiteral("KELVO"));
        f.calculator->setAmountText(amount);
        QCOMPARE(f.calculator->resultText(), result);
    }

    void decimalsFollowTheTarget_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("profitRate");
        // With a 1 % chip and 2.5 typed, Kelvo shows whole numbers: 1,000,000 × 1.01 = 1,010,000.
        QTest::newRow("Kelvo: whole numbers") << "KELVO" << "1,000,000" << "2,500,000" << "1,010,000";
        // IRR gets Kelvo's rate and formatting even though the list has no IRR price.
        QTest::newRow("rial like Kelvo, without a price") << "IRR" << "1,000,000" << "2,500,000" << "1,010,000";
        // Other targets show rates to 8 decimals and results to 4: 2.5 × 0.90909091 = 2.2727 and
        // 0.90909091 × 1.01 = 0.91818182.
        QTest::newRow("euro: 8 and 4") << "EUR" << "0.90909091" << "2.2727" << "0.91818182";
        QTest::newRow("pound: 8 and 4") << "GBP" << "0.76923077" << "1.9231" << "0.77692308";
        QTest::newRow("a dearer source") << "AED" << "3.67647059" << "9.1912" << "3.71323530";
    }
    void decimalsFollowTheTarget()
    {
        QFETCH(QString, target);
        QFETCH(QString, rate);
        QFETCH(QString, result);
        QFETCH(QString, profitRate);
        CalculatorFixture f;
        start(f);
        f.calculator->onChangeSwitch(false);
        f.calculator->onProfitChipSelected(1.0);
        f.calculator->setAmountText(QStringLiteral("2.5"));
        // The target changes last, so the figures are derived again for it from the amount and
        // margin already held.
        f.calculator->onToCurrencyChanged(target);
        QCOMPARE(f.calculator->rateText(), rate);
        QCOMPARE(f.calculator->resultText(), result);
        QCOMPARE(f.calculator->profitRateText(), profitRate);
    }

    void swapsAndModesRestoreThePair()
    {
        CalculatorFixture f;
        // The Kelvo display currency makes Kelvo the buy target below.
        f.storeDisplayCurrency(Currency::Kelvo);
        start(f);
        f.calculator->setAmountText(QStringLiteral("250"));
        // Swapping gives EUR to USD at 1,100,000 / 1,000,000 = 1.1, so 250 × 1.1 = 275.0000; the
        // remembered exchange target still reads EUR.
        f.calculator->onSwapCurrency();
        QCOMPARE(f.calculator->fromCurrency(), QStringLiteral("EUR"));
        QCOMPARE(f.calculator->toCurrency(), QStringLiteral("USD"));
        QCOMPARE(f.calculator->rateText(), QStringLiteral("1.10000000"));
        QCOMPARE(f.calculator->resultText(), QStringLiteral("275.0000"));
        QCOMPARE(f.calculator->exchangeToCurrency(), QStringLiteral("EUR"));
        // A second swap restores the original pair and its 227.2727 result.
        f.calculator->onSwapCurrency();
        QCOMPARE(f.calculator->fromCurrency(), QStringLiteral("USD"));
        QCOMPARE(f.calculator->toCurrency(), QStringLiteral("EUR"));
        QCOMPARE(f.calculator->resultText(), QStringLiteral("227.2727"));

        // Swap, buy, exchange: the remembered target comes back, the source stays swapped.
        f.calculator->onSwapCurrency();
        // Buy keeps the swapped source EUR and targets Kelvo, so the rate is EUR's own price,
        // 1,100,000.
        f.calculator->handleTabChanged(0);
        QCOMPARE(f.calculator->tabType(), Tab::Buy);
        QCOMPARE(f.calculator->toCurrency(), QStringLiteral("KELVO"));
        QCOMPARE(f.calculator->rateText(), QStringLiteral("1,100,000"));
        // Exchange brings back the remembered target EUR while the source stays EUR, so the pair
        // is EUR to EUR at exactly 1.
        f.calculator->handleTabChanged(1);
        QCOMPARE(f.calculator->tabType(), Tab::Exchange);
        QCOMPARE(f.calculator->fromCurrency(), QStringLiteral("EUR"));
        QCOMPARE(f.calculator->toCurrency(), QStringLiteral("EUR"));
        QCOMPARE(f.calculator->rateText(), QStringLiteral("1.00000000"));
    }

    void theDisplayCurrencyIsReadAndStoredUnderTheApplicationsKeys()
    {
        CalculatorFixture f;
        // An unrecognised dropdown name is stored before the controller starts.
        f.preferences->setValue(KelvoAppController::savedCurrencyDropDownTypeKey, QStringLiteral("no-such-type"));
        start(f);
        f.calculator->handleTabChanged(2);
        // An unknown stored name changes nothing; no stored symbol means no target.
        QCOMPARE(f.calculator->toCurrency(), QStringLiteral("EUR"));
        QCOMPARE(f.app->selectedCurrency(), CurrencyConvertorTypes::defaultType);

        f.calculator->setAmountText(QStringLiteral("2"));
        // Choosing euro sets the app's selection, retargets sell to EUR_IST and writes both keys;
        // EUR_IST is priced like EUR here, so 2 × 0.90909091 = 1.8182.
        f.calculator->onCurrencyChanged(Currency::Euro);
        QCOMPARE(f.app->selectedCurrency(), Currency::Euro);
        QCOMPARE(f.calculator->toCurrency(), QStringLiteral("EUR_IST"));
        QCOMPARE(f.preferences->value(KelvoAppController::savedCurrencyDropDownTypeKey).toString(), QStringLiteral("euro"));
        QCOMPARE(f.preferences->value(KelvoAppController::savedCurrencyTypeKey).toString(), QStringLiteral("EUR_IST"));
        QCOMPARE(f.calculator->rateText(), QStringLiteral("0.90909091"));
        QCOMPARE(f.calculator->resultText(), QStringLiteral("1.8182"));

        // Leaving and re-entering the sell mode reads the stored choice back.
        f.app->setSelectedCurrency(Currency::Dollar);
        // The app's selection was set to dollar without going through the controller; entering
        // sell again replaces it with the stored euro.
        f.calculator->handleTabChanged(1);
        f.calculator->handleTabChanged(2);
        QCOMPARE(f.app->selectedCurrency(), Currency::Euro);
        QCOMPARE(f.calculator->toCurrency(), QStringLiteral("EUR_IST"));
    }

    void theAddProfitSwitchClearsTheChip()
    {
        CalculatorFixture f;
        start(f);
        f.calculator->setAmountText(QStringLiteral("250"));
        // false turns the margin on.
        f.calculator->onChangeSwitch(false);
        QVERIFY(f.calculator->profitEnabled());
        f.calculator->onProfitChipSelected(5.0);
        QCOMPARE(f.calculator->selectedProfitPercent(), 5.0);
        // Turning the margin off resets the chip to 0 %, so switching on again does not bring the
        // 5 % chip back.
        f.calculator->onChangeSwitch(true);
        QVERIFY(!f.calculator->profitEnabled());
        QCOMPARE(f.calculator->selectedProfitPercent(), 0.0);
        f.calculator->onChangeSwitch(false);
        // On again at 0 %: the margin rate is the rate itself.
        QCOMPARE(f.calculator->profitRateText(), QStringLiteral("0.90909091"));
        QCOMPARE(f.calculator->profitResultText(), QStringLiteral("227.2727"));
    }

    void thePercentageInForce_data()
    {
        QTest::addColumn<double>("chip");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("profitRate");
        QTest::addColumn<QString>("profitResult");
        QTest::addColumn<bool>("invalid");
        // Before the typing, the 5 % chip shows 0.95454546 and 238.6364.
        QTest::newRow("typed wins over the chip") << 5.0 << "2.5" << "0.93181818" << "232.9545" << false;
        // This row picks the 0 chip after the 5 chip, then types nothing, leaving no margin.
        QTest::newRow("empty field, no chip: 0 %") << 0.0 << "" << "0.90909091" << "227.2727" << false;
        // ۲ reads as 2 %, giving 0.90909091 × 1.02 = 0.92727273.
        QTest::newRow("Persian digit") << 5.0 << "۲" << "0.92727273" << "231.8182" << false;
        QTest::newRow("Arabic decimal separator") << 5.0 << "٢٫5" << "0.93181818" << "232.9545" << false;
        QTest::newRow("closing percent sign and blanks") << 5.0 << " 2.5 % " << "0.93181818" << "232.9545" << false;
        QTest::newRow("Persian percent sign") << 5.0 << "۲٪" << "0.92727273" << "231.8182" << false;
        // Unreadable: no margin at all, never the 5 % chip's figures.
        QTest::newRow("letters") << 5.0 << "two" << "0.90909091" << "227.2727" << true;
        QTest::newRow("a lone point") << 5.0 << "." << "0.90909091" << "227.2727" << true;
        QTest::newRow("a lone percent sign") << 5.0 << "%" << "0.90909091" << "227.2727" << true;
        // A comma is not read as a decimal separator in the percentage, so 2,5 is flagged as
        // invalid.
        QTest::newRow("decimal comma") << 5.0 << "2,5" << "0.90909091" << "227.2727" << true;
        // Blanks alone count as an empty field, not as unreadable input, so invalid stays false
        // and the margin is 0 %.
        QTest::newRow("blanks only: no percentage") << 5.0 << "  " << "0.90909091" << "227.2727" << false;
    }
    void thePercentageInForce()
    {
        QFETCH(double, chip);
        QFETCH(QString, typed);
        QFETCH(QString, profitRate);
        QFETCH(QString, profitResult);
        QFETCH(bool, invalid);
        CalculatorFixture f;
        start(f);
        f.calculator->setAmountText(QStringLiteral("250"));
        f.calculator->onChangeSwitch(false);
        f.calculator->onProfitChipSelected(5.0);
        // True only for the 0.0 row, which must select its chip after the 5 % one.
        if (chip != 5.0)
            f.calculator->onProfitChipSelected(chip);
        f.calculator->onProfitPercentEdited(typed);
        // Any edit, readable or not, sets the chip value to 0.
        QCOMPARE(f.calculator->selectedProfitPercent(), 0.0);
        QCOMPARE(f.calculator->profitRateText(), profitRate);
        QCOMPARE(f.calculator->profitResultText(), profitResult);
        QCOMPARE(f.calculator->profitPercentInvalid(), invalid);

        // A chip empties the typed percentage and is in force again.
        f.calculator->onProfitChipSelected(3.0);
        QCOMPARE(f.calculator->profitPercentText(), QString());
        // The 3 % chip: 0.90909091 × 1.03 = 0.93636364.
        QCOMPARE(f.calculator->profitRateText(), QStringLiteral("0.93636364"));
        QVERIFY(!f.calculator->profitPercentInvalid());
    }

    void theDesiredRate()
    {
        CalculatorFixture f;
        start(f);
        f.calculator->setAmountText(QStringLiteral("250"));
        f.calculator->onChangeSwitch(false);
        f.calculator->onProfitChipSelected(5.0);

        // While the switch is off, a typed rate is not used.
        f.calculator->setDesiredRateText(QStringLiteral("2"));
        QCOMPARE(f.calculator->resultText(), QStringLiteral("227.2727"));

        // false turns the typed rate on, as manualRateEnabled confirms.
        f.calculator->onManualRateChangeSwitch(false);
        QVERIFY(f.calculator->manualRateEnabled());
        // The typed 1,000.5 drives result and margin: 250 × 1000.5 = 250,125.0000 and 1000.5 ×
        // 1.05 = 1,050.525, shown to 8 decimals, while rateText still shows the derived rate.
        f.calculator->setDesiredRateText(QStringLiteral("1,000.5"));
        QCOMPARE(f.calculator->resultText(), QStringLiteral("250,125.0000"));
        QCOMPARE(f.calculator->profitRateText(), QStringLiteral("1,050.52500000"));
        QCOMPARE(f.calculator->profitResultText(), QStringLiteral("262,631.2500"));
        QCOMPARE(f.calculator->rateText(), QStringLiteral("0.90909091"));

        // A refresh does not overwrite a typed rate.
        f.repository.currencies.answerSuccess(market({{"USD", 1'000'000}, {"EUR", 1'250'000}}));
        QVERIFY(f.initAndWait());
        // The derived rate moves to 1,000,000 / 1,250,000 = 0.8, while the typed text and its
        // result stay.
        QCOMPARE(f.calculator->rateText(), QStringLiteral("0.80000000"));
        QCOMPARE(f.calculator->desiredRateText(), QStringLiteral("1,000.5"));
        QCOMPARE(f.calculator->resultText(), QStringLiteral("250,125.0000"));

        // A rate without digits: the result falls back to the derived rate, the margin stays.
        f.calculator->setDesiredRateText(QStringLiteral("."));
        // 200.0000 is 250 × the derived 0.8.
        QCOMPARE(f.calculator->resultText(), QStringLiteral("200.0000"));
        QCOMPARE(f.calculator->profitRateText(), QStringLiteral("1,050.52500000"));

        // Off again: the field keeps its text until the next derivation.
        f.calculator->setDesiredRateText(QStringLiteral("3"));
        f.calculator->onManualRateChangeSwitch(true);
        QCOMPARE(f.calculator->desiredRateText(), QStringLiteral("3"));
        // Choosing a source, even the current one, derives the rate again and refills the field
        // with 0.80000000.
        f.calculator->onFromCurrencyChanged(QStringLiteral("USD"));
        QCOMPARE(f.calculator->desiredRateText(), QStringLiteral("0.80000000"));
        QCOMPARE(f.calculator->resultText(), QStringLiteral("200.0000"));
    }

    // The previous rate stays only for the pair it was derived for; a new pair that cannot be
    // priced reads 0 instead of the old pair's figures.
    void aPairWithoutAPriceShowsNoRate_data()
    {
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("rate");
        QTest::addColumn<QString>("result");
        QTest::addColumn<QString>("profitRate");
        QTest::addColumn<QString>("profitResult");
        // Rows are named by the step the test performs; only the first keeps the earlier figures,
        // because its pair is unchanged.
        QTest::newRow("same pair priced 0 by a refresh: kept") << "refresh EUR at 0" << "0.90909091" << "227.2727" << "0.95454546" << "238.6364";
        QTest::newRow("new target priced 0") << "target ZERO" << "0" << "0" << "0" << "0";
        QTest::newRow("new target not offered") << "target GBX" << "0" << "0" << "0" << "0";
        QTest::newRow("new source not offered") << "source GBX" << "0" << "0" << "0" << "0";
        QTest::newRow("buy with a display currency not offered") << "buy in AED" << "0" << "0" << "0" << "0";
    }
    void aPairWithoutAPriceShowsNoRate()
    {
        QFETCH(QString, step);
        QFETCH(QString, rate);
        QFETCH(QString, result);
        QFETCH(QString, profitRate);
        QFETCH(QString, profitResult);
        CalculatorFixture f;
        // This list prices ZERO at 0 and offers no GBX or AED.
        start(f, market({{"USD", 1'000'000}, {"EUR", 1'100'000}, {"ZERO", 0}}));
        f.calculator->setAmountText(QStringLiteral("250"));
        f.calculator->onChangeSwitch(false);
        f.calculator->onProfitChipSelected(5.0);

        if (step == QLatin1String("refresh EUR at 0")) {
            f.repository.currencies.answerSuccess(market({{"USD", 1'000'000}, {"EUR", 0}}));
            // refreshData fetches the scripted list; QTRY waits until the refreshing guard is
            // released.
            f.calculator->refreshData();
            QTRY_VERIFY(!f.calculator->isRefreshing());
        } else if (step == QLatin1String("target ZERO")) {
            f.calculator->onToCurrencyChanged(QStringLiteral("ZERO"));
        } else if (step == QLatin1String("target GBX")) {
            f.calculator->onToCurrencyChanged(QStringLiteral("GBX"));
        } else if (step == QLatin1String("source GBX")) {
            f.calculator->onFromCurrencyChanged(QStringLiteral("GBX"));
        } else {
            // Storing AED as the display currency makes buy target AED, which this list does not
            // offer.
            f.preferences->setValue(KelvoAppController::savedCurrencyDropDownTypeKey, QStringLiteral("aed"));
            f.preferences->setValue(KelvoAppController::savedCurrencyTypeKey, QStringLiteral("AED"));
            f.calculator->handleTabChanged(0);
        }
        compareShown(*f.calculator, {rate, result, profitRate, profitResult});
        // rate() holds a value exactly when a nonzero rate is shown, so the rows expecting 0 have
        // none.
        QCOMPARE(f.calculator->rate().has_value(), rate != QLatin1String("0"));

        // Back on a priced pair, the figures return.
        f.calculator->handleTabChanged(1);
        f.calculator->onFromCurrencyChanged(QStringLiteral("USD"));
        f.calculator->onToCurrencyChanged(QStringLiteral("KELVO"));
        QCOMPARE(f.calculator->rateText(), QStringLiteral("1,000,000"));
        QCOMPARE(f.calculator->resultText(), QStringLiteral("250,000,000"));
    }

    void aFailedFetchShowsOneNotificationAndKeepsEveryField()
    {
        CalculatorFixture f;
        // A short interval lets the periodic refresh fire within QTRY's default wait.
        f.calculator->setRefreshInterval(500ms);
        start(f);
        f.calculator->setAmountText(QStringLiteral("250"));
        f.calculator->onChangeSwitch(false);
        f.calculator->onProfitChipSelected(5.0);
        const QStringList symbols = f.calculator->currencySymbols();
        // The count before the failure shows that the error came from exactly one more fetch.
        const int calls = f.repository.currencies.callCount();

        // The failure is scripted for the next fetch, which the timer starts.
        f.repository.currencies.answerFailure(QStringLiteral("Empty response from server"));
        QTRY_COMPARE(f.notifier.messages, QStringList{"Empty response from server"});
        QTRY_VERIFY(!f.calculator->isRefreshing());
        QCOMPARE(f.repository.currencies.callCount(), calls + 1);
        QVERIFY(!f.calculator->isLoading());
        QCOMPARE(f.calculator->currencySymbols(), symbols);
        QCOMPARE(f.calculator->fromCurrency(), QStringLiteral("USD"));
        QCOMPARE(f.calculator->toCurrency(), QStringLiteral("EUR"));
        // Every figure from before the failure is kept, none zeroed.
        compareShown(*f.calculator, {"0.90909091", "227.2727", "0.95454546", "238.6364"});

        // The timer keeps going: the next tick succeeds with the new price.
        f.repository.currencies.answerSuccess(market({{"USD", 1'000'000}, {"EUR", 1'250'000}}));
        QTRY_COMPARE(f.calculator->resultText(), QStringLiteral("200.0000"));
        // The success adds no message, so the failure's notification is still the only one.
        QCOMPARE(f.notifier.messages.size(), 1);
    }

    void refreshesNeverOverlap()
    {
        CalculatorFixture f;
        start(f);
        const int calls = f.repository.currencies.callCount();
        // The next request stays pending until completeSuccess.
        f.repository.currencies.hold();
        f.calculator->refreshData();
        // This call arrives while the first is pending and makes no new request.
        f.calculator->refreshData();
        QVERIFY(f.calculator->isRefreshing());
        QCOMPARE(f.repository.currencies.callCount(), calls + 1);
        f.repository.currencies.completeSuccess(workedExample());
        QTRY_VERIFY(!f.calculator->isRefreshing());
        // With the guard released, a refresh fetches again.
        f.calculator->refreshData();
        QCOMPARE(f.repository.currencies.callCount(), calls + 2);
    }

    void aRefreshWithoutAnyOutcomeShowsTheRefreshErrorAndReleasesTheGuard()
    {
        // The controller is assembled here around CancellingRepository instead of the fixture's
        // repository; locals are destroyed in reverse order, so calculator goes before the objects
        // it was given.
        CancellingRepository repository;
        RecordingNotifier notifier;
        QTemporaryDir dir;
        QSettings preferences(dir.filePath(QStringLiteral("prefs.ini")), QSettings::IniFormat);
        FetchCurrenciesUseCase useCase(&repository);
        FetchPrefLangUseCase prefLang(&repository);
        AppDimensStore dimens(nullptr);
        ThemeHolder theme(&dimens);
        KelvoAppController app(&preferences, &prefLang, &notifier);
        AppearanceSync appearance(app, theme);
        CurrencyCalculatorPageController calculator({useCase, app, preferences, notifier});

        // The cancelled future still releases the refreshing guard and shows the general refresh
        // error.
        repository.cancelNext = true;
        calculator.refreshData();
        QTRY_VERIFY(!calculator.isRefreshing());
        QCOMPARE(notifier.messages, QStringList{"Error updating data"});

        repository.cancelNext = false;
        // With cancelling off, a scripted success loads the worked example's seven symbols and
        // adds no message.
        repository.currencies.answerSuccess(workedExample());
        calculator.refreshData();
        QTRY_COMPARE(calculator.currencySymbols().size(), 7);
        QCOMPARE(notifier.messages.size(), 1);
    }

    void anAnswerAfterTheControllerIsGoneTouchesNothing()
    {
        CalculatorFixture f;
        // Both requests below stay pending, so they complete only after the controller is
        // destroyed.
        f.repository.currencies.hold();
        f.calculator->init();
        f.calculator->refreshData();
        // Destroys the controller while its requests are pending; the completions below arrive
        // after it is gone.
        f.calculator.reset();
        f.repository.currencies.completeFailure(QStringLiteral("late"));
        f.repository.currencies.completeSuccess(workedExample());
        // Processes events so that any queued continuation would run, and could notify, before the
        // check.
        QTest::qWait(20);
        QVERIFY(f.notifier.messages.isEmpty());
    }

    void everyBuildFetchesAgainAndRestartsTheRefresh()
    {
        CalculatorFixture f;
        f.calculator->setRefreshInterval(600ms);
        start(f);
        const int calls = f.repository.currencies.callCount();
        // After 400 ms the first tick, due at 600 ms, has not fired yet.
        QTest::qWait(400);
        // init fetches at once and restarts the refresh period.
        f.calculator->init();
        QCOMPARE(f.repository.currencies.callCount(), calls + 1);
        // The period began again at this build: no tick 600 ms after the first one.
        QTest::qWait(400);
        QCOMPARE(f.repository.currencies.callCount(), calls + 1);
        // The tick due 600 ms after the rebuild arrives within the 2-second wait.
        QTRY_COMPARE_WITH_TIMEOUT(f.repository.currencies.callCount(), calls + 2, 2000);
        // onClose stops the periodic refresh, so none is scheduled afterwards.
        f.calculator->onClose();
        QVERIFY(!f.calculator->isRefreshScheduled());
    }

    void tabsAndChipLabels()
    {
        CalculatorFixture f;
        // Tab labels come out in buy, exchange, sell order, matching the 0 to 2 indexes used by
        // handleTabChanged above.
        QCOMPARE(f.calculator->buildReportTabs(), QStringList({"Buy", "Exchange", "Sell"}));
        QStringList labels;
        // percentLabel drops trailing zeros, so 3.0 shows as 3% and 0.5 as 0.5%.
        for (const double percent : f.calculator->profitPercentages())
            labels.append(CurrencyCalculatorPageController::percentLabel(percent));
        QCOMPARE(labels, QStringList({"0.5%", "1.5%", "3%", "5%", "7%"}));
        QCOMPARE(CalculatorCurrencyTabTypes::debugName(Tab::Exchange), QStringLiteral("CalculatorCurrencyTabType.exchange"));
    }
};

// QTEST_MAIN supplies main, which creates the application object and runs the private slots; the
// .moc include compiles the code generated for this file's Q_OBJECT class.
QTEST_MAIN(TestCurrencyCalculatorPageController)
#include "tst_currency_calculator_page_controller.moc"
