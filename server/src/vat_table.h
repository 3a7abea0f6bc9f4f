#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// VAT rates of the EU member states (vat_rates.tsv) as periods of application.
class VatTable
{
public:
    struct Rate
    {
        std::string country;
        std::string type;
        double rate = 0.0;
        std::int64_t from = 0; // days since 1970-01-01
        std::optional<std::int64_t> until; // last day, inclusive
        std::string category;
    };

    struct Query
    {
        std::optional<std::string> country;
        std::optional<std::string> type;
        std::optional<std::string> minDate;
        std::optional<std::string> maxDate;
    };

    struct Answer
    {
        nlohmann::ordered_json body;
        int status = 200;
        std::string error;
    };

    void load(const std::string &path);

    // Without dates: the rates in force on today's date. With dates: every rate
    // that applies on some day of the range, dated with the first such day.
    [[nodiscard]] Answer answer(const Query &query, std::int64_t today) const;

    [[nodiscard]] const std::vector<Rate> &rates() const { return _rates; }
    [[nodiscard]] std::int64_t firstCoveredDay() const { return _firstCoveredDay; }

    static const std::vector<std::string> &memberStates();

private:
    std::vector<Rate> _rates;
    std::int64_t _firstCoveredDay = 0;
};
