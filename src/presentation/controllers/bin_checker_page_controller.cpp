/*
 * Holds the BIN field's text and the records of the last look-up, and flattens each record into
 * labelled rows for the QML list. validForm guards against a second request and validates, then
 * fetchBin sends the text through the base class's runCheck. The answer is trimmed by keepShown
 * before it is stored, so the list and reportText both index the same trimmed records.
 */
#include "bin_checker_page_controller.h"

#include "domain/usecase/fetch_bin_use_case.h"
#include "l10n/app_localizations.h"
#include "presentation/controllers/tool_report_builder.h"

#include <QVariantMap>

namespace {

// An absent field becomes the empty text, so QML always receives a string under "value".
QVariantMap row(const QString &label, const std::optional<QString> &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value.value_or(QString())}};
}

QVariantList rows(const BinResponse &r)
{
    // Eight rows in this fixed order with fixed English labels; the card shows them as listed.
    return {row(QStringLiteral("Bin:"), r.bin()),
            row(QStringLiteral("Brand:"), r.brand()),
            row(QStringLiteral("Type:"), r.type()),
            row(QStringLiteral("Category:"), r.category()),
            row(QStringLiteral("Issuer:"), r.issuer()),
            row(QStringLiteral("ISO Code2:"), r.isoCode2()),
            row(QStringLiteral("ISO Code3:"), r.isoCode3()),
            row(QStringLiteral("Country:"), r.country())};
}

} // namespace

BinCheckerPageController::BinCheckerPageController(const Dependencies &dependencies, QObject *parent)
    : CheckerPageController(dependencies.notifier, parent), _fetchBin(dependencies.fetchBin)
{
}

void BinCheckerPageController::setBinText(const QString &text)
{
    if (_binText == text)
        return;
    _binText = text;
    emit binTextChanged();
}

// One entry per kept record, each entry itself a list of the eight {label, value} maps.
QVariantList BinCheckerPageController::binList() const
{
    QVariantList list;
    list.reserve(_records.size());
    for (const BinResponse &record : _records)
        list.append(QVariant(rows(record)));
    return list;
}

QString BinCheckerPageController::validateBin(const QString &text) const
{
    // Only emptiness is rejected here.
    return text.isEmpty() ? AppLocalizations::of().pleaseEnterField() : QString();
}

void BinCheckerPageController::validForm()
{
    // While a request is in flight the Check button does nothing.
    if (isLoading())
        return;
    // Without an attached form, the same non-empty rule as validateBin decides.
    if (formIsValid([this] { return !_binText.isEmpty(); }))
        fetchBin();
}

QFuture<void> BinCheckerPageController::fetchBin()
{
    // For example, an answer of 620 records keeps the first 500 and sets leftOutCount to 120; an
    // empty answer clears the list.
    return runCheck(_fetchBin.call(_binText), [this](const QList<BinResponse> &records) {
        // The list shows the last answer (its first records), an empty one included.
        _records = keepShown(records);
        emit binListChanged();
    });
}

QString BinCheckerPageController::reportText(int index) const
{
    if (index < 0 || index >= _records.size())
        return {};
    return buildBinReportShareText(_records.at(index));
}
