/*
 * Prices every catalogued currency in Kelvo from seeded random walks and renders the prices as a
 * board, as grouped rates and as candle time series in JSON. The constructor builds one walk per
 * currency and one per cash and remittance quote, in catalog order, so _walks[i] belongs to
 * currencies()[i] and its quote walks line up by index with that currency's quote lists. A price
 * is its parent's price, or the catalog's Kelvo per dollar at the root, times perParent and times
 * exp of the walk at that minute. Prices therefore depend only on the seed and the minute.
 */
#include "market.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "text_util.h"
#include "time_util.h"

namespace {

// The path of a random walk's block anchors should look like the walk itself: over
// one block (about 23 days) a walk moves by sqrt(23) daily steps.
constexpr double anchorSpreadPerDailyVolatility = 3.4;
// Cash and remittance quotes drift a little around their currency.
constexpr double quoteDailyVolatility = 0.001;

// Kelvo figures are whole numbers except for units worth less than 100 Kelvo.
Market::Json kelvoNumber(double value)
{
    // Values of 100 or more become whole integers; smaller ones are rounded to two decimals and
    // written as integers when whole, e.g. 1234.6 gives 1235, 2.50001 gives 2.5 and 3.004 gives 3.
    if (std::fabs(value) >= 100.0)
        return static_cast<std::int64_t>(std::llround(value));
    const double rounded = std::round(value * 100.0) / 100.0;
    if (rounded == std::floor(rounded))
        return static_cast<std::int64_t>(rounded);
    return rounded;
}

std::string decimalText(double value)
{
    // The decimals are 5 minus the order of magnitude, clamped to 2..12, e.g. 1234.5 (magnitude 3)
    // prints with 2 decimals and 0.00123 (magnitude -3) with 8; zero or a negative value counts as
    // magnitude 0 and gets 5.
    const double magnitude = value > 0 ? std::floor(std::log10(value)) : 0.0;
    const int decimals = std::clamp(5 - static_cast<int>(magnitude), 2, 12);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, value);
    return buffer;
}

// Any group other than crypto or metal is reported as a physical currency.
const char *seriesType(const std::string &group)
{
    if (group == "crypto")
        return "Digital Currency";
    if (group == "metal")
        return "Commodity";
    return "Physical Currency";
}

} // namespace

Market::Market(const CurrencyCatalog &catalog, std::uint64_t seed)
    : _catalog(catalog)
{
    for (const auto &currency : catalog.currencies()) {
        const double volatility = currency.dailyVolatilityPercent / 100.0;
        // The volatility is given in percent, so 2 percent becomes 0.02 with an anchor spread of
        // 0.068.
        Walks walks{RandomWalk(seed, currency.symbol, volatility, volatility * anchorSpreadPerDailyVolatility), {}, {}};
        // Every cash and remittance quote walks with the same small fixed volatility, whatever its
        // currency's own.
        for (const auto &quote : currency.cashs)
            walks.cashs.emplace_back(seed, quote.symbol, quoteDailyVolatility, quoteDailyVolatility * anchorSpreadPerDailyVolatility);
        for (const auto &quote : currency.remittances)
            walks.remittances.emplace_back(seed, quote.symbol, quoteDailyVolatility, quoteDailyVolatility * anchorSpreadPerDailyVolatility);
        _walks.push_back(std::move(walks));
    }
}

// An unknown group gives 0.
int Market::groupId(const std::string &group)
{
    if (group == "fiat")
        return 1;
    if (group == "metal")
        return 2;
    if (group == "crypto")
        return 3;
    return 0;
}

// Recurses up the parent chain and stops only at a negative parentIndex or at the home currency,
// which stays at 1 whatever its walk does. Example: a parent price of 500, perParent 2 and a walk
// value of 0 give 1000 Kelvo.
double Market::priceInKelvo(int index, std::int64_t minute) const
{
    const auto &currency = _catalog.currencies()[static_cast<size_t>(index)];
    if (currency.symbol == CurrencyCatalog::homeSymbol)
        return 1.0;
    const double base = currency.parentIndex >= 0 ? priceInKelvo(currency.parentIndex, minute) : _catalog.kelvoPerDollar();
    return base * currency.perParent * std::exp(_walks[static_cast<size_t>(index)].own.at(minute));
}

