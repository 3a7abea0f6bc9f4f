#pragma once

#include "core/json/json_value.h"
#include "data/local/rates_store.h"
#include "data/model/currencies_board_response.h"
#include "support/await.h"

#include <QDateTime>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QUuid>

#include <memory>
#include <optional>

// What the store tests share: records to store and a plain look into the file beside the store.
namespace StoreData {

// A board record with the three figures the history keeps.
inline CurrenciesBoardResponse record(const QString &symbol, std::optional<double> price,
                                      std::optional<double> buy = {}, std::optional<double> sell = {})
{
    CurrenciesBoardResponse::Fields fields;
    fields.title = symbol + QStringLiteral(" title");
    fields.symbol = symbol;
    fields.price = price;
    fields.buyPrice = buy;
    fields.sellPrice = sell;
    fields.isRegister = true;
    fields.order = 1;
    return CurrenciesBoardResponse(fields);
}

// A fixed local moment, so day boundaries are where the test puts them.
inline QDateTime at(int day, int hour, int minute = 0)
{
    return QDateTime(QDate(2026, 3, 1).addDays(day), QTime(hour, minute));
}

// Opens the store and waits until it is open or out of use.
inline std::unique_ptr<RatesStore> openStore(const QString &path, std::chrono::milliseconds busyTimeout = std::chrono::seconds(5),
                                             int retentionDays = 90)
{
    auto store = std::make_unique<RatesStore>(RatesStore::Options{path, busyTimeout, retentionDays});
    (void)TestSupport::await(store->opened());
    return store;
}

// A connection of the test's own to the file, for what the store does not show (row counts,
// the version, locks held by "another program").
class RawFile
{
public:
    explicit RawFile(const QString &path) : _name(QUuid::createUuid().toString())
    {
        QSqlDatabase database = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), _name);
        database.setDatabaseName(path);
        database.open();
    }
    ~RawFile()
    {
        QSqlDatabase::database(_name, false).close();
        QSqlDatabase::removeDatabase(_name);
    }

    bool exec(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(_name, false));
        return query.exec(statement);
    }
    QVariant value(const QString &statement)
    {
        QSqlQuery query(QSqlDatabase::database(_name, false));
        if (!query.exec(statement) || !query.next())
            return {};
        return query.value(0);
    }

private:
    QString _name;
};

} // namespace StoreData
