/*
 * Builds a RateDaySummary in one pass over stored entries, reading the chosen figure through a
 * member pointer and skipping entries where it is absent.
 */
#include "data/model/rate_day_summary.h"

std::optional<RateDaySummary> RateDaySummary::of(const QList<RateHistoryEntry> &entries, Figure figure)
{
    std::optional<RateDaySummary> summary;
    for (const RateHistoryEntry &entry : entries) {
        const std::optional<double> &value = entry.*figure;
        if (!value)
            continue;
        const Point point{*value, entry.receivedAt};
        if (!summary) {
            summary = RateDaySummary{point, point, point, point};
            continue;
        }
        if (point.at < summary->first.at)
            summary->first = point;
        // Equal times favour the entry listed later, unlike first: with two entries both at 10:00,
        // first is the earlier-listed one and latest the later.
        if (point.at >= summary->latest.at)
            summary->latest = point;
        if (point.value > summary->high.value || (point.value == summary->high.value && point.at < summary->high.at))
            summary->high = point;
        if (point.value < summary->low.value || (point.value == summary->low.value && point.at < summary->low.at))
            summary->low = point;
    }
    return summary;
}
