/*
 * Implements the checker base class's property setters, each of which emits its signal only on a
 * real change.
 */
#include "checker_page_controller.h"

#include "utils/log_categories.h"

#include <QVariant>

CheckerPageController::CheckerPageController(Notifier &notifier, QObject *parent)
    : QObject(parent)
    , _notifier(notifier)
    , _clock([] { return std::chrono::time_point_cast<std::chrono::microseconds>(ToolReportBuilder::Clock::now()); })
{
}

void CheckerPageController::setFormKey(QObject *form)
{
    if (_formKey == form)
        return;
    _formKey = form;
    emit formKeyChanged();
}

bool CheckerPageController::validateAttachedForm()
{
    QVariant valid;
    // If the call fails, valid stays an invalid QVariant, and its toBool() is false, so the form
    // counts as invalid and nothing is sent.
    if (!QMetaObject::invokeMethod(_formKey, "validate", Q_RETURN_ARG(QVariant, valid)))
        qCWarning(lcUi, "The checker's form has no validate(); nothing is sent.");
    return valid.toBool();
}

void CheckerPageController::setLoading(bool loading)
{
    if (_isLoading == loading)
        return;
    _isLoading = loading;
    emit isLoadingChanged();
}

void CheckerPageController::setLeftOutCount(int count)
{
    if (_leftOutCount == count)
        return;
    _leftOutCount = count;
    emit leftOutCountChanged();
}
