#pragma once

#include "data/model/rate_history_entry.h"

#include <QDateTime>
#include <QList>

#include <optional>

// One figure's day in the stored history: the first, highest, lowest and latest value, each
// with the time it was received. Ties keep the earliest time, so a flat day reads "high at
// the first".
struct RateDaySummary
{
    struct Point
    {
        double value = 0.0;
        QDateTime at;
        friend bool operator==(const Point &, const Point &) = default;
    };

    Point first;
    Point high;
    Point low;
    Point latest;

    friend bool operator==(const RateDaySummary &, const RateDaySummary &) = default;

    using Figure = std::optional<double> RateHistoryEntry::*;
    // The summary of `figure` over `entries` (in any order); absent when no entry has it.
    [[nodiscard]] static std::optional<RateDaySummary> of(const QList<RateHistoryEntry> &entries, Figure figure);
};
