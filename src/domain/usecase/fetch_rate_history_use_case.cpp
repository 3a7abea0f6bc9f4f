/*
 * Forwards the symbol and time window to the stored-rates repository unchanged.
 */
#include "domain/usecase/fetch_rate_history_use_case.h"

QFuture<QList<RateHistoryEntry>> FetchRateHistoryUseCase::call(const QString &symbol, const QDateTime &from, const QDateTime &to)
{
    return _repository->rateHistory(symbol, from, to);
}
