#pragma once

#include "core/network/http_client.h"
#include "data/repository/finance_api_repository_impl.h"
#include "domain/usecase/fetch_currencies_board_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_letter_use_case.h"
#include "support/await.h"

#include <QElapsedTimer>
#include <QFuture>
#include <QObject>
#include <QUrl>

#include <chrono>
#include <memory>
#include <optional>

class ApiService;
class FinanceApiRemoteDataSourceImpl;
class QNetworkAccessManager;

// The program's data chain, from the use cases down to the HTTP client, built the way the
// service registry builds it but with the time-outs and retry pause a test chooses.
class DataChain : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        HttpClient::Timeouts timeouts{std::chrono::seconds(10), std::chrono::seconds(30)};
        std::chrono::milliseconds retryPause{20};
        FinanceApiRepositoryImpl::Clock clock = &std::chrono::steady_clock::now;
    };

    DataChain(const QUrl &baseUrl, const QString &token, const Options &options, QObject *parent = nullptr);
    ~DataChain() override;

    [[nodiscard]] ApiService &api() { return *_api; }
    [[nodiscard]] FinanceApiRepositoryImpl &repository() { return *_repository; }
    [[nodiscard]] FetchCurrenciesBoardUseCase &board() { return _board; }
    [[nodiscard]] FetchGroupIdCurrenciesUseCase &groupedRates() { return _grouped; }
    [[nodiscard]] FetchLetterUseCase &letter() { return _letter; }

    // Runs the event loop until `future` has its result, for at most `timeout`; nothing when it
    // did not finish in time.
    template<typename T>
    static std::optional<T> await(QFuture<T> future, std::chrono::milliseconds timeout)
    {
        return TestSupport::tryAwait(std::move(future), timeout);
    }

private:
    QNetworkAccessManager *_network = nullptr;
    HttpClient *_client = nullptr;
    ApiService *_api = nullptr;
    std::unique_ptr<FinanceApiRemoteDataSourceImpl> _remote;
    std::unique_ptr<FinanceApiRepositoryImpl> _repository;
    FetchCurrenciesBoardUseCase _board;
    FetchGroupIdCurrenciesUseCase _grouped;
    FetchLetterUseCase _letter;
};
