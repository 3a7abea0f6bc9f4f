// A second program writing the store: each run saves `count` boards whose three records (named
// after `tag`) change with every save, then checks that the store stayed in use. The two-process
// test starts two of these on one file at once.

#include "data/local/rates_store.h"
#include "rates_store_fixture.h"

#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    if (arguments.size() != 4)
        return 2;
    const QString path = arguments.at(1);
    const QString tag = arguments.at(2);
    const int count = arguments.at(3).toInt();

    auto store = StoreData::openStore(path);
    if (store->problem())
        return 3;
    const QDateTime start = QDateTime::currentDateTime();
    for (int i = 0; i < count; ++i) {
        QList<CurrenciesBoardResponse> board;
        for (int symbol = 0; symbol < 3; ++symbol)
            board.append(StoreData::record(tag + QString::number(symbol), 1000.0 + i, 990.0 + i, 1010.0 + i));
        store->saveBoard(board, start.addMSecs(i));
    }
    // A read queued after the writes finishes after them.
    (void)TestSupport::await(store->load());
    return store->problem() ? 4 : 0;
}
