/*
 * Keeps the four typed criteria and turns them into a trimmed SwiftRequest. On validForm it sends
 * that request through the base class's runCheck, provided some field holds text and no check is
 * in flight. The answer's kept records replace _records and reach the page as nested row lists.
 * reportText builds the shared text of one of those records.
 */
#include "swift_checker_page_controller.h"

#include "data/model/tools/swift_request.h"
#include "domain/usecase/fetch_swift_use_case.h"
#include "l10n/app_localizations.h"

#include <QVariantMap>

namespace {

QVariantMap row(const QString &label, const std::optional<QString> &value)
{
    return {{QStringLiteral("label"), label}, {QStringLiteral("value"), value.value_or(QStringLiteral("-"))}};
}

QVariantList rows(const SwiftResponse &r)
{
    return {row(QStringLiteral("Country:"), r.country()),
            row(QStringLiteral("Country Code:"), r.countryCode()),
            row(QStringLiteral("Swift Code:"), r.swiftCode()),
            row(QStringLiteral("Bank Name:"), r.bankName()),
            row(QStringLiteral("City:"), r.city()),
            row(QStringLiteral("Branch:"), r.branch())};
}

std::optional<QString> criterion(const QString &text)
{
    const QString trimmed = text.trimmed();
    // A field of only blanks becomes absent: "  Paris " is sent as "Paris", and "   " is not sent
    // at all.
    return trimmed.isEmpty() ? std::nullopt : std::optional<QString>(trimmed);
}

void assign(QString &field, const QString &text, SwiftCheckerPageController *controller,
            void (SwiftCheckerPageController::*changed)())
{
    // Compares the raw text, so adding a trailing blank still counts as a change and emits.
    if (field == text)
        return;
    field = text;
    emit(controller->*changed)();
}

} // namespace

SwiftCheckerPageController::SwiftCheckerPageController(const Dependencies &dependencies, QObject *parent)
    : CheckerPageController(dependencies.notifier, parent)
    , _fetchSwift(dependencies.fetchSwift)
{
}

void SwiftCheckerPageController::setSwiftText(const QString &text)
{
    assign(_swiftText, text, this, &SwiftCheckerPageController::swiftTextChanged);
}

void SwiftCheckerPageController::setBankText(const QString &text)
{
    assign(_bankText, text, this, &SwiftCheckerPageController::bankTextChanged);
}

void SwiftCheckerPageController::setCityText(const QString &text)
{
    assign(_cityText, text, this, &SwiftCheckerPageController::cityTextChanged);
}

void SwiftCheckerPageController::setCountryText(const QString &text)
{
    assign(_countryText, text, this, &SwiftCheckerPageController::countryTextChanged);
}

QVariantList SwiftCheckerPageController::swiftList() const
{
    QVariantList list;
    list.reserve(_records.size());
    for (const SwiftResponse &record : _records)
        list.append(QVariant(rows(record)));
    return list;
}

SwiftRequest SwiftCheckerPageController::request() const
{
    // Each criterion goes through criterion(), so the request carries only the fields with text
    // left after trimming.
    return SwiftRequest({.swift = criterion(_swiftText),
                         .bank = criterion(_bankText),
                         .city = criterion(_cityText),
                         .country = criterion(_countryText)});
}

void SwiftCheckerPageController::validForm()
{
    // A press while a check is in flight is dropped without a message.
    if (isLoading())
        return;
    // Blanks pass this check on purpose: trimmed away, they make a search without criteria,
    // which the service answers with its whole directory.
    if (_swiftText.isEmpty() && _bankText.isEmpty() && _cityText.isEmpty() && _countryText.isEmpty()) {
        notifier().showSnackBar(AppLocalizations::of().enterAtLeastOne());
        return;
    }
    fetchSwift();
}

QFuture<void> SwiftCheckerPageController::fetchSwift()
{
    return runCheck(_fetchSwift.call(request()), [this](const QList<SwiftResponse> &records) {
        // The list shows the last answer (its first records), an empty one included.
        _records = keepShown(records);
        emit swiftListChanged();
    });
}

QString SwiftCheckerPageController::reportText(int index) const
{
    // Guards the page's index against a list that a newer answer may have shortened.
    if (index < 0 || index >= _records.size())
        return {};
    return buildSwiftReportShareText(_records.at(index), now());
}
