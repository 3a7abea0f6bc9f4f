/*
 * Turns board records into list rows for the views. data() reads the record at the row and answers
 * each role: raw figures through orNull, texts through formatFigure, and the cash and remittance
 * lists through ratesAsMaps. Whole-number formatting is chosen per row by isKelvo for the
 * top-level texts, but only by the quote currency for the nested lists. setRecords compares the
 * incoming symbols with the held ones to choose between an in-place dataChanged and a full reset.
 * get() builds its map by walking roleNames() through data(), so it always carries the same keys
 * as the roles.
 */
#include "currency_board_list_model.h"

#include "utils/formatters/format_number.h"

#include <algorithm>

namespace {

// A missing figure becomes a null QVariant rather than an invalid one, so a view can tell "no
// value" apart from zero.
QVariant orNull(const std::optional<double> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

QVariant orNull(const std::optional<QString> &value)
{
    return value ? QVariant(*value) : QVariant::fromValue(nullptr);
}

// An absent list and an empty one both give an empty QVariantList here; only get()'s hasCashs and
// hasRemittances tell them apart.
template<typename Rate>
QVariantList ratesAsMaps(const std::optional<QList<Rate>> &rates, bool wholeNumbers)
{
    QVariantList list;
    if (!rates)
        return list;
    for (const Rate &rate : *rates) {
        // Each map uses the keys and formatting of the top-level roles, but wholeNumbers comes
        // from the caller for every rate alike, not from each rate's own symbol.
        list.append(QVariantMap{
            {QStringLiteral("title"), orNull(rate.title())},
            {QStringLiteral("symbol"), orNull(rate.symbol())},
            {QStringLiteral("price"), orNull(rate.price())},
            {QStringLiteral("buyPrice"), orNull(rate.buyPrice())},
            {QStringLiteral("sellPrice"), orNull(rate.sellPrice())},
            {QStringLiteral("priceText"), CurrencyBoardListModel::formatFigure(rate.price(), wholeNumbers)},
            {QStringLiteral("buyPriceText"), CurrencyBoardListModel::formatFigure(rate.buyPrice(), wholeNumbers)},
            {QStringLiteral("sellPriceText"), CurrencyBoardListModel::formatFigure(rate.sellPrice(), wholeNumbers)},
        });
    }
    return list;
}

} // namespace

CurrencyBoardListModel::CurrencyBoardListModel(QObject *parent) : QAbstractListModel(parent) { }

int CurrencyBoardListModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(_records.size());
}

bool CurrencyBoardListModel::isHomeUnit(const std::optional<QString> &symbol)
{
    // A missing symbol is never a home unit; only these two exact symbols count.
    return symbol && (*symbol == QLatin1String("KELVO") || *symbol == QLatin1String("IRR"));
}

QString CurrencyBoardListModel::formatFigure(std::optional<double> value, bool wholeNumbers)
{
    // A missing figure is formatted as 0.0, so the text role never comes out empty:
    // formatFigure(nullopt, false) is formatNumber(0.0, 4).
    return formatNumber(value.value_or(0.0), wholeNumbers ? 0 : 4);
}

bool CurrencyBoardListModel::isKelvo(const CurrenciesBoardResponse &record) const
{
    // When the quote is Kelvo every row is whole-numbered; otherwise only the home-unit rows are.
    return _quotedIn == CurrencyConvertorType::Kelvo || isHomeUnit(record.symbol());
}

