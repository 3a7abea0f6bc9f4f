#pragma once

#include "data/model/currencies_board_response.h"
#include "data/model/currency_group_map.h"
#include "data/model/letter_response.h"
#include "data/model/time_series_response.h"

#include <QDateTime>
#include <QList>

#include <optional>

// A record as it was decoded, with the moment it arrived from the Finance API.
template<typename T>
struct Received
{
    T value;
    QDateTime receivedAt;
};

// The last answers kept on disk: what the pages show before the first answer of a run arrives.
// Each part is absent when it was never received (or the store could not be read).
struct StoredRates
{
    std::optional<Received<QList<CurrenciesBoardResponse>>> board;
    // The board's grouped reference rates and the calculator's currency map come from two
    // endpoints of the same shape and are kept apart.
    std::optional<Received<CurrencyGroupMap>> boardRateGroups;
    std::optional<Received<CurrencyGroupMap>> calculatorCurrencies;
    std::optional<Received<LetterResponse>> letter;
};

using StoredTimeSeries = std::optional<Received<TimeSeriesResponse>>;