double Market::quotePrice(int index, const CurrencyCatalog::Quote &quote, const RandomWalk &walk, std::int64_t minute) const
{
    // For example, 1000 Kelvo with a 1.5 percent premium and a walk value of 0 gives 1015.
    return priceInKelvo(index, minute) * (1.0 + quote.premiumPercent / 100.0) * std::exp(walk.at(minute));
}

double Market::pairPrice(int base, int quote, std::int64_t minute) const
{
    // The number of quote units one base unit is worth, reached through both Kelvo prices.
    return priceInKelvo(base, minute) / priceInKelvo(quote, minute);
}

Market::Json Market::board(std::int64_t nowMillis, const std::string &imageBase) const
{
    // Prices move once a minute, so every call within the same minute gives the same board.
    const std::int64_t minute = nowMillis / 60000;
    Json rows = Json::array();
    int order = 0;
    const auto &currencies = _catalog.currencies();
    for (size_t i = 0; i < currencies.size(); ++i) {
        const auto &currency = currencies[i];
        if (!currency.onBoard)
            continue;
        const double price = priceInKelvo(static_cast<int>(i), minute);
        // spreadPercent is the full spread, so each side gets half: 2 percent gives buy at price
        // times 1.01 and sell at price times 0.99.
        const double halfSpread = currency.spreadPercent / 200.0;
        Json row;
        row["title"] = currency.title;
        row["symbol"] = currency.symbol;
        row["image"] = imageBase + "/images/currencies/" + currency.symbol + ".png";
        // Only rows on the board are counted, so order runs 1, 2, 3 with no gaps for skipped
        // currencies.
        row["order"] = ++order;
        row["price"] = kelvoNumber(price);
        row["buyPrice"] = kelvoNumber(price * (1.0 + halfSpread));
        row["sellPrice"] = kelvoNumber(price * (1.0 - halfSpread));
        row["isRegister"] = currency.registered;
        // Here the group id is a string; groupedRates writes it as a number.
        row["cashGroupId"] = std::to_string(groupId(currency.group));
        if (currency.registered) {
            // Pairs quotes[q] with walks[q], which relies on the constructor building the quote
            // walks in the same order as the catalog's quote lists.
            const auto quoteRows = [&](const std::vector<CurrencyCatalog::Quote> &quotes, const std::vector<RandomWalk> &walks) {
                Json list = Json::array();
                for (size_t q = 0; q < quotes.size(); ++q) {
                    const double quotePriceNow = quotePrice(static_cast<int>(i), quotes[q], walks[q], minute);
                    Json entry;
                    entry["title"] = quotes[q].title;
                    entry["symbol"] = quotes[q].symbol;
                    entry["price"] = kelvoNumber(quotePriceNow);
                    entry["buyPrice"] = kelvoNumber(quotePriceNow * (1.0 + halfSpread));
                    entry["sellPrice"] = kelvoNumber(quotePriceNow * (1.0 - halfSpread));
                    entry["exFee"] = quotes[q].exFeePercent;
                    list.push_back(std::move(entry));
                }
                return list;
            };
            row["cashs"] = quoteRows(currency.cashs, _walks[i].cashs);
            row["remittances"] = quoteRows(currency.remittances, _walks[i].remittances);
        }
        rows.push_back(std::move(row));
    }

    return rows;
}

