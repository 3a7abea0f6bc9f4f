#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// One stored change of a board record's figures, in Kelvo as the service sent them.
struct RateHistoryEntry
{
    QString symbol;
    std::optional<double> price;
    std::optional<double> buyPrice;
    std::optional<double> sellPrice;
    QDateTime receivedAt;

    friend bool operator==(const RateHistoryEntry &, const RateHistoryEntry &) = default;
};
