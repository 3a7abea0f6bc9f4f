#pragma once

#include "data/model/tools/iban_response.h"
#include "presentation/controllers/checker_page_controller.h"
#include "presentation/controllers/tool_report_builder.h"

#include <QVariantList>

#include <functional>

class FetchIbanUseCase;

// The view-model of the IBAN checker: the typed account number, the service's last answer and
// its verdict. The verdict and every value are the service's; the program checks nothing itself.
class IbanCheckerPageController : public CheckerPageController
{
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Made by the IBAN checker route's binding.")

    // The field's text, as typed (the page keeps it here).
    Q_PROPERTY(QString ibanText READ ibanText WRITE setIbanText NOTIFY ibanTextChanged)
    // A check has succeeded at least once on this page.
    Q_PROPERTY(bool showResult READ showResult NOTIFY showResultChanged)
    Q_PROPERTY(bool isValid READ isValid NOTIFY ibanResponseChanged)
    // The card's rows in order, each {label, value}; an absent value is the empty text.
    Q_PROPERTY(QVariantList resultRows READ resultRows NOTIFY ibanResponseChanged)

public:
    struct Dependencies
    {
        FetchIbanUseCase &fetchIban;
        Notifier &notifier;
    };

    // Every dependency outlives the controller.
    explicit IbanCheckerPageController(const Dependencies &dependencies, QObject *parent = nullptr);


    [[nodiscard]] QString ibanText() const { return _ibanText; }
    void setIbanText(const QString &text);
    [[nodiscard]] bool showResult() const { return _showResult; }
    [[nodiscard]] bool isValid() const { return _isValid; }
    [[nodiscard]] const IbanResponse &ibanResponse() const { return _ibanResponse; }
    [[nodiscard]] QVariantList resultRows() const;

    // The field's message, or the empty text when the text may be sent (blanks count as filled).
    Q_INVOKABLE QString validateIban(const QString &text) const;
    // Check: validates the form and, when it passes and nothing is in flight, fetches.
    Q_INVOKABLE void validForm();
    // Sends the typed text unchanged; finishes once the answer is applied or shown.
    QFuture<void> fetchIban();
    // The shared report of the last answer, stamped now.
    Q_INVOKABLE QString reportText() const;

signals:
    void ibanTextChanged();
    void showResultChanged();
    void ibanResponseChanged();

private:
    void _applyResponse(const IbanResponse &record);

    FetchIbanUseCase &_fetchIban;
    QString _ibanText;
    bool _showResult = false;
    bool _isValid = false;
    IbanResponse _ibanResponse;
};
