// Every record's fromJson over arbitrary JSON, decoded the way the data chain decodes a success
// body: after the case-insensitive copy, objects as one record and lists row by row.
//
// Properties:
// - the only failure is JsonDecodeError (anything else escaping a decoder is a bug);
// - a decoded record survives its own JSON form: written as text, read and decoded again it is
//   equal (the time-series records are only ever decoded, so they are only decoded here).
#include "core/json/case_insensitive_copy.h"
#include "core/json/json_decode_error.h"
#include "core/json/json_value.h"
#include "data/model/cashs.h"
#include "data/model/currencies_board_response.h"
#include "data/model/currency_group_map.h"
#include "data/model/currency_model.h"
#include "data/model/letter_response.h"
#include "data/model/pref_lang_response.h"
#include "data/model/remittances.h"
#include "data/model/time_series_meta.h"
#include "data/model/time_series_response.h"
#include "data/model/time_series_values.h"
#include "data/model/tools/bin_response.h"
#include "data/model/tools/iban_response.h"
#include "data/model/tools/swift_response.h"
#include "data/model/tools/vat_response.h"
#include "data/repository/finance_api_repository_impl.h"
#include "fuzz_check.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace {

template<typename Record>
std::optional<Record> decode(const JsonObject &object)
{
    try {
        return Record::fromJson(object);
    } catch (const JsonDecodeError &error) {
        FUZZ_CHECK(!error.message().isEmpty(), QStringLiteral("a decoding error must say what was wrong"));
        return std::nullopt;
    }
}

template<typename Record>
void checkRoundTrip(const Record &record, const char *name)
{
    const QByteArray written = record.toJson().toJson();
    const std::optional<JsonValue> reread = parseJson(written);
    FUZZ_CHECK(reread && reread->isObject(), QStringLiteral("%1 wrote %2").arg(QLatin1String(name), QString::fromUtf8(written)));
    const std::optional<Record> again = decode<Record>(reread->toObject());
    FUZZ_CHECK(again.has_value(), QStringLiteral("%1 cannot read its own %2").arg(QLatin1String(name), QString::fromUtf8(written)));
    FUZZ_CHECK(*again == record, QStringLiteral("%1 changed through %2").arg(QLatin1String(name), QString::fromUtf8(written)));
}

// Decodes `value` as one record, or every object of it when it is a list (as the list
// endpoints are decoded); checks the round trip when `roundTrip` is set.
template<typename Record>
void exercise(const JsonValue &value, const char *name, bool roundTrip = true)
{
    const auto one = [&](const JsonValue &element) {
        if (!element.isObject())
            return;
        if (const std::optional<Record> record = decode<Record>(element.toObject()); record && roundTrip)
            checkRoundTrip(*record, name);
    };
    if (value.isArray()) {
        for (const JsonValue &element : value.toArray())
            one(element);
    } else {
        one(value);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::optional<JsonValue> parsed = parseJson(QByteArrayView(reinterpret_cast<const char *>(data), qsizetype(size)));
    if (!parsed)
        return 0;
    const JsonValue body = caseInsensitiveCopy(*parsed);

    exercise<CurrenciesBoardResponse>(body, "CurrenciesBoardResponse");
    exercise<Cashs>(body, "Cashs");
    exercise<Remittances>(body, "Remittances");
    exercise<CurrencyModel>(body, "CurrencyModel");
    exercise<LetterResponse>(body, "LetterResponse");
    exercise<PrefLangResponse>(body, "PrefLangResponse");
    exercise<TimeSeriesResponse>(body, "TimeSeriesResponse", false);
    exercise<TimeSeriesMeta>(body, "TimeSeriesMeta", false);
    exercise<TimeSeriesValues>(body, "TimeSeriesValues", false);
    exercise<IbanResponse>(body, "IbanResponse");
    exercise<BinResponse>(body, "BinResponse");
    exercise<SwiftResponse>(body, "SwiftResponse");
    exercise<VatResponse>(body, "VatResponse");

    // The grouped rates as the repository reads them: any body, one map.
    try {
        const CurrencyGroupMap map = FinanceApiRepositoryImpl::parseCurrencies(body);
        FUZZ_CHECK(body.isObject() && map.size() <= body.toObject().size(), QString::fromUtf8(body.toJson().left(400)));
        checkRoundTrip(map, "CurrencyGroupMap");
    } catch (const JsonDecodeError &) {
    }
    return 0;
}
