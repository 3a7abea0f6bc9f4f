/*
 * Asks the stored-rates repository to clear everything it has kept.
 */
#include "domain/usecase/forget_stored_rates_use_case.h"

QFuture<bool> ForgetStoredRatesUseCase::call()
{
    return _repository->forgetStoredRates();
}
