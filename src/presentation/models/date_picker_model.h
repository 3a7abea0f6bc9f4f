#pragma once

#include <QDate>
#include <QDateTime>
#include <QLocale>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <functional>

// The pending value of the date wheels: a year, a month and a day between 1 January 2000 and the
// moment `start` was called. The wheels hold indices; every change keeps the three inside that
// range, so the month wheel of the current year ends at the current month and the day wheel ends
// at the month's last day (or today). Labels are in the locale of the moment `start` ran; the
// date written back is always "yyyy-MM-dd" in ASCII digits.
class DatePickerModel : public QObject
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QDate minimumDate READ minimumDate CONSTANT)
    Q_PROPERTY(QDate maximumDate READ maximumDate NOTIFY rangeChanged)
    Q_PROPERTY(QStringList years READ years NOTIFY rangeChanged)
    Q_PROPERTY(QStringList months READ months NOTIFY monthsChanged)
    Q_PROPERTY(QStringList days READ days NOTIFY daysChanged)
    Q_PROPERTY(int yearIndex READ yearIndex WRITE setYearIndex NOTIFY dateChanged)
    Q_PROPERTY(int monthIndex READ monthIndex WRITE setMonthIndex NOTIFY dateChanged)
    Q_PROPERTY(int dayIndex READ dayIndex WRITE setDayIndex NOTIFY dateChanged)
    Q_PROPERTY(QDate date READ date NOTIFY dateChanged)
    Q_PROPERTY(QString text READ text NOTIFY dateChanged)
    // The language the months are named in (a code such as "de"); the formatting locale's while
    // empty. Digits stay the formatting locale's: only the names are read.
    Q_PROPERTY(QString language MEMBER _language)

public:
    using Clock = std::function<QDateTime()>;

    explicit DatePickerModel(QObject *parent = nullptr);

    // The clock that says what "now" is (the system's unless a test fixes it).
    void setClock(Clock clock);

    // Takes "now" as the range's end and starts at `fieldText` ("yyyy-MM-dd"), or at now when it
    // is empty or not a date, clamped into the range.
    Q_INVOKABLE void start(const QString &fieldText);

    [[nodiscard]] static QDate minimumDate() { return {2000, 1, 1}; }
    [[nodiscard]] QDate maximumDate() const { return _maximum; }
    [[nodiscard]] QStringList years() const { return _years; }
    [[nodiscard]] QStringList months() const { return _months; }
    [[nodiscard]] QStringList days() const { return _days; }
    [[nodiscard]] int yearIndex() const { return _date.year() - minimumDate().year(); }
    [[nodiscard]] int monthIndex() const { return _date.month() - 1; }
    [[nodiscard]] int dayIndex() const { return _date.day() - 1; }
    [[nodiscard]] QDate date() const { return _date; }
    [[nodiscard]] QString text() const { return format(_date); }

    void setYearIndex(int index);
    void setMonthIndex(int index);
    void setDayIndex(int index);

    // `date` as "yyyy-MM-dd" formatted by `locale`, with every digit the locale wrote (Persian,
    // Arabic-Indic...) turned into the ASCII digit of the same value and direction marks dropped.
    [[nodiscard]] static QString format(QDate date, const QLocale &locale = QLocale());
    // A "yyyy-MM-dd" text, in any script's digits; invalid when it is not one.
    [[nodiscard]] static QDate parse(const QString &text);

signals:
    void rangeChanged();
    void monthsChanged();
    void daysChanged();
    void dateChanged();

private:
    // Moves to year/month/day, each pulled into the range in that order (a day past the month's
    // end becomes its last day), and refreshes the labels whose count changed.
    void _moveTo(int year, int month, int day);
    [[nodiscard]] int _monthCount(int year) const;
    [[nodiscard]] int _dayCount(int year, int month) const;

    Clock _clock;
    QLocale _locale;
    QString _language;
    QLocale _monthNames;
    QDate _maximum;
    QDate _date;
    QStringList _years;
    QStringList _months;
    QStringList _days;
    bool _moving = false;
};
