/*
 * Google Benchmark timings for decoding Finance API answers and for number formatting. Synthetic
 * board and grouped-rates answers are built once, before each timed loop. The board path is timed
 * whole (parse, case-insensitive copy, records) and then stage by stage, and each stage starts
 * from the previous stage's output. A plain RapidJSON DOM parse of the same text is timed as the
 * floor. formatNumber is timed on numbers and on an already shown text.
 */
#include "core/json/case_insensitive_copy.h"
#include "data/model/currencies_board_response.h"
#include "data/repository/finance_api_repository_impl.h"
#include "utils/formatters/format_number.h"

#include <benchmark/benchmark.h>
#include <rapidjson/document.h>

#include <QList>

namespace {

// A board answer of `rows` rows shaped like the service's: every key present, two cash rates and
// one remittance rate per row.
QByteArray boardAnswer(int rows)
{
    QByteArray json = "[";
    for (int i = 0; i < rows; ++i) {
        // A comma goes before every row except the first, so the result is a valid array; zero
        // rows give "[]".
        if (i > 0)
            json += ',';
        const QByteArray n = QByteArray::number(i);
        // Row 2, for example, has price 600000 + 2 * 13.25 = 600026.50, and isRegister is false
        // exactly when i is a multiple of 3. Here cashGroupId is a quoted string, while the
        // grouped answer writes it as a number.
        json += R"({"title":"Currency )" + n + R"(","symbol":"C)" + n + R"(","image":"https://cdn.example/c)" + n
            + R"(.png","order":)" + n + R"(,"price":)" + QByteArray::number(600000 + i * 13.25, 'f', 2)
            + R"(,"buyPrice":)" + QByteArray::number(599000 + i) + R"(,"sellPrice":)"
            + QByteArray::number(601000.5 + i, 'f', 1) + R"(,"isRegister":)" + (i % 3 ? "true" : "false")
            + R"(,"cashGroupId":")" + QByteArray::number(i % 7)
            + R"(","cashs":[{"title":"Cash","symbol":"C)" + n
            + R"(","price":1.5,"buyPrice":1.25,"sellPrice":1.75,"exFee":0.1},{"title":"Cash 2","symbol":"C)" + n
            + R"(","price":2,"buyPrice":1,"sellPrice":3,"exFee":0}],"remittances":[{"title":"Wire","symbol":"C)" + n
            + R"(","price":3.5,"buyPrice":3,"sellPrice":4,"exFee":0.2}]})";
    }
    return json + "]";
}

