#include "date_picker_model.h"

#include <QScopedValueRollback>

#include <algorithm>

DatePickerModel::DatePickerModel(QObject *parent)
    : QObject(parent)
    , _clock([] { return QDateTime::currentDateTime(); })
{
    start(QString());
}

void DatePickerModel::setClock(Clock clock)
{
    _clock = clock ? std::move(clock) : Clock([] { return QDateTime::currentDateTime(); });
}

void DatePickerModel::start(const QString &fieldText)
{
    _locale = QLocale();
    _locale.setNumberOptions(QLocale::OmitGroupSeparator);
    // The formatting locale is US English for most languages: month names would be English.
    _monthNames = _language.isEmpty() ? _locale : QLocale(_language);
    // A clock set before 2000 would leave no range at all: the range then holds its first day.
    _maximum = std::max(_clock().date(), minimumDate());

    _years.clear();
    for (int year = minimumDate().year(); year <= _maximum.year(); ++year)
        _years.append(_locale.toString(year));
    emit rangeChanged();

    QDate begin = parse(fieldText);
    if (!begin.isValid())
        begin = _maximum;
    begin = std::clamp(begin, minimumDate(), _maximum);
    // The lists are rebuilt even when the date is the one of the last opening: the locale or the
    // day may have changed since.
    _months.clear();
    _days.clear();
    _date = QDate();
    _moveTo(begin.year(), begin.month(), begin.day());
}

void DatePickerModel::setYearIndex(int index)
{
    if (_moving)
        return;
    _moveTo(minimumDate().year() + index, _date.month(), _date.day());
}

void DatePickerModel::setMonthIndex(int index)
{
    if (_moving)
        return;
    _moveTo(_date.year(), index + 1, _date.day());
}

void DatePickerModel::setDayIndex(int index)
{
    if (_moving)
        return;
    _moveTo(_date.year(), _date.month(), index + 1);
}

int DatePickerModel::_monthCount(int year) const
{
    return year == _maximum.year() ? _maximum.month() : 12;
}

int DatePickerModel::_dayCount(int year, int month) const
{
    if (year == _maximum.year() && month == _maximum.month())
        return _maximum.day();
    return QDate(year, month, 1).daysInMonth();
}

void DatePickerModel::_moveTo(int year, int month, int day)
{
    year = std::clamp(year, minimumDate().year(), _maximum.year());
    const int monthCount = _monthCount(year);
    month = std::clamp(month, 1, monthCount);
    const int dayCount = _dayCount(year, month);
    day = std::clamp(day, 1, dayCount);

    // The label lists change before the indices, so a wheel never holds an index past its end.
    // A wheel answers a shorter list by moving its own index; that is no choice of the user's.
    const QScopedValueRollback moving(_moving, true);
    if (_months.size() != monthCount) {
        _months.clear();
        for (int m = 1; m <= monthCount; ++m)
            _months.append(_monthNames.standaloneMonthName(m, QLocale::LongFormat));
        emit monthsChanged();
    }
    if (_days.size() != dayCount) {
        _days.clear();
        for (int d = 1; d <= dayCount; ++d)
            _days.append(_locale.toString(d));
        emit daysChanged();
    }
    const QDate date(year, month, day);
    if (date != _date) {
        _date = date;
        emit dateChanged();
    }
}

QString DatePickerModel::format(QDate date, const QLocale &locale)
{
    const QString formatted = locale.toString(date, QStringLiteral("yyyy-MM-dd"));
    QString ascii;
    ascii.reserve(formatted.size());
    for (const QChar c : formatted) {
        const int digit = c.digitValue();
        if (digit >= 0)
            ascii.append(QChar(u'0' + digit));
        else if (c.category() != QChar::Other_Format)
            ascii.append(c);
    }
    return ascii;
}

QDate DatePickerModel::parse(const QString &text)
{
    QString ascii;
    for (const QChar c : text.trimmed()) {
        const int digit = c.digitValue();
        ascii.append(digit >= 0 ? QChar(u'0' + digit) : c);
    }
    return QDate::fromString(ascii, QStringLiteral("yyyy-MM-dd"));
}
