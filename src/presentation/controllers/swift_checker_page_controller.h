#pragma once

#include "data/model/tools/swift_response.h"
#include "presentation/controllers/checker_page_controller.h"
#include "presentation/controllers/tool_report_builder.h"

#include <QList>
#include <QVariantList>

#include <functional>

class FetchSwiftUseCase;
class SwiftRequest;

// The view-model of the SWIFT directory search: four criteria (code, bank, city, country), any
// of which may be left empty, and the banks and branches of the service's last answer.
class SwiftCheckerPageController : public CheckerPageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the SWIFT checker route's binding.")

    // The four fields' texts, as typed (the page keeps them here).
    Q_PROPERTY(QString swiftText READ swiftText WRITE setSwiftText NOTIFY swiftTextChanged)
    Q_PROPERTY(QString bankText READ bankText WRITE setBankText NOTIFY bankTextChanged)
    Q_PROPERTY(QString cityText READ cityText WRITE setCityText NOTIFY cityTextChanged)
    Q_PROPERTY(QString countryText READ countryText WRITE setCountryText NOTIFY countryTextChanged)
    // One entry per record shown of the last answer (see maxShownRecords): the card's rows in
    // order, each {label, value}; a missing value reads "-".
    Q_PROPERTY(QVariantList swiftList READ swiftList NOTIFY swiftListChanged)

public:
    struct Dependencies
    {
        FetchSwiftUseCase &fetchSwift;
        Notifier &notifier;
    };

    // Every dependency outlives the controller.
    explicit SwiftCheckerPageController(const Dependencies &dependencies, QObject *parent = nullptr);


    [[nodiscard]] QString swiftText() const { return _swiftText; }
    void setSwiftText(const QString &text);
    [[nodiscard]] QString bankText() const { return _bankText; }
    void setBankText(const QString &text);
    [[nodiscard]] QString cityText() const { return _cityText; }
    void setCityText(const QString &text);
    [[nodiscard]] QString countryText() const { return _countryText; }
    void setCountryText(const QString &text);
    [[nodiscard]] QVariantList swiftList() const;
    [[nodiscard]] const QList<SwiftResponse> &records() const { return _records; }

    // The search the fields make: each trimmed, an empty one left out.
    [[nodiscard]] SwiftRequest request() const;

    // Check: when nothing is in flight and at least one field holds any text (blanks count),
    // fetches; with every field empty it says so and sends nothing.
    Q_INVOKABLE void validForm();
    // Finishes once the answer is applied or shown.
    QFuture<void> fetchSwift();
    // The shared report of record `index` of the last answer, stamped now; empty for an index
    // out of range.
    Q_INVOKABLE QString reportText(int index) const;

signals:
    void swiftTextChanged();
    void bankTextChanged();
    void cityTextChanged();
    void countryTextChanged();
    void swiftListChanged();

private:
    FetchSwiftUseCase &_fetchSwift;
    QString _swiftText;
    QString _bankText;
    QString _cityText;
    QString _countryText;
    QList<SwiftResponse> _records;
};
