/*
 * Keeps the IBAN text the user typed, checks that it is not empty, fetches the service's record
 * for it and exposes that record as labelled rows with a valid flag. validForm is the entry point:
 * it ignores calls while loading, then fetches only when the form check passes. fetchIban hands
 * the fetch to runCheck with _applyResponse as the callback that stores the record. The first
 * record that arrives marks the result as shown, and _applyResponse never clears that mark.
 */
#include "iban_checker_page_controller.h"

#include "domain/usecase/fetch_iban_use_case.h"
#include "l10n/app_localizations.h"

#include <QVariantMap>

namespace {

// A field the service left absent still gets its row, with an empty value.
QVariantMap row(const QString &label, const std::optional<QString> &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value.value_or(QString())}};
}

} // namespace

IbanCheckerPageController::IbanCheckerPageController(const Dependencies &dependencies, QObject *parent)
    : CheckerPageController(dependencies.notifier, parent)
    , _fetchIban(dependencies.fetchIban)
{
}

void IbanCheckerPageController::setIbanText(const QString &text)
{
    if (_ibanText == text)
        return;
    _ibanText = text;
    emit ibanTextChanged();
}

QVariantList IbanCheckerPageController::resultRows() const
{
    const IbanResponse &r = _ibanResponse;
    // Eight rows in a fixed order; the labels are literal text and are not localized.
    return {row(QStringLiteral("IBAN:"), r.iban()),
            row(QStringLiteral("Bank Name:"), r.bankName()),
            row(QStringLiteral("Account Number:"), r.accountNumber()),
            row(QStringLiteral("Bank Code:"), r.bankCode()),
            row(QStringLiteral("Country:"), r.country()),
            row(QStringLiteral("CheckSum:"), r.checksum()),
            row(QStringLiteral("Valid:"), r.valid()),
            row(QStringLiteral("BBAN:"), r.bban())};
}

QString IbanCheckerPageController::validateIban(const QString &text) const
{
    return text.isEmpty() ? AppLocalizations::of().pleaseEnterField() : QString();
}

void IbanCheckerPageController::validForm()
{
    if (isLoading())
        return;
    if (formIsValid([this] { return !_ibanText.isEmpty(); }))
        fetchIban();
}

QFuture<void> IbanCheckerPageController::fetchIban()
{
    return runCheck(_fetchIban.call(_ibanText), [this](const IbanResponse &record) { _applyResponse(record); });
}

void IbanCheckerPageController::_applyResponse(const IbanResponse &record)
{
    // Only the exact text "true" is a valid verdict: "TRUE" or "1" from the service is not.
    const bool valid = record.valid() == QStringLiteral("true");
    // Validity is compared too, so a change of verdict alone still emits.
    if (record != _ibanResponse || valid != _isValid) {
        _isValid = valid;
        _ibanResponse = record;
        emit ibanResponseChanged();
    }
    if (!_showResult) {
        _showResult = true;
        emit showResultChanged();
    }
}

QString IbanCheckerPageController::reportText() const
{
    return buildIbanReportShareText(_ibanResponse, now());
}
