#pragma once

#include "data/repository/stored_rates_repository.h"

// Clears every stored rate (the drawer's privacy entry).
class ForgetStoredRatesUseCase
{
public:
    // `repository` must outlive the use case.
    explicit ForgetStoredRatesUseCase(StoredRatesRepository *repository) : _repository(repository) { }

    [[nodiscard]] QFuture<bool> call();

private:
    StoredRatesRepository *_repository;
};