std::string Market::boardText(std::int64_t nowMillis, const std::string &imageBase, std::size_t syntheticRows) const
{
    const Json rows = board(nowMillis, imageBase);
    // The replace handler substitutes invalid UTF-8 instead of throwing.
    std::string out = rows.dump(-1, ' ', false, Json::error_handler_t::replace);
    if (syntheticRows == 0 || rows.empty())
        return out;
    // The text ends in the closing bracket of a non-empty array, so after removing it each
    // synthetic row can start with a comma, and the bracket is appended again at the end.
    out.pop_back(); // the closing bracket
    // The reserve only sets capacity; a wrong estimate changes no output.
    out.reserve(out.size() + syntheticRows * 260);
    // Everything but the name and order repeats a real row; render those parts once.
    std::vector<std::string> tails;
    // Each tail runs from the price to the closing brace of its object, with isRegister forced to
    // false, so synthetic rows carry no quote lists.
    for (const auto &model : rows) {
        tails.push_back(",\"price\":" + model["price"].dump() + ",\"buyPrice\":" + model["buyPrice"].dump()
                        + ",\"sellPrice\":" + model["sellPrice"].dump() + ",\"isRegister\":false,\"cashGroupId\":"
                        + model["cashGroupId"].dump() + ",\"image\":" + model["image"].dump() + "}");
    }
    // Synthetic row n+1 copies the tail of real row n modulo the row count, and its order
    // continues after the real rows; with 3 real rows, synthetic row 1 gets order 4 and synthetic
    // row 4 reuses the first tail.
    for (std::size_t n = 0; n < syntheticRows; ++n) {
        const std::string id = std::to_string(n + 1);
        out += ",{\"title\":\"Synthetic row ";
        out += id;
        out += "\",\"symbol\":\"SYN";
        out += id;
        out += "\",\"order\":";
        out += std::to_string(rows.size() + n + 1);
        out += tails[n % rows.size()];
    }
    out += ']';
    return out;
}

Market::Json Market::groupedRates(std::int64_t nowMillis) const
{
    const std::int64_t minute = nowMillis / 60000;
    const auto &currencies = _catalog.currencies();
    // price and current always carry the same figure.
    const auto model = [](const std::string &title, const std::string &symbol, double price, double halfSpread,
                          bool registered, int cashGroup, bool subCash, double exFee) {
        Json m;
        m["title"] = title;
        m["symbol"] = symbol;
        m["price"] = kelvoNumber(price);
        m["current"] = kelvoNumber(price);
        m["buyPrice"] = kelvoNumber(price * (1.0 + halfSpread));
        m["sellPrice"] = kelvoNumber(price * (1.0 - halfSpread));
        m["isRegister"] = registered;
        m["cashGroupId"] = cashGroup;
        m["subCash"] = subCash;
        m["exFee"] = exFee;
        return m;
    };
    // One group lists the currency itself (subCash false, exFee 0) and then each of its cash
    // quotes, titled with the quote in parentheses; remittance quotes are not listed.
    const auto modelsOf = [&](int index) {
        const auto &currency = currencies[static_cast<size_t>(index)];
        const double price = priceInKelvo(index, minute);
        const double halfSpread = currency.spreadPercent / 200.0;
        const int cashGroup = groupId(currency.group);
        Json list = Json::array();
        list.push_back(model(currency.title, currency.symbol, price, halfSpread, currency.registered, cashGroup, false, 0.0));
        for (size_t q = 0; q < currency.cashs.size(); ++q) {
            const auto &quote = currency.cashs[q];
            list.push_back(model(currency.title + " (" + quote.title + ")", quote.symbol,
                                 quotePrice(index, quote, _walks[static_cast<size_t>(index)].cashs[q], minute), halfSpread,
                                 currency.registered, cashGroup, true, quote.exFeePercent));
        }
        return list;
    };

    Json groups = Json::object();
    for (const auto &symbol : _catalog.displayCurrencies())
        groups[symbol] = modelsOf(_catalog.indexOf(symbol));
    // Board currencies already filled as display currencies are not built twice.
    for (size_t i = 0; i < currencies.size(); ++i) {
        if (currencies[i].onBoard && !groups.contains(currencies[i].symbol))
            groups[currencies[i].symbol] = modelsOf(static_cast<int>(i));
    }
    // An empty group replaces any group already filled under the same symbol.
    for (const auto &symbol : _catalog.emptyGroups())
        groups[symbol] = Json::array();
    return groups;
}

