// The calculator's typing latency: the time from a key event in the amount field to the
// received amount's text showing the new figure, through the real page and controller, with the
// local Finance API's full currency map. Every shown result must be updated before the next
// frame, so the budget is one frame at 60 Hz (16 ms).

#include "app/composition/service_registry.h"
#include "app/startup/appearance_sync.h"
#include "domain/usecase/use_cases.h"
#include "presentation/controllers/currency_calculator_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/shell/ui_services.h"
#include "presentation/theme/app_fonts.h"
#include "support/local_finance_api.h"
#include "utils/notifier.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <functional>
#include <memory>

namespace {

class ConsoleNotifier : public Notifier
{
public:
    void showSnackBar(const QString &message) override { std::fprintf(stderr, "notification: %s\n", qPrintable(message)); }
};

QQuickItem *findItem(QQuickItem *root, const QString &name)
{
    if (!root)
        return nullptr;
    if (root->objectName() == name)
        return root;
    for (QQuickItem *child : root->childItems()) {
        if (QQuickItem *found = findItem(child, name))
            return found;
    }
    return nullptr;
}

bool waitFor(const std::function<bool()> &condition, int milliseconds)
{
    QDeadlineTimer deadline(milliseconds);
    while (!condition()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// The calculator page, open in a window, on the local Finance API.
struct CalculatorPage
{
    LocalFinanceApi local;
    ServiceRegistry *registry = nullptr;
    ConsoleNotifier notifier;
    UiServices ui;
    std::unique_ptr<KelvoAppController> app;
    std::unique_ptr<AppearanceSync> appearance;
    std::unique_ptr<CurrencyCalculatorPageController> controller;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;
    QQuickItem *amount = nullptr;
    QQuickItem *result = nullptr;
    QString error;

    bool open()
    {
        if (!local.start(QStringLiteral("bench-token"), {QStringLiteral("--seed"), QStringLiteral("3")})) {
            error = local.errorString();
            return false;
        }
        registry = local.registry();
        app = std::make_unique<KelvoAppController>(registry->preferences(), &registry->useCases().fetchPrefLang,
                                                   &notifier);
        appearance = std::make_unique<AppearanceSync>(*app, ui.theme());
        appearance->setEngine(&engine);
        controller = std::make_unique<CurrencyCalculatorPageController>(CurrencyCalculatorPageController::Dependencies{
            registry->useCases().fetchCurrencies, *app, *registry->preferences(), notifier});

        registerApplicationFonts();
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&engine, QUrl(QStringLiteral(
                                              "qrc:/qt/qml/Kelvo/pages/currency_calculator/CurrencyCalculatorPage.qml")));
        page.reset(qobject_cast<QQuickItem *>(component.createWithInitialProperties(
            {{QStringLiteral("controller"), QVariant::fromValue(controller.get())}})));
        if (!page) {
            error = component.errorString();
            return false;
        }
        window.resize(1024, 700);
        page->setParentItem(window.contentItem());
        page->setSize(window.size());
        window.show();

        if (!waitFor([this] { return controller->isRefreshScheduled(); }, 20'000)) {
            error = QStringLiteral("the currencies did not arrive");
            return false;
        }
        amount = findItem(page.get(), QStringLiteral("amountField"))->property("field").value<QQuickItem *>();
        result = findItem(page.get(), QStringLiteral("resultText"));
        amount->forceActiveFocus();
        return amount->hasActiveFocus() && result;
    }

    void key(QEvent::Type type, Qt::Key code, const QString &text)
    {
        QKeyEvent event(type, code, Qt::NoModifier, text);
        QCoreApplication::sendEvent(&window, &event);
    }

    ~CalculatorPage()
    {
        page.reset();
        controller.reset();
    }
};

CalculatorPage *calculator = nullptr;

// One key per iteration, alternately a digit and a backspace, so every key changes the amount
// and with it the result; the timer runs from the key's press to reading the result's text.
void BM_KeyToResultText(benchmark::State &state)
{
    int sequence = 0;
    double slowest = 0;
    for (auto _ : state) {
        const bool digit = sequence++ % 2 == 0;
        const Qt::Key code = digit ? Qt::Key_7 : Qt::Key_Backspace;
        const QString text = digit ? QStringLiteral("7") : QString();
        const QString before = calculator->result->property("text").toString();

        const auto start = std::chrono::steady_clock::now();
        calculator->key(QEvent::KeyPress, code, text);
        const QString after = calculator->result->property("text").toString();
        const auto end = std::chrono::steady_clock::now();

        calculator->key(QEvent::KeyRelease, code, text);
        if (after == before) {
            state.SkipWithError("the result text did not change with the key");
            break;
        }
        const double seconds = std::chrono::duration<double>(end - start).count();
        slowest = std::max(slowest, seconds);
        state.SetIterationTime(seconds);
        benchmark::DoNotOptimize(after);
    }
    state.counters["symbols"] = double(calculator->controller->currencySymbols().size());
    // The budget holds for every key, not only on average.
    state.counters["slowest_ms"] = slowest * 1000;
}
BENCHMARK(BM_KeyToResultText)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(2000);

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);

    CalculatorPage page;
    if (!page.open()) {
        std::fprintf(stderr, "cannot open the calculator: %s\n", qPrintable(page.error));
        return 1;
    }
    // A starting amount with the profit panel on, so every shown result follows each key.
    page.key(QEvent::KeyPress, Qt::Key_1, QStringLiteral("1"));
    page.key(QEvent::KeyRelease, Qt::Key_1, QStringLiteral("1"));
    page.controller->onChangeSwitch(false);
    page.controller->onProfitChipSelected(5.0);
    calculator = &page;

    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    calculator = nullptr;
    return 0;
}
