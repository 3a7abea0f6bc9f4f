#pragma once

#include "app/composition/service_registry.h"
#include "core/config/app_settings.h"
#include "support/finance_api_process.h"

#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// The program's services wired to the local Finance API, which runs on a free loopback port for
// as long as this object lives; their preferences go to a file of their own.
class LocalFinanceApi
{
public:
    // Starts the server with `token` and its `options` (--seed, --now, --fault...) and builds the
    // services against it; false, with errorString(), when the server did not start.
    [[nodiscard]] bool start(const QString &token, const QStringList &options = {})
    {
        if (!_server.start(token, options))
            return false;
        AppSettings settings;
        settings.apiBaseUrl = _server.baseUrl();
        settings.apiToken = _server.token();
        _registry = configureDependencies(settings, nullptr, {_dir.filePath(QStringLiteral("prefs.ini"))});
        return true;
    }

    // The services; null until start() has succeeded.
    [[nodiscard]] ServiceRegistry *registry() const { return _registry.get(); }
    [[nodiscard]] FinanceApiProcess &server() { return _server; }
    [[nodiscard]] QString errorString() const { return _server.errorString(); }

private:
    FinanceApiProcess _server;
    QTemporaryDir _dir;
    std::unique_ptr<ServiceRegistry> _registry;
};
