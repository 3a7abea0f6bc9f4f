#include "data_chain.h"

#include "core/network/api_service.h"
#include "core/network/network_module.h"
#include "data/data_source/finance_api_remote_data_source_impl.h"

#include <QTest>

DataChain::DataChain(const QUrl &baseUrl, const QString &token, const Options &options, QObject *parent)
    : QObject(parent),
      _network(NetworkModule::createNetworkAccessManager(this)),
      _client(NetworkModule::createHttpClient(_network, ApiConfig{baseUrl, token}, this, options.timeouts)),
      _api(new ApiService(_client, ApiConfig{baseUrl, token}, this)),
      _remote(std::make_unique<FinanceApiRemoteDataSourceImpl>(_api)),
      _repository(std::make_unique<FinanceApiRepositoryImpl>(_remote.get(), nullptr, options.clock)),
      _board(_repository.get()),
      _grouped(_repository.get()),
      _letter(_repository.get())
{
    const auto pause = options.retryPause;
    _api->setRetryPause([pause](int) { return pause; });
}

// The repository goes first: its pending continuations must not outlive it, and it holds the
// remote data source, which holds the API client.
DataChain::~DataChain()
{
    _repository.reset();
    _remote.reset();
}
