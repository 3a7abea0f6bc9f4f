#pragma once

#include <QString>

#include <chrono>
#include <optional>

class BinResponse;
class IbanResponse;
class SwiftResponse;
class VatResponse;

// The plain-text reports the banking checkers share. They are pasted into messages and records,
// so every character is fixed: the emoji (some with the variation selector U+FE0F), the rule of
// 29 hyphens, "-" for a missing value, and a line feed after every line, the last one included.
class ToolReportBuilder
{
public:
    using Clock = std::chrono::system_clock;
    using TimePoint = std::chrono::time_point<Clock, std::chrono::microseconds>;

    explicit ToolReportBuilder(const QString &headerLine);

    // "<emoji> <label>: <value or ->".
    ToolReportBuilder &field(const QString &emoji, const QString &label, const std::optional<QString> &value);
    // The closing rule and the "⏰ " line with `now` in local time.
    ToolReportBuilder &timestamp(TimePoint now);
    [[nodiscard]] QString text() const { return _text; }

    // YYYY-MM-DD HH:MM:SS.mmmuuu in local time, the microseconds left out when they are zero.
    [[nodiscard]] static QString formatTimestamp(TimePoint now);

private:
    void line(const QString &text);

    QString _text;
};

[[nodiscard]] QString buildIbanReportShareText(const IbanResponse &record, ToolReportBuilder::TimePoint now);
[[nodiscard]] QString buildBinReportShareText(const BinResponse &record);
[[nodiscard]] QString buildSwiftReportShareText(const SwiftResponse &record, ToolReportBuilder::TimePoint now);
[[nodiscard]] QString buildVatReportShareText(const VatResponse &record, ToolReportBuilder::TimePoint now);