// A grouped-rates answer with `keys` symbol codes, one rate each.
QByteArray groupedAnswer(int keys)
{
    QByteArray json = "{";
    for (int i = 0; i < keys; ++i) {
        if (i > 0)
            json += ',';
        const QByteArray n = QByteArray::number(i);
        // Each key "SYM<i>" maps to an array holding a single rate object.
        json += "\"SYM" + n + R"(":[{"title":"Currency )" + n + R"(","symbol":"SYM)" + n + R"(","price":)"
            + QByteArray::number(1000 + i) + R"(,"current":)" + QByteArray::number(1000.5 + i, 'f', 1)
            + R"(,"buyPrice":999,"sellPrice":1001,"isRegister":true,"cashGroupId":3,"subCash":false,"exFee":0.25}])";
    }
    return json + "}";
}

JsonValue parsed(const QByteArray &json)
{
    return *parseJson(json);
}

QList<CurrenciesBoardResponse> boardRecords(const JsonValue &body)
{
    QList<CurrenciesBoardResponse> rows;
    // Reserving the array's size up front means the appends never reallocate.
    rows.reserve(body.toArray().size());
    for (const JsonValue &row : body.toArray())
        rows.append(CurrenciesBoardResponse::fromJson(row.toObject()));
    return rows;
}

// The whole path of a board answer after the bytes arrive: parse, case-insensitive copy, records.
void decodeBoard1000(benchmark::State &state)
{
    const QByteArray json = boardAnswer(1000);
    // The answer is built outside the loop, so only the decode itself is timed.
    for (auto _ : state)
        benchmark::DoNotOptimize(boardRecords(caseInsensitiveCopy(parsed(json))));
    // The input size times the number of iterations lets the report show throughput as bytes per
    // second of answer text.
    state.SetBytesProcessed(state.iterations() * json.size());
}
BENCHMARK(decodeBoard1000)->Unit(benchmark::kMicrosecond);

// The three stages of the same path one by one, to see where the time goes.
void boardStageParse(benchmark::State &state)
{
    const QByteArray json = boardAnswer(1000);
    for (auto _ : state)
        benchmark::DoNotOptimize(parsed(json));
}
BENCHMARK(boardStageParse)->Unit(benchmark::kMicrosecond);

// The floor to compare the parse with: RapidJSON's own DOM of the same text, same flags, no Qt
// strings and no shared values.
void boardReferenceRapidJsonDom(benchmark::State &state)
{
    const QByteArray json = boardAnswer(1000);
    constexpr unsigned flags = rapidjson::kParseFullPrecisionFlag | rapidjson::kParseValidateEncodingFlag;
    for (auto _ : state) {
        rapidjson::Document document;
        document.Parse<flags>(json.constData(), size_t(json.size()));
        benchmark::DoNotOptimize(document.HasParseError());
    }
}
BENCHMARK(boardReferenceRapidJsonDom)->Unit(benchmark::kMicrosecond);

void boardStageCaseInsensitiveCopy(benchmark::State &state)
{
    // The parsed body is prepared before the loop, so only the copy is measured.
    const JsonValue body = parsed(boardAnswer(1000));
    for (auto _ : state)
        benchmark::DoNotOptimize(caseInsensitiveCopy(body));
}
BENCHMARK(boardStageCaseInsensitiveCopy)->Unit(benchmark::kMicrosecond);

void boardStageRecords(benchmark::State &state)
{
    // This stage starts from the copied body, which is the same input the records step gets on the
    // full path.
    const JsonValue body = caseInsensitiveCopy(parsed(boardAnswer(1000)));
    for (auto _ : state)
        benchmark::DoNotOptimize(boardRecords(body));
}
BENCHMARK(boardStageRecords)->Unit(benchmark::kMicrosecond);

void decodeGrouped200(benchmark::State &state)
{
    const QByteArray json = groupedAnswer(200);
    for (auto _ : state)
        benchmark::DoNotOptimize(FinanceApiRepositoryImpl::parseCurrencies(caseInsensitiveCopy(parsed(json))));
    state.SetBytesProcessed(state.iterations() * json.size());
}
BENCHMARK(decodeGrouped200)->Unit(benchmark::kMicrosecond);

void formatNumberFourDecimals(benchmark::State &state)
{
    double value = 1234567.891;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatNumber(value, 4));
        // The value moves by 0.001 each iteration, so the fourth decimal changes and every call
        // formats a different number.
        value += 0.001;
    }
}
BENCHMARK(formatNumberFourDecimals);

void formatNumberNoDecimals(benchmark::State &state)
{
    double value = 61234567.5;
    for (auto _ : state) {
        benchmark::DoNotOptimize(formatNumber(value, 0));
        // Adding 1.0 to 61234567.5 stays exact, so every call formats a value exactly half-way
        // between two whole numbers.
        value += 1.0;
    }
}
BENCHMARK(formatNumberNoDecimals);

void formatNumberFromText(benchmark::State &state)
{
    const QString text = QStringLiteral("1,234,567.891");
    // The thousands commas in the text make formatNumber read a shown number back before
    // formatting it.
    for (auto _ : state)
        benchmark::DoNotOptimize(formatNumber(text, 8));
}
BENCHMARK(formatNumberFromText);

} // namespace

// This supplies main, which parses the benchmark flags and runs every registered benchmark.
BENCHMARK_MAIN();
