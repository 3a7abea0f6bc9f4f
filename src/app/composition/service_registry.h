#pragma once

#include "core/config/app_settings.h"
#include "domain/usecase/use_cases.h"

#include <QObject>
#include <QString>

#include <memory>

class ApiService;
class FinanceApiRemoteDataSource;
class FinanceApiRemoteDataSourceImpl;
class FinanceApiRepository;
class FinanceApiRepositoryImpl;
class HttpClient;
class QNetworkAccessManager;
class QSettings;
class RatesStore;
class StoringFinanceApiRepository;

// The composition root: every long-lived service of the program, built once and owned here.
// One preferences store, one network manager, one HTTP client, one API client, one data
// source, one repository (so one cache) behind the one that keeps rates on disk, one store of
// those rates, one instance of each use case. It knows no screen:
// controllers are made by the route bindings from the use cases handed out here.
class ServiceRegistry : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        // The preferences file; empty for the user's own settings of this application.
        QString preferencesPath;
        // The file of last known rates; empty for the settings' choice, else the platform's
        // application-data folder.
        QString ratesStorePath{};
    };

    ~ServiceRegistry() override;

    [[nodiscard]] QSettings *preferences() const { return _preferences.get(); }
    [[nodiscard]] QNetworkAccessManager *networkAccessManager() const { return _network.get(); }
    [[nodiscard]] HttpClient *httpClient() const { return _httpClient.get(); }
    [[nodiscard]] ApiService *apiService() const { return _apiService.get(); }
    [[nodiscard]] FinanceApiRemoteDataSource *remoteDataSource() const;
    [[nodiscard]] FinanceApiRepository *repository() const;
    // The last known rates on disk; its problemFound is for the screen to tell once.
    [[nodiscard]] RatesStore *ratesStore() const { return _ratesStore.get(); }


    // One instance of each use case, for the bindings and the application controller.
    [[nodiscard]] const UseCases &useCases() const { return *_useCases; }

private:
    friend std::unique_ptr<ServiceRegistry> configureDependencies(const AppSettings &, QObject *,
                                                                  const ServiceRegistry::Options &);
    ServiceRegistry(const AppSettings &settings, const Options &options, QObject *parent);

    // Declared in the order they are built, so they are destroyed the other way round: nothing
    // is destroyed while something built after it (and holding it) still exists.
    std::unique_ptr<QSettings> _preferences;
    std::unique_ptr<QNetworkAccessManager> _network;
    std::unique_ptr<HttpClient> _httpClient;
    std::unique_ptr<ApiService> _apiService;
    std::unique_ptr<FinanceApiRemoteDataSourceImpl> _remoteDataSource;
    std::unique_ptr<FinanceApiRepositoryImpl> _remoteRepository;
    std::unique_ptr<RatesStore> _ratesStore;
    std::unique_ptr<StoringFinanceApiRepository> _repository;
    std::unique_ptr<FetchTimeSeriesUseCase> _fetchTimeSeries;
    std::unique_ptr<FetchVatUseCase> _fetchVat;
    std::unique_ptr<FetchPrefLangUseCase> _fetchPrefLang;
    std::unique_ptr<FetchGroupIdCurrenciesUseCase> _fetchGroupIdCurrencies;
    std::unique_ptr<FetchCurrenciesBoardUseCase> _fetchCurrenciesBoard;
    std::unique_ptr<FetchLetterUseCase> _fetchLetter;
    std::unique_ptr<FetchCurrenciesUseCase> _fetchCurrencies;
    std::unique_ptr<FetchBinUseCase> _fetchBin;
    std::unique_ptr<FetchSwiftUseCase> _fetchSwift;
    std::unique_ptr<FetchIbanUseCase> _fetchIban;
    std::unique_ptr<LoadStoredRatesUseCase> _loadStoredRates;
    std::unique_ptr<LoadStoredTimeSeriesUseCase> _loadStoredTimeSeries;
    std::unique_ptr<FetchRateHistoryUseCase> _fetchRateHistory;
    std::unique_ptr<ForgetStoredRatesUseCase> _forgetStoredRates;
    std::unique_ptr<UseCases> _useCases;
};

// Builds the registry once at start-up. The API client takes the Finance API's address and
// token from `settings`; `parent` only ties the registry's QObject lifetime to its owner.
[[nodiscard]] std::unique_ptr<ServiceRegistry> configureDependencies(const AppSettings &settings,
                                                                     QObject *parent = nullptr,
                                                                     const ServiceRegistry::Options &options = {});