std::optional<int> Market::intervalMinutes(const std::string &interval)
{
    static const std::pair<const char *, int> intervals[] = {
        {"1min", 1}, {"5min", 5}, {"15min", 15}, {"30min", 30}, {"45min", 45}, {"1h", 60},
        {"2h", 120}, {"4h", 240}, {"8h", 480}, {"1day", 1440}, {"1week", 10080},
    };
    // Names must match exactly; "1H" or "1 day" is not accepted.
    for (const auto &[name, minutes] : intervals) {
        if (interval == name)
            return minutes;
    }
    return std::nullopt;
}

const char *Market::supportedIntervals()
{
    return "1min, 5min, 15min, 30min, 45min, 1h, 2h, 4h, 8h, 1day, 1week";
}

Market::SeriesResult Market::timeSeries(const std::string &symbol, const std::string &interval, int count,
                                        std::int64_t nowMillis) const
{
    SeriesResult result;
    const auto minutes = intervalMinutes(interval);
    if (!minutes) {
        result.status = 400;
        result.error = "Unsupported interval \"" + text::sanitizeUtf8(interval) + "\"; use one of " + supportedIntervals();
        return result;
    }
    // The symbol is trimmed and upper-cased, and without a slash the quote is USD, so "btc" means
    // BTC/USD.
    const std::string upper = text::toUpperAscii(text::trim(symbol));
    const size_t slash = upper.find('/');
    const std::string baseSymbol = slash == std::string::npos ? upper : upper.substr(0, slash);
    const std::string quoteSymbol = slash == std::string::npos ? "USD" : upper.substr(slash + 1);
    const int base = _catalog.indexOf(baseSymbol);
    const int quote = _catalog.indexOf(quoteSymbol);
    if (base < 0 || quote < 0) {
        result.status = 404;
        result.error = "Unknown symbol \"" + text::sanitizeUtf8(symbol) + "\"";
        return result;
    }

    const std::int64_t nowMinute = nowMillis / 60000;
    const std::int64_t step = *minutes;
    // Candles longer than an hour are sampled every few minutes for their extremes.
    const std::int64_t sampleStep = std::max<std::int64_t>(1, step / 60);
    // The start of the candle that holds now, aligned to multiples of step from minute zero; the
    // double modulo keeps a negative minute aligned too. For example, minute 100 with step 15
    // gives 90.
    const std::int64_t newestStart = nowMinute - ((nowMinute % step) + step) % step;

    Json values = Json::array();
    // Candles run from newest to oldest; a count of zero or less gives an empty values array.
    for (int n = 0; n < count; ++n) {
        const std::int64_t start = newestStart - n * step;
        // The newest candle ends at now, so its close is the current price and equals its open
        // when now is exactly its start. Older candles end where the next one starts.
        const std::int64_t end = std::min(start + step, nowMinute);
        const double open = pairPrice(base, quote, start);
        const double close = pairPrice(base, quote, end);
        double high = std::max(open, close);
        double low = std::min(open, close);
        // Samples lie strictly between start and end; high and low start from open and close, so a
        // candle with no samples spans just those two.
        for (std::int64_t t = start + sampleStep; t < end; t += sampleStep) {
            const double p = pairPrice(base, quote, t);
            high = std::max(high, p);
            low = std::min(low, p);
        }
        Json candle;
        // The candle is labelled by its start minute, converted to seconds.
        candle["datetime"] = timeutil::formatSeconds(start * 60);
        candle["open"] = decimalText(open);
        candle["high"] = decimalText(high);
        candle["low"] = decimalText(low);
        candle["close"] = decimalText(close);
        values.push_back(std::move(candle));
    }

    const auto &baseCurrency = _catalog.currencies()[static_cast<size_t>(base)];
    const auto &quoteCurrency = _catalog.currencies()[static_cast<size_t>(quote)];
    Json meta;
    meta["symbol"] = baseSymbol + "/" + quoteSymbol;
    meta["interval"] = interval;
    meta["currency_base"] = baseCurrency.title;
    meta["currency_quote"] = quoteCurrency.title;
    meta["type"] = seriesType(baseCurrency.group);
    result.body["meta"] = std::move(meta);
    result.body["values"] = std::move(values);
    result.body["status"] = "ok";
    return result;
}
