/*
 * Registers, for each route, lazy factories that build that route's page controllers from the
 * shared RouteContext. A factory only runs when its controller is first looked up in the
 * RouteScope, so nothing here is constructed while the route is being bound. The factories capture
 * the context, and in homePage also the scope, by reference, so both must outlive every lookup
 * made in that scope. Each controller is built from a brace list of references that its
 * Dependencies struct holds.
 */
#include "page_bindings.h"

#include "domain/usecase/use_cases.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/currency_calculator_page_controller.h"
#include "presentation/controllers/currency_chart_bottom_sheet_controller.h"
#include "presentation/controllers/bin_checker_page_controller.h"
#include "presentation/controllers/home_page_controller.h"
#include "presentation/controllers/iban_checker_page_controller.h"
#include "presentation/controllers/splash_page_controller.h"
#include "presentation/controllers/swift_checker_page_controller.h"
#include "presentation/controllers/tools_page_controller.h"
#include "presentation/controllers/vat_checker_page_controller.h"
#include "presentation/navigation/route_scope.h"

namespace PageBindings {

void splashPage(RouteScope &scope, RouteContext &context)
{
    // onInit is called inside the factory, so the splash controller's start-up work runs at its
    // first lookup, before any caller receives it.
    scope.lazyPut<SplashPageController>([&context] {
        auto *controller = new SplashPageController(context.navigator, context.splashDelay);
        controller->onInit();
        return controller;
    });
}

void homePage(RouteScope &scope, RouteContext &context)
{
    // The home and tools controllers take no dependencies.
    scope.lazyPut<HomePageController>([] { return new HomePageController; });
    // Hands the board the HomePageController from this same scope. That controller is registered
    // just above within this call, so it is already known to the scope by the time any lookup can
    // run this factory.
    scope.lazyPut<CurrencyBoardPageController>([&scope, &context] {
        auto *board = new CurrencyBoardPageController(
            {context.useCases.fetchCurrenciesBoard, context.useCases.fetchGroupIdCurrencies,
             context.useCases.fetchLetter, context.appController, context.preferences, context.notifier,
             context.useCases.loadStoredRates, context.useCases.fetchRateHistory,
             context.useCases.forgetStoredRates});
        board->setHomePageController(scope.find<HomePageController>());
        return board;
    });
    scope.lazyPut<CurrencyCalculatorPageController>([&context] {
        return new CurrencyCalculatorPageController({context.useCases.fetchCurrencies, context.appController,
                                                     context.preferences, context.notifier,
                                                     context.useCases.loadStoredRates});
    });
    // The chart sheet gets both the live time-series fetch and the stored-series loader, beside
    // the rate-history use case that the board also receives.
    scope.lazyPut<CurrencyChartBottomSheetController>([&context] {
        return new CurrencyChartBottomSheetController({context.useCases.fetchTimeSeries, context.notifier,
                                                       context.useCases.loadStoredTimeSeries,
                                                       context.useCases.fetchRateHistory});
    });
    scope.lazyPut<ToolsPageController>([] { return new ToolsPageController; });
}

// Each banking checker needs only its own fetch use case plus the notifier, where the checker base
// class shows failures.
void ibanCheckerPage(RouteScope &scope, RouteContext &context)
{
    scope.lazyPut<IbanCheckerPageController>([&context] {
        return new IbanCheckerPageController({context.useCases.fetchIban, context.notifier});
    });
}

void binCheckerPage(RouteScope &scope, RouteContext &context)
{
    scope.lazyPut<BinCheckerPageController>([&context] {
        return new BinCheckerPageController({context.useCases.fetchBin, context.notifier});
    });
}

void swiftCheckerPage(RouteScope &scope, RouteContext &context)
{
    scope.lazyPut<SwiftCheckerPageController>([&context] {
        return new SwiftCheckerPageController({context.useCases.fetchSwift, context.notifier});
    });
}

void vatCheckerPage(RouteScope &scope, RouteContext &context)
{
    scope.lazyPut<VatCheckerPageController>([&context] {
        return new VatCheckerPageController({context.useCases.fetchVat, context.notifier});
    });
}

} // namespace PageBindings
