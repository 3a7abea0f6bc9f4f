#pragma once

#include "bin_table.h"
#include "country_table.h"
#include "currency_catalog.h"
#include "fault_plan.h"
#include "guarded_http_server.h"
#include "iban_bank_directory.h"
#include "iban_registry.h"
#include "letter_box.h"
#include "market.h"
#include "server_options.h"
#include "swift_directory.h"
#include "vat_table.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>

// The Finance API over HTTP: routing, the bearer check, the control path and
// fault injection around the look-ups and the simulated market.
class FinanceServer
{
public:
    // Loads every data file; throws std::runtime_error naming the file at fault.
    explicit FinanceServer(ServerOptions options);
    ~FinanceServer();

    FinanceServer(const FinanceServer &) = delete;
    FinanceServer &operator=(const FinanceServer &) = delete;

    // Binds the listening socket; the bound port, or -1.
    int bind();
    // Serves until stop(); false if the server could not run.
    bool run();
    void stop();

    [[nodiscard]] std::string baseUrl() const;

private:
    using Json = nlohmann::ordered_json;

    struct Answer
    {
        int status = 200;
        Json body;
    };

    void handle(const httplib::Request &request, httplib::Response &response);
    void handleImage(const httplib::Request &request, httplib::Response &response);
    void handleControl(const httplib::Request &request, httplib::Response &response);
    void serveApi(const httplib::Request &request, httplib::Response &response);
    Answer answerFor(const httplib::Request &request);

    Answer boardAnswer(const httplib::Request &request);
    Answer groupedAnswer(const httplib::Request &request);
    Answer letterAnswer(const httplib::Request &request);
    Answer prefLangAnswer();
    Answer timeSeriesAnswer(const httplib::Request &request);
    Answer ibanAnswer(const httplib::Request &request);
    Answer binAnswer(const httplib::Request &request);
    Answer swiftAnswer(const httplib::Request &request);
    Answer vatAnswer(const httplib::Request &request);

    void sendJson(httplib::Response &response, int status, const Json &body);
    void sendError(httplib::Response &response, const httplib::Request &request, int status, const std::string &message);
    // False (and the 401 already written) unless the request carries the bearer token.
    bool authorized(const httplib::Request &request, httplib::Response &response);
    [[nodiscard]] std::string imageBase(const httplib::Request &request) const;
    [[nodiscard]] std::int64_t now() const;
    void count(const std::string &path);

    ServerOptions _options;
    CountryTable _countries;
    CurrencyCatalog _catalog;
    std::unique_ptr<Market> _market;
    IbanRegistry _ibanRegistry;
    IbanBankDirectory _ibanBanks;
    BinTable _bins;
    SwiftDirectory _swift;
    VatTable _vat;
    LetterBox _letters;
    FaultPlan _faults;
    std::unordered_map<std::string, std::string> _currencyPictures;
    std::unordered_map<int, std::string> _letterPictures;

    GuardedHttpServer _http;
    int _port = -1;
    static constexpr std::int64_t realClock = INT64_MIN;
    std::atomic<std::int64_t> _fixedNow{realClock};

    // The board and the grouped rates change once a minute; their rendered text is
    // kept for the current minute (per picture base address).
    std::shared_ptr<const std::string> renderedMarket(const httplib::Request &request, bool board);
    std::mutex _renderMutex;
    std::int64_t _renderMinute = 0;
    std::unordered_map<std::string, std::shared_ptr<const std::string>> _rendered;

    std::mutex _statsMutex;
    std::map<std::string, std::int64_t> _requestCounts;
};
