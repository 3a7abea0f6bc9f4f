#pragma once

#include "data/repository/stored_rates_repository.h"

// The board, grouped rates, calculator currencies and letter of earlier runs, with their times.
class LoadStoredRatesUseCase
{
public:
    // `repository` must outlive the use case.
    explicit LoadStoredRatesUseCase(StoredRatesRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<StoredRates> call();

private:
    StoredRatesRepository *_repository;
};
