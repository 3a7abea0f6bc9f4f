/*
 * Collects the VAT search from the page's handlers: a required country, an optional rate category,
 * and optional minimum and maximum dates. Once a country is chosen and nothing is in flight, check
 * sends them as a VatRequest through the base class's runCheck. The kept records become cards of
 * four rows plus a separate category. No handler clears a choice: one given undefined or null
 * leaves the previous value.
 */
#include "vat_checker_page_controller.h"

#include "data/model/tools/eu_country.h"
#include "data/model/tools/vat_request.h"
#include "domain/usecase/fetch_vat_use_case.h"
#include "l10n/app_localizations.h"

#include <QVariantMap>

namespace {

QVariantMap row(const QString &label, const std::optional<QString> &value)
{
    // Unlike the SWIFT cards, a missing value here is the empty text.
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value.value_or(QString())}};
}

QVariantMap card(const VatResponse &r)
{
    const QVariantList rows{row(QStringLiteral("Country:"), r.country()),
                            row(QStringLiteral("Type:"), r.type()),
                            row(QStringLiteral("Rate:"), r.rateText()),
                            row(QStringLiteral("Date:"), r.date())};
    // The category sits beside the rows, not among them, and is empty when absent.
    return {{QStringLiteral("rows"), rows}, {QStringLiteral("category"), r.category().value_or(QString())}};
}

// A handler's argument as text; nothing for undefined or null.
std::optional<QString> present(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    return value.toString();
}

void store(std::optional<QString> &field, const QVariant &value, VatCheckerPageController *controller,
           void (VatCheckerPageController::*changed)())
{
    const std::optional<QString> text = present(value);
    // An absent argument, or the text already held, changes nothing and emits nothing.
    if (!text || field == text)
        return;
    field = text;
    emit(controller->*changed)();
}

} // namespace

VatCheckerPageController::VatCheckerPageController(const Dependencies &dependencies, QObject *parent)
    : CheckerPageController(dependencies.notifier, parent)
    , _fetchVat(dependencies.fetchVat)
{
}

QVariant VatCheckerPageController::selectedVatTypeValue() const
{
    // Undefined when no category is chosen; otherwise the enum's integer, the same number that
    // vatTypeEntries offers as "value".
    return _selectedVatType ? QVariant(int(*_selectedVatType)) : QVariant();
}

QVariantList VatCheckerPageController::countryEntries()
{
    QVariantList entries;
    for (const EuCountry &country : euCountries())
        entries.append(QVariantMap{{QStringLiteral("code"), country.code},
                                   {QStringLiteral("text"), country.name + QStringLiteral(" (") + country.code + u')'}});
    return entries;
}

QVariantList VatCheckerPageController::vatTypeEntries()
{
    QVariantList entries;
    for (VatType type : VatTypes::values())
        entries.append(QVariantMap{{QStringLiteral("value"), int(type)}, {QStringLiteral("text"), VatTypes::displayName(type)}});
    return entries;
}

QVariantList VatCheckerPageController::vatList() const
{
    QVariantList list;
    list.reserve(_records.size());
    for (const VatResponse &record : _records)
        list.append(card(record));
    return list;
}

void VatCheckerPageController::onCountryChange(const QVariant &code)
{
    store(_selectedCountry, code, this, &VatCheckerPageController::selectedCountryChanged);
}

void VatCheckerPageController::onVatTypeChange(const QVariant &type)
{
    if (!type.isValid() || type.isNull())
        return;
    bool isNumber = false;
    const int value = type.toInt(&isNumber);
    // A non-number, or an integer outside VatTypes::values(), is logged and ignored, so the held
    // choice stays as it was.
    if (!isNumber || !VatTypes::values().contains(VatType(value))) {
        qWarning("Not a VAT rate category: %s", qPrintable(type.toString()));
        return;
    }
    if (_selectedVatType == VatType(value))
        return;
    _selectedVatType = VatType(value);
    emit selectedVatTypeChanged();
}

void VatCheckerPageController::onMinDateChanged(const QVariant &text)
{
    store(_selectedMinDate, text, this, &VatCheckerPageController::selectedMinDateChanged);
}

void VatCheckerPageController::onMaxDateChanged(const QVariant &text)
{
    store(_selectedMaxDate, text, this, &VatCheckerPageController::selectedMaxDateChanged);
}

VatRequest VatCheckerPageController::request() const
{
    return VatRequest({.country = _selectedCountry,
                       .type = _selectedVatType ? std::optional<QString>(VatTypes::wireName(*_selectedVatType))
                                                : std::nullopt,
                       .minDate = _selectedMinDate,
                       .maxDate = _selectedMaxDate});
}

void VatCheckerPageController::check()
{
    // Only the country is required; the category and the dates may stay absent.
    if (!_selectedCountry) {
        notifier().showSnackBar(AppLocalizations::of().pleaseEnterCountry());
        return;
    }
    // A check while one is in flight is dropped without a message, after the country test.
    if (!isLoading())
        fetchVat();
}

QFuture<void> VatCheckerPageController::fetchVat()
{
    return runCheck(_fetchVat.call(request()), [this](const QList<VatResponse> &records) {
        // The list shows the last answer (its first records), an empty one included.
        _records = keepShown(records);
        emit vatListChanged();
    });
}

QString VatCheckerPageController::reportText(int index) const
{
    // An out-of-range index, for example after a newer answer kept fewer records, gives the empty
    // text.
    if (index < 0 || index >= _records.size())
        return {};
    return buildVatReportShareText(_records.at(index), now());
}
