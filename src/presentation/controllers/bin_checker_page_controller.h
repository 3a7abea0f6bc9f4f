#pragma once

#include "data/model/tools/bin_response.h"
#include "presentation/controllers/checker_page_controller.h"

#include <QList>
#include <QVariantList>

class FetchBinUseCase;

// The view-model of the BIN checker: the typed number and the records of the service's last
// answer, in the answer's order.
class BinCheckerPageController : public CheckerPageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the BIN checker route's binding.")

    // The field's text, as typed (the page keeps it here).
    Q_PROPERTY(QString binText READ binText WRITE setBinText NOTIFY binTextChanged)
    // One entry per record shown of the last answer (see maxShownRecords): the card's rows in
    // order, each {label, value}; an absent value is the empty text.
    Q_PROPERTY(QVariantList binList READ binList NOTIFY binListChanged)

public:
    struct Dependencies
    {
        FetchBinUseCase &fetchBin;
        Notifier &notifier;
    };

    // Every dependency outlives the controller.
    explicit BinCheckerPageController(const Dependencies &dependencies, QObject *parent = nullptr);

    [[nodiscard]] QString binText() const { return _binText; }
    void setBinText(const QString &text);
    [[nodiscard]] QVariantList binList() const;
    [[nodiscard]] const QList<BinResponse> &records() const { return _records; }

    // The field's message, or the empty text when the text may be sent; length and digits are
    // the service's to judge.
    Q_INVOKABLE QString validateBin(const QString &text) const;
    // Check: validates the form and, when it passes and nothing is in flight, fetches.
    Q_INVOKABLE void validForm();
    // Sends the typed text unchanged; finishes once the answer is applied or shown.
    QFuture<void> fetchBin();
    // The shared report of record `index` of the last answer; empty for an index out of range.
    Q_INVOKABLE QString reportText(int index) const;

signals:
    void binTextChanged();
    void binListChanged();

private:
    FetchBinUseCase &_fetchBin;
    QString _binText;
    QList<BinResponse> _records;
};
