#pragma once

#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <chrono>
#include <functional>

class KelvoAppController;
class Navigator;
class Notifier;
class QSettings;
class RouteScope;
struct UseCases;

// What route bindings and page builders may use: the application-wide services start-up owns.
struct RouteContext
{
    const UseCases &useCases;
    KelvoAppController &appController;
    QSettings &preferences;
    Notifier &notifier;
    Navigator &navigator;
    // The maker's contact details for the contact page; an empty one is shown disabled.
    QString contactEmail;
    QString websiteName;
    QString websiteUrl;
    // How long the splash shows.
    std::chrono::milliseconds splashDelay{3000};
};

// One named route: its page, the binding that registers its controllers, and the page's
// required properties, looked up in the route's scope when the page is built.
struct Route
{
    QString name;
    QUrl page;
    std::function<void(RouteScope &, RouteContext &)> binding;
    std::function<QVariantMap(RouteScope &, RouteContext &)> properties;
};
