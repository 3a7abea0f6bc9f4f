/*
 * Builds the program's service graph once, in one constructor. A network manager, HTTP client, API
 * client, remote data source and remote repository are stacked in that order, and a disk-backed
 * rates store is wrapped around the remote repository. Every use case is handed a pointer to that
 * same wrapper. Each object lives in a unique_ptr member, and later objects hold raw pointers to
 * earlier ones, so the registry must outlive everything it hands out. Only configureDependencies
 * can create it.
 */
#include "app/composition/service_registry.h"

#include "core/config/private_file.h"
#include "core/network/api_service.h"
#include "core/network/http_client.h"
#include "core/network/network_module.h"
#include "data/data_source/finance_api_remote_data_source_impl.h"
#include "data/local/rates_store.h"
#include "data/repository/finance_api_repository_impl.h"
#include "data/repository/storing_finance_api_repository.h"
#include "domain/usecase/fetch_bin_use_case.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_currencies_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_iban_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "domain/usecase/fetch_rate_history_use_case.h"
#include "domain/usecase/fetch_swift_use_case.h"
#include "domain/usecase/fetch_time_series_use_case.h"
#include "domain/usecase/fetch_vat_use_case.h"
#include "domain/usecase/forget_stored_rates_use_case.h"
#include "domain/usecase/load_stored_rates_use_case.h"
#include "domain/usecase/load_stored_time_series_use_case.h"
#include "utils/log_categories.h"

#include <QNetworkAccessManager>
#include <QSettings>

ServiceRegistry::ServiceRegistry(const AppSettings &settings, const Options &options, QObject *parent)
    : QObject(parent)
{
    // A default-constructed QSettings picks its location from the application's organization and
    // application names. A given path is opened as an INI file instead.
    _preferences = options.preferencesPath.isEmpty()
        ? std::make_unique<QSettings>()
        : std::make_unique<QSettings>(options.preferencesPath, QSettings::IniFormat);
    // The user's choices are theirs alone; QSettings keeps the file's mode when it rewrites it.
    if (QString reason; !PrivateFile::restrictToOwner(_preferences->fileName(), &reason))
        qCWarning(lcStartup).noquote() << reason;

    // Copied once; the HTTP client and the API service both receive this same configuration.
    const ApiConfig config = settings.apiConfig();
    // Passed no QObject parent, so the unique_ptr is its only owner and Qt's parent-child deletion
    // does not also delete it.
    _network.reset(NetworkModule::createNetworkAccessManager(nullptr));
    // The client keeps the raw manager pointer, which is valid only while _network exists.
    _httpClient.reset(NetworkModule::createHttpClient(_network.get(), config, nullptr));
    _apiService = std::make_unique<ApiService>(_httpClient.get(), config);
    _remoteDataSource = std::make_unique<FinanceApiRemoteDataSourceImpl>(_apiService.get());
    _remoteRepository = std::make_unique<FinanceApiRepositoryImpl>(_remoteDataSource.get());
    // The path is chosen in this order: the options, then the settings, then RatesStore's default.
    // For example, with empty options and settings.ratesStorePath "/tmp/r.db", the store opens
    // "/tmp/r.db".
    QString storePath = options.ratesStorePath;
    if (storePath.isEmpty())
        storePath = settings.ratesStorePath.isEmpty() ? RatesStore::defaultFilePath() : settings.ratesStorePath;
    _ratesStore = std::make_unique<RatesStore>(
        RatesStore::Options{.filePath = storePath, .retentionDays = settings.rateHistoryDays});
    // Wraps the remote repository with the store, so fetches pass through it and stored rates are
    // served from it.
    _repository = std::make_unique<StoringFinanceApiRepository>(_remoteRepository.get(), _ratesStore.get());

    // The same wrapper is seen here through one interface and below as StoredRatesRepository, so
    // both groups of use cases share one object.
    FinanceApiRepository *repository = _repository.get();
    _fetchTimeSeries = std::make_unique<FetchTimeSeriesUseCase>(repository);
    _fetchVat = std::make_unique<FetchVatUseCase>(repository);
    _fetchPrefLang = std::make_unique<FetchPrefLangUseCase>(repository);
    _fetchGroupIdCurrencies = std::make_unique<FetchGroupIdCurrenciesUseCase>(repository);
    _fetchCurrenciesBoard = std::make_unique<FetchCurrenciesBoardUseCase>(repository);
    _fetchLetter = std::make_unique<FetchLetterUseCase>(repository);
    _fetchCurrencies = std::make_unique<FetchCurrenciesUseCase>(repository);
    _fetchBin = std::make_unique<FetchBinUseCase>(repository);
    _fetchSwift = std::make_unique<FetchSwiftUseCase>(repository);
    _fetchIban = std::make_unique<FetchIbanUseCase>(repository);
    StoredRatesRepository *stored = _repository.get();
    _loadStoredRates = std::make_unique<LoadStoredRatesUseCase>(stored);
    _loadStoredTimeSeries = std::make_unique<LoadStoredTimeSeriesUseCase>(stored);
    _fetchRateHistory = std::make_unique<FetchRateHistoryUseCase>(stored);
    _forgetStoredRates = std::make_unique<ForgetStoredRatesUseCase>(stored);
    // Built last because UseCases binds references to the fetch use cases and takes pointers to
    // the stored-rate ones, and all of them must already exist.
    _useCases.reset(new UseCases{*_fetchTimeSeries, *_fetchVat, *_fetchPrefLang, *_fetchGroupIdCurrencies,
                                 *_fetchCurrenciesBoard, *_fetchLetter, *_fetchCurrencies, *_fetchBin,
                                 *_fetchSwift, *_fetchIban, _loadStoredRates.get(), _loadStoredTimeSeries.get(),
                                 _fetchRateHistory.get(), _forgetStoredRates.get()});
}

// Defined here, not in the header, so the unique_ptr deleters see the complete types of the
// classes the header only forward-declares.
ServiceRegistry::~ServiceRegistry() = default;

// Hands out the concrete data source through its interface type.
FinanceApiRemoteDataSource *ServiceRegistry::remoteDataSource() const
{
    return _remoteDataSource.get();
}

// Returns the storing wrapper rather than the remote repository, so callers also go through the
// disk store.
FinanceApiRepository *ServiceRegistry::repository() const
{
    return _repository.get();
}

std::unique_ptr<ServiceRegistry> configureDependencies(const AppSettings &settings, QObject *parent,
                                                       const ServiceRegistry::Options &options)
{
    // Uses new rather than make_unique because the constructor is private, and only this friend
    // may call it.
    return std::unique_ptr<ServiceRegistry>(new ServiceRegistry(settings, options, parent));
}
