#pragma once

#include "core/network/error_response.h"

#include <type_traits>
#include <utility>
#include <variant>

// The result of every data-access call: a failure holding an ErrorResponse, or a success
// holding the value. Failures travel as these values, never as exceptions.
template<typename T>
class ApiResult
{
public:
    // An empty failure; QFuture needs a default value.
    ApiResult() : _data(std::in_place_index<0>, ErrorResponse{}) { }

    [[nodiscard]] static ApiResult success(T value) { return ApiResult(std::in_place_index<1>, std::move(value)); }
    [[nodiscard]] static ApiResult failure(ErrorResponse error) { return ApiResult(std::in_place_index<0>, std::move(error)); }

    [[nodiscard]] bool isSuccess() const { return _data.index() == 1; }
    [[nodiscard]] bool isFailure() const { return _data.index() == 0; }
    // Only valid on a success / a failure respectively.
    [[nodiscard]] const T &value() const { return std::get<1>(_data); }
    [[nodiscard]] const ErrorResponse &error() const { return std::get<0>(_data); }

    // Calls the function that matches the held case and returns what it returns.
    template<typename OnFailure, typename OnSuccess>
    auto fold(OnFailure &&onFailure, OnSuccess &&onSuccess) const
    {
        if (isSuccess())
            return std::forward<OnSuccess>(onSuccess)(value());
        return std::forward<OnFailure>(onFailure)(error());
    }

    // A failure of another value type carrying the same error.
    template<typename U>
    [[nodiscard]] ApiResult<U> failureAs() const { return ApiResult<U>::failure(error()); }

private:
    template<std::size_t I, typename V>
    ApiResult(std::in_place_index_t<I> tag, V &&value) : _data(tag, std::forward<V>(value)) { }

    std::variant<ErrorResponse, T> _data;
};