QVariant CurrencyBoardListModel::data(const QModelIndex &index, int role) const
{
    // Indexes from another model, out of range, or with a valid parent give an invalid QVariant,
    // as do unknown roles.
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const CurrenciesBoardResponse &record = _records.at(index.row());
    switch (role) {
    case TitleRole: return record.title().value_or(QString());
    case SymbolRole: return record.symbol().value_or(QString());
    case ImageRole: return record.image().value_or(QString());
    case PriceRole: return orNull(record.price());
    case BuyPriceRole: return orNull(record.buyPrice());
    case SellPriceRole: return orNull(record.sellPrice());
    case IsRegisterRole: return record.isRegister().value_or(false);
    case IsKelvoRole: return isKelvo(record);
    case PriceTextRole: return formatFigure(record.price(), isKelvo(record));
    case BuyPriceTextRole: return formatFigure(record.buyPrice(), isKelvo(record));
    case SellPriceTextRole: return formatFigure(record.sellPrice(), isKelvo(record));
    // Null when the record has no order, like the raw figures.
    case OrderTextRole: return record.order() ? QVariant(QString::number(*record.order())) : QVariant::fromValue(nullptr);
    case CashsRole: return ratesAsMaps(record.cashs(), _quotedIn == CurrencyConvertorType::Kelvo);
    case RemittancesRole: return ratesAsMaps(record.remittances(), _quotedIn == CurrencyConvertorType::Kelvo);
    default: return {};
    }
}

QHash<int, QByteArray> CurrencyBoardListModel::roleNames() const
{
    return {
        {TitleRole, "title"},
        {SymbolRole, "symbol"},
        {ImageRole, "image"},
        {PriceRole, "price"},
        {BuyPriceRole, "buyPrice"},
        {SellPriceRole, "sellPrice"},
        {IsRegisterRole, "isRegister"},
        {IsKelvoRole, "isKelvo"},
        {PriceTextRole, "priceText"},
        {BuyPriceTextRole, "buyPriceText"},
        {SellPriceTextRole, "sellPriceText"},
        {OrderTextRole, "orderText"},
        {CashsRole, "cashs"},
        {RemittancesRole, "remittances"},
    };
}

void CurrencyBoardListModel::setRecords(const QList<CurrenciesBoardResponse> &records,
                                        CurrencyConvertorType quotedIn)
{
    // "Same rows" means the same count and the same symbol at each position; prices and every
    // other field may differ. Example: [USD, EUR] refreshed with new prices gives dataChanged for
    // rows 0 to 1, while [USD, EUR] becoming [EUR, USD] resets the model.
    const bool sameRows = records.size() == _records.size()
        && std::equal(records.cbegin(), records.cend(), _records.cbegin(),
                      [](const CurrenciesBoardResponse &a, const CurrenciesBoardResponse &b) {
                          return a.symbol() == b.symbol();
                      });
    if (sameRows) {
        _records = records;
        _quotedIn = quotedIn;
        // Two empty lists count as the same rows; nothing is emitted then, since dataChanged needs
        // at least one row.
        if (!_records.isEmpty())
            emit dataChanged(index(0), index(int(_records.size()) - 1));
        return;
    }
    // The old count is taken before the reset, so countChanged fires only when the size really
    // changes. A reset to a list of the same length with other symbols emits no countChanged.
    const int before = count();
    beginResetModel();
    _records = records;
    _quotedIn = quotedIn;
    endResetModel();
    if (count() != before)
        emit countChanged();
}

QVariantMap CurrencyBoardListModel::get(int row) const
{
    if (row < 0 || row >= _records.size())
        return {};
    QVariantMap map;
    const QHash<int, QByteArray> names = roleNames();
    for (auto it = names.cbegin(); it != names.cend(); ++it)
        map.insert(QString::fromLatin1(it.value()), data(index(row), it.key()));
    const CurrenciesBoardResponse &record = _records.at(row);
    map.insert(QStringLiteral("hasCashs"), record.cashs().has_value());
    map.insert(QStringLiteral("hasRemittances"), record.remittances().has_value());
    return map;
}

int CurrencyBoardListModel::rowOf(const QString &symbol) const
{
    // With several records sharing a symbol, the scan returns the lowest row.
    if (symbol.isEmpty())
        return -1;
    const auto found = std::find_if(_records.cbegin(), _records.cend(), [&symbol](const CurrenciesBoardResponse &record) {
        return record.symbol() == symbol;
    });
    return found == _records.cend() ? -1 : int(found - _records.cbegin());
}
