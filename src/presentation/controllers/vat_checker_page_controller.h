#pragma once

#include "core/enum/vat_type.h"
#include "data/model/tools/vat_response.h"
#include "presentation/controllers/checker_page_controller.h"
#include "presentation/controllers/tool_report_builder.h"

#include <QList>
#include <QVariantList>

#include <functional>
#include <optional>

class FetchVatUseCase;
class VatRequest;

// The view-model of the VAT look-up: the chosen member state (required), rate category and date
// range (both optional), and the rates of the service's last answer. A choice can be replaced
// but never cleared while the page is open.
class VatCheckerPageController : public CheckerPageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the VAT checker route's binding.")

    // The chosen country's code; empty before the first choice.
    Q_PROPERTY(QString selectedCountry READ selectedCountry NOTIFY selectedCountryChanged)
    // The chosen VatType, or undefined before the first choice.
    Q_PROPERTY(QVariant selectedVatType READ selectedVatTypeValue NOTIFY selectedVatTypeChanged)
    // The chosen dates as "yyyy-MM-dd"; empty before the first choice.
    Q_PROPERTY(QString selectedMinDate READ selectedMinDate NOTIFY selectedMinDateChanged)
    Q_PROPERTY(QString selectedMaxDate READ selectedMaxDate NOTIFY selectedMaxDateChanged)
    // The country selector's entries in order, each {code, text} ("Austria (AT)").
    Q_PROPERTY(QVariantList countryEntries READ countryEntries CONSTANT)
    // The category selector's entries in order, each {value (a VatType), text} ("Super Reduced").
    Q_PROPERTY(QVariantList vatTypeEntries READ vatTypeEntries CONSTANT)
    // One entry per record shown of the last answer (see maxShownRecords): {rows: [{label,
    // value}] for country, type, rate and date, category: the long text of the two-line block};
    // a missing value is the empty text.
    Q_PROPERTY(QVariantList vatList READ vatList NOTIFY vatListChanged)

public:
    struct Dependencies
    {
        FetchVatUseCase &fetchVat;
        Notifier &notifier;
    };

    // Every dependency outlives the controller.
    explicit VatCheckerPageController(const Dependencies &dependencies, QObject *parent = nullptr);


    [[nodiscard]] QString selectedCountry() const { return _selectedCountry.value_or(QString()); }
    [[nodiscard]] std::optional<VatType> selectedVatType() const { return _selectedVatType; }
    [[nodiscard]] QVariant selectedVatTypeValue() const;
    [[nodiscard]] QString selectedMinDate() const { return _selectedMinDate.value_or(QString()); }
    [[nodiscard]] QString selectedMaxDate() const { return _selectedMaxDate.value_or(QString()); }
    [[nodiscard]] static QVariantList countryEntries();
    [[nodiscard]] static QVariantList vatTypeEntries();
    [[nodiscard]] QVariantList vatList() const;
    [[nodiscard]] const QList<VatResponse> &records() const { return _records; }

    // Each stores its argument; an undefined or null one changes nothing.
    Q_INVOKABLE void onCountryChange(const QVariant &code);
    Q_INVOKABLE void onVatTypeChange(const QVariant &type);
    Q_INVOKABLE void onMinDateChanged(const QVariant &text);
    Q_INVOKABLE void onMaxDateChanged(const QVariant &text);

    // The look-up the choices make; what has not been chosen is left out.
    [[nodiscard]] VatRequest request() const;

    // Check: without a country it says so and sends nothing; otherwise, when nothing is in
    // flight, fetches.
    Q_INVOKABLE void check();
    // Finishes once the answer is applied or shown.
    QFuture<void> fetchVat();
    // The shared report of record `index` of the last answer, stamped now; empty for an index
    // out of range.
    Q_INVOKABLE QString reportText(int index) const;

signals:
    void selectedCountryChanged();
    void selectedVatTypeChanged();
    void selectedMinDateChanged();
    void selectedMaxDateChanged();
    void vatListChanged();

private:
    FetchVatUseCase &_fetchVat;
    std::optional<QString> _selectedCountry;
    std::optional<VatType> _selectedVatType;
    std::optional<QString> _selectedMinDate;
    std::optional<QString> _selectedMaxDate;
    QList<VatResponse> _records;
};
