#pragma once

#include "core/enum/currency_convertor_type.h"
#include "data/model/currencies_board_response.h"

#include <QAbstractListModel>
#include <QList>
#include <QtQml/qqmlregistration.h>

// Board records as the views read them, one row per record. A refresh that brings the same
// symbols in the same order changes the rows in place (dataChanged), so the tiles that show them
// stay as they are; any other refresh resets the model. Figures come both raw (null when the
// service sent none) and formatted for the currency they were quoted in; every view (the board's
// grid, the sheets, any other display of the rates) reads the same roles.
class CurrencyBoardListModel : public QAbstractListModel
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Board lists belong to the board controller.")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum Role {
        TitleRole = Qt::UserRole + 1,
        SymbolRole,
        ImageRole,
        PriceRole,
        BuyPriceRole,
        SellPriceRole,
        IsRegisterRole,
        // Whole numbers (true) or four decimals: a Kelvo quote, or the Kelvo and rial rows.
        IsKelvoRole,
        PriceTextRole,
        BuyPriceTextRole,
        SellPriceTextRole,
        // The record's order in decimal (a text: QML's numbers hold 53 bits), or null.
        OrderTextRole,
        // The cash and remittance rates: lists of maps with title, symbol, the three figures and
        // their texts. Their texts follow the display currency alone: a Kelvo or rial record
        // quoted in another currency still lists its rates with four decimals.
        CashsRole,
        RemittancesRole,
    };
    Q_ENUM(Role)

    explicit CurrencyBoardListModel(QObject *parent = nullptr);

    [[nodiscard]] int rowCount(const QModelIndex &parent = {}) const override;
    [[nodiscard]] QVariant data(const QModelIndex &index, int role) const override;
    [[nodiscard]] QHash<int, QByteArray> roleNames() const override;

    [[nodiscard]] int count() const { return int(_records.size()); }
    [[nodiscard]] const QList<CurrenciesBoardResponse> &records() const { return _records; }
    [[nodiscard]] CurrencyConvertorType quotedIn() const { return _quotedIn; }

    // Replaces the rows with `records`, quoted in `quotedIn`.
    void setRecords(const QList<CurrenciesBoardResponse> &records, CurrencyConvertorType quotedIn);

    // One row as a map of the role names above, for views that show a single record, with
    // hasCashs and hasRemittances (whether the service sent the lists at all). Empty when out of
    // range.
    Q_INVOKABLE QVariantMap get(int row) const;
    // The row of the record with `symbol`; -1 when none has it (or the symbol is empty).
    Q_INVOKABLE int rowOf(const QString &symbol) const;

    // True when `symbol` is quoted in whole numbers whatever the display currency.
    [[nodiscard]] static bool isHomeUnit(const std::optional<QString> &symbol);
    // A figure as the tiles show it: whole numbers or exactly four decimals; a missing one is 0.
    [[nodiscard]] static QString formatFigure(std::optional<double> value, bool wholeNumbers);

signals:
    void countChanged();

private:
    [[nodiscard]] bool isKelvo(const CurrenciesBoardResponse &record) const;

    QList<CurrenciesBoardResponse> _records;
    CurrencyConvertorType _quotedIn = CurrencyConvertorTypes::defaultType;
};
