/*
 * Builds the shared reports line by line. The constructor writes the header and the rule, each
 * field adds one line, and timestamp closes with a second rule and the clock line. Each builder
 * function chains these over one response in a fixed order. The BIN report alone has no timestamp
 * and ends after its last field.
 */
#include "tool_report_builder.h"

#include "data/model/tools/bin_response.h"
#include "data/model/tools/iban_response.h"
#include "data/model/tools/swift_response.h"
#include "data/model/tools/vat_response.h"

#include <QDateTime>

namespace {

const QString rule = QStringLiteral("-----------------------------");

} // namespace

ToolReportBuilder::ToolReportBuilder(const QString &headerLine)
{
    line(headerLine);
    // The rule follows the header directly, so each report's second line is the rule.
    line(rule);
}

ToolReportBuilder &ToolReportBuilder::field(const QString &emoji, const QString &label,
                                            const std::optional<QString> &value)
{
    // For example, emoji "🏦", label "Bank Name" and no value give "🏦 Bank Name: -".
    line(emoji + u' ' + label + QStringLiteral(": ") + value.value_or(QStringLiteral("-")));
    return *this;
}

ToolReportBuilder &ToolReportBuilder::timestamp(TimePoint now)
{
    line(rule);
    line(QStringLiteral("⏰ ") + formatTimestamp(now));
    return *this;
}

QString ToolReportBuilder::formatTimestamp(TimePoint now)
{
    using namespace std::chrono;
    // The count is in microseconds, as TimePoint's duration fixes.
    const qint64 sinceEpoch = now.time_since_epoch().count();
    // Floor, so that a time before 1970 keeps a non-negative fraction of its second.
    const qint64 milliseconds = sinceEpoch >= 0 ? sinceEpoch / 1000 : -((-sinceEpoch + 999) / 1000);
    const qint64 microseconds = sinceEpoch - milliseconds * 1000;
    // The clock part is rendered at millisecond precision in local time; the remaining
    // microseconds are appended after it.
    QString text = QDateTime::fromMSecsSinceEpoch(milliseconds, Qt::LocalTime)
                       .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz"));
    if (microseconds != 0)
        text += QStringLiteral("%1").arg(microseconds, 3, 10, QLatin1Char('0'));
    return text;
}

void ToolReportBuilder::line(const QString &text)
{
    _text += text;
    _text += u'\n';
}

QString buildIbanReportShareText(const IbanResponse &record, ToolReportBuilder::TimePoint now)
{
    // Each field reads an optional from the record, so a missing one prints "-" rather than being
    // dropped, and the line count stays the same.
    return ToolReportBuilder(QStringLiteral("🏦 IBAN Lookup Report"))
        .field(QStringLiteral("🔢"), QStringLiteral("IBAN"), record.iban())
        .field(QStringLiteral("🏦"), QStringLiteral("Bank Name"), record.bankName())
        .field(QStringLiteral("💳"), QStringLiteral("Account Number"), record.accountNumber())
        .field(QStringLiteral("🏛\uFE0F"), QStringLiteral("Bank Code"), record.bankCode())
        .field(QStringLiteral("🌍"), QStringLiteral("Country"), record.country())
        .field(QStringLiteral("✔\uFE0F"), QStringLiteral("CheckSum"), record.checksum())
        .field(QStringLiteral("✅"), QStringLiteral("Valid"), record.valid())
        .field(QStringLiteral("💠"), QStringLiteral("BBAN"), record.bban())
        .timestamp(now)
        .text();
}

QString buildBinReportShareText(const BinResponse &record)
{
    // No timestamp call, so the text ends right after the Country line, with no closing rule.
    return ToolReportBuilder(QStringLiteral("💳 BIN Lookup Report"))
        .field(QStringLiteral("🔢"), QStringLiteral("Bin"), record.bin())
        .field(QStringLiteral("🏷\uFE0F"), QStringLiteral("Brand"), record.brand())
        .field(QStringLiteral("💡"), QStringLiteral("Type"), record.type())
        .field(QStringLiteral("📂"), QStringLiteral("Category"), record.category())
        .field(QStringLiteral("🏦"), QStringLiteral("Issuer"), record.issuer())
        .field(QStringLiteral("🌍"), QStringLiteral("ISO Code2"), record.isoCode2())
        .field(QStringLiteral("🌍"), QStringLiteral("ISO Code3"), record.isoCode3())
        .field(QStringLiteral("🇺🇳"), QStringLiteral("Country"), record.country())
        .text();
}

QString buildSwiftReportShareText(const SwiftResponse &record, ToolReportBuilder::TimePoint now)
{
    return ToolReportBuilder(QStringLiteral("🏦 SWIFT Report"))
        .field(QStringLiteral("🌍"), QStringLiteral("Country"), record.country())
        .field(QStringLiteral("🏳\uFE0F"), QStringLiteral("Country Code"), record.countryCode())
        .field(QStringLiteral("🔑"), QStringLiteral("Swift Code"), record.swiftCode())
        .field(QStringLiteral("🏦"), QStringLiteral("Bank Name"), record.bankName())
        .field(QStringLiteral("🏙\uFE0F"), QStringLiteral("City"), record.city())
        .field(QStringLiteral("🏢"), QStringLiteral("Branch"), record.branch())
        .timestamp(now)
        .text();
}

QString buildVatReportShareText(const VatResponse &record, ToolReportBuilder::TimePoint now)
{
    return ToolReportBuilder(QStringLiteral("💰 VAT Report"))
        .field(QStringLiteral("🌍"), QStringLiteral("Country"), record.country())
        .field(QStringLiteral("📌"), QStringLiteral("Type"), record.type())
        .field(QStringLiteral("💵"), QStringLiteral("Rate"), record.rateText())
        .field(QStringLiteral("📅"), QStringLiteral("Date"), record.date())
        .field(QStringLiteral("📂"), QStringLiteral("Category"), record.category())
        .timestamp(now)
        .text();
}
