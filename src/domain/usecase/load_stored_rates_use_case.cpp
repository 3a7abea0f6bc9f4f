/*
 * Asks the stored-rates repository for everything kept from earlier runs.
 */
#include "domain/usecase/load_stored_rates_use_case.h"

QFuture<StoredRates> LoadStoredRatesUseCase::call()
{
    return _repository->storedRates();
}
