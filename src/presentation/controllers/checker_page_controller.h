#pragma once

#include "core/async/future_then.h"
#include "core/network/api_result.h"
#include "presentation/controllers/tool_report_builder.h"
#include "utils/notifier.h"

#include <QCoreApplication>
#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <utility>

// What the four banking checkers share: the loading flag that guards against a second request,
// the form that validates the input on Check, and the run of one look-up. A failure is shown
// even when the page has closed meanwhile (the person asked and waits for an answer); a success
// that arrives after the controller is gone touches nothing.
class CheckerPageController : public QObject
{
    Q_OBJECT
    QML_ANONYMOUS

    Q_PROPERTY(bool isLoading READ isLoading NOTIFY isLoadingChanged)
    // The page's Form; its validate() shows each field's message under the field.
    Q_PROPERTY(QObject *formKey READ formKey WRITE setFormKey NOTIFY formKeyChanged)
    // How many records of the last answer the list leaves out (see maxShownRecords).
    Q_PROPERTY(int leftOutCount READ leftOutCount NOTIFY leftOutCountChanged)

public:
    // The most records a list checker keeps and shows of one answer, in the answer's order. A
    // look-up that matches too broadly can answer 100,000 records, which held the window for
    // seconds and took hundreds of megabytes; nobody reads past the first few hundred cards.
    static constexpr qsizetype maxShownRecords = 500;

    [[nodiscard]] bool isLoading() const { return _isLoading; }
    [[nodiscard]] QObject *formKey() const { return _formKey; }
    [[nodiscard]] int leftOutCount() const { return _leftOutCount; }
    void setFormKey(QObject *form);
    // The clock of the shared reports' time line (the system's unless a test fixes it).
    void setClock(std::function<ToolReportBuilder::TimePoint()> clock) { _clock = std::move(clock); }

signals:
    void isLoadingChanged();
    void formKeyChanged();
    void leftOutCountChanged();

protected:
    // `notifier` outlives the controller (start-up's, which lives for the whole run).
    explicit CheckerPageController(Notifier &notifier, QObject *parent = nullptr);

    // Where an input error is shown (the checks that have no form field to show it under).
    [[nodiscard]] Notifier &notifier() const { return _notifier; }
    // The moment a report is stamped with.
    [[nodiscard]] ToolReportBuilder::TimePoint now() const { return _clock(); }

    // Validates through the page's form when one is attached, otherwise by `ownRule` alone (a
    // controller driven without its page).
    template<typename Rule>
    bool formIsValid(Rule &&ownRule)
    {
        if (!_formKey)
            return std::forward<Rule>(ownRule)();
        return validateAttachedForm();
    }

    // Sends `request` and applies its answer: a failure's message in a notification, a success
    // to `onSuccess` (only while the controller lives), and the loading flag cleared after
    // either. The returned future finishes once that is done.
    template<typename T, typename Success>
    QFuture<void> runCheck(QFuture<ApiResult<T>> request, Success &&onSuccess)
    {
        setLoading(true);
        // The application object, not the controller, receives the answer, so that a failure
        // outlives the page; the controller itself is reached only through the guard.
        return Async::then(std::move(request), QCoreApplication::instance(),
                           [self = QPointer<CheckerPageController>(this), notifier = &_notifier,
                            onSuccess = std::forward<Success>(onSuccess)](const ApiResult<T> &result) mutable {
                               if (result.isFailure())
                                   notifier->showSnackBar(result.error().displayMessage());
                               if (!self)
                                   return;
                               if (result.isSuccess())
                                   onSuccess(result.value());
                               self->setLoading(false);
                           });
    }

    // The records of an answer the list keeps: the first maxShownRecords; the rest are counted.
    template<typename T>
    QList<T> keepShown(const QList<T> &records)
    {
        setLeftOutCount(int(qMax<qsizetype>(0, records.size() - maxShownRecords)));
        return records.size() <= maxShownRecords ? records : records.first(maxShownRecords);
    }

private:
    bool validateAttachedForm();
    void setLeftOutCount(int count);
    void setLoading(bool loading);

    Notifier &_notifier;
    std::function<ToolReportBuilder::TimePoint()> _clock;
    QPointer<QObject> _formKey;
    bool _isLoading = false;
    int _leftOutCount = 0;
};
