#pragma once

#include "presentation/navigation/route.h"

class RouteScope;

// The bindings of the routes: each registers, lazily, the controllers its route's page looks up.
// A controller is made at its first lookup and destroyed when the route leaves the stack.
namespace PageBindings {

// SplashPageController.
void splashPage(RouteScope &scope, RouteContext &context);
// HomePageController, CurrencyBoardPageController, and the controllers of the other tabs.
void homePage(RouteScope &scope, RouteContext &context);
// IbanCheckerPageController, fresh for every visit.
void ibanCheckerPage(RouteScope &scope, RouteContext &context);
// BinCheckerPageController, fresh for every visit.
void binCheckerPage(RouteScope &scope, RouteContext &context);
// SwiftCheckerPageController, fresh for every visit.
void swiftCheckerPage(RouteScope &scope, RouteContext &context);
// VatCheckerPageController, fresh for every visit.
void vatCheckerPage(RouteScope &scope, RouteContext &context);

} // namespace PageBindings
