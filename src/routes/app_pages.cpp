/*
 * Builds the route table. Each Route pairs a path with a QML page under the pages resource folder,
 * a binding from PageBindings (left empty for the three legal pages) and a lambda that makes the
 * page's initial properties. Those lambdas take controllers from the route's RouteScope with
 * find<T>() and shared objects from RouteContext. The home route is the only one that gathers
 * several controllers, one for each of its tabs.
 */
#include "app_pages.h"

#include "presentation/binding/page_bindings.h"
#include "presentation/controllers/currency_board_page_controller.h"
#include "presentation/controllers/currency_calculator_page_controller.h"
#include "presentation/controllers/currency_chart_bottom_sheet_controller.h"
#include "presentation/controllers/bin_checker_page_controller.h"
#include "presentation/controllers/home_page_controller.h"
#include "presentation/controllers/iban_checker_page_controller.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/controllers/splash_page_controller.h"
#include "presentation/controllers/swift_checker_page_controller.h"
#include "presentation/controllers/tools_page_controller.h"
#include "presentation/controllers/vat_checker_page_controller.h"
#include "presentation/navigation/navigator.h"
#include "presentation/navigation/route_scope.h"

namespace {

// Joins the fixed resource prefix with a relative path: "home/HomePage.qml" becomes
// "qrc:/qt/qml/Kelvo/pages/home/HomePage.qml".
QUrl page(const char *path)
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Kelvo/pages/") + QLatin1String(path));
}

// The pages with a back button and no controller: the legal pages.
QVariantMap framePage(RouteContext &context)
{
    // Passes the addresses of the context's appController and navigator, so the page holds
    // pointers into the context rather than copies.
    return {{QStringLiteral("appController"), QVariant::fromValue(&context.appController)},
            {QStringLiteral("navigator"), QVariant::fromValue(&context.navigator)}};
}

// A checker page: the frame's properties and the controller its route made.
template <typename Controller>
QVariantMap checkerPage(RouteScope &scope, RouteContext &context)
{
    QVariantMap properties = framePage(context);
    // Adds the controller of type Controller that the route's scope holds. The page receives
    // whatever find returns for that type.
    properties.insert(QStringLiteral("controller"), QVariant::fromValue(scope.find<Controller>()));
    return properties;
}

} // namespace

QList<Route> AppPages::pages()
{
    // The order is the table order; "/" is the splash page.
    return {
        {QStringLiteral("/"), page("splash/SplashPage.qml"), PageBindings::splashPage,
         [](RouteScope &scope, RouteContext &) {
             // The splash page gets only its controller, with no navigator or appController.
             return QVariantMap{{QStringLiteral("controller"), QVariant::fromValue(scope.find<SplashPageController>())}};
         }},
        {QStringLiteral("/home_page"), page("home/HomePage.qml"), PageBindings::homePage,
         [](RouteScope &scope, RouteContext &context) {
             // Repeats the two frame keys and adds the five controllers the home page shows as
             // tabs and as the chart sheet, all taken from the same scope.
             return QVariantMap{
                 {QStringLiteral("appController"), QVariant::fromValue(&context.appController)},
                 {QStringLiteral("navigator"), QVariant::fromValue(&context.navigator)},
                 {QStringLiteral("home"), QVariant::fromValue(scope.find<HomePageController>())},
                 {QStringLiteral("board"), QVariant::fromValue(scope.find<CurrencyBoardPageController>())},
                 {QStringLiteral("calculator"), QVariant::fromValue(scope.find<CurrencyCalculatorPageController>())},
                 {QStringLiteral("tools"), QVariant::fromValue(scope.find<ToolsPageController>())},
                 {QStringLiteral("chart"), QVariant::fromValue(scope.find<CurrencyChartBottomSheetController>())},
             };
         }},
        {QStringLiteral("/iban_checker_page"), page("tools/IbanCheckerPage.qml"), PageBindings::ibanCheckerPage,
         checkerPage<IbanCheckerPageController>},
        {QStringLiteral("/bin_checker_page"), page("tools/BinCheckerPage.qml"), PageBindings::binCheckerPage,
         checkerPage<BinCheckerPageController>},
        {QStringLiteral("/swift_checker_page"), page("tools/SwiftCheckerPage.qml"), PageBindings::swiftCheckerPage,
         checkerPage<SwiftCheckerPageController>},
        {QStringLiteral("/vat_checker_page"), page("tools/VatCheckerPage.qml"), PageBindings::vatCheckerPage,
         checkerPage<VatCheckerPageController>},
        {QStringLiteral("/about_us_page"), page("legal/AboutUsPage.qml"), {},
         [](RouteScope &, RouteContext &context) { return framePage(context); }},
        {QStringLiteral("/contact_us_page"), page("legal/ContactUsPage.qml"), {},
         [](RouteScope &, RouteContext &context) {
             // The contact page is the only legal page with more than the frame: it adds three
             // strings from the context.
             QVariantMap properties = framePage(context);
             properties.insert(QStringLiteral("contactEmail"), context.contactEmail);
             properties.insert(QStringLiteral("websiteName"), context.websiteName);
             properties.insert(QStringLiteral("websiteUrl"), context.websiteUrl);
             return properties;
         }},
        {QStringLiteral("/terms_and_conditions_page"), page("legal/TermsAndConditionsPage.qml"), {},
         [](RouteScope &, RouteContext &context) { return framePage(context); }},
    };
}
