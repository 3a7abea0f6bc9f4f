// The date wheels: the range from 1 January 2000 to the moment of opening, the start date pulled
// into it, the day wheel following the month's length, the ASCII text whatever the language; and
// the sheet through the real QML with the mouse wheel, the keys, Cancel and Confirm.

#include "page_harness.h"
#include "popup_probe.h"
#include "presentation/models/date_picker_model.h"

#include <QAccessible>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// Every model test and every opened sheet gets this moment as its clock, so the range ends on 15
// December 2026 and the year wheel runs 2000 to 2026, which is 27 entries. Expected indices such
// as yearIndex 26 and the month and day limits in the clamping rows all follow from it.
const QDateTime fixedNow(QDate(2026, 12, 15), QTime(10, 30));

// Sets the default locale for one test and puts the previous one back.
class DefaultLocale
{
public:
    // _before is taken from QLocale() before setDefault runs, so it keeps the locale that was
    // current when this guard was made.
    explicit DefaultLocale(const QString &name)
        : _before(QLocale())
    {
        QLocale::setDefault(QLocale(name));
    }
    // Guards in one scope are destroyed in reverse order, so each one puts back the locale that
    // was current when it was made, and the first guard's locale is the last one restored.
    ~DefaultLocale() { QLocale::setDefault(_before); }

private:
    QLocale _before;
};

// A field and the picker that writes into it, as a page uses them.
const char *const hostQml = R"(
import QtQuick
import Kelvo
Item {
    property alias picker: picker
    property int confirmations: 0
    TextInput {
        id: field
        objectName: "field"
        width: 200; height: 40
        activeFocusOnTab: true
    }
    DatePickerSheet {
        id: picker
        objectName: "picker"
        onConfirmed: (date) => { field.text = date; ++confirmations; }
    }
}
)";

} // namespace

// The first group of slots drives DatePickerModel directly with an injected clock. The group after
// "Through the real sheet" loads the QML sheet in a Host and acts through clicks, keys, the mouse
// wheel and drags.
class TestDatePicker : public QObject
{
    Q_OBJECT

    // The picker of a host view, opened on `fieldText` with the field focused before.
    struct Host
    {
        // Owns the loaded view, the window, and the picker and field found inside it, so those
        // pointers live only as long as the Host.
        PageHarness harness;
        QObject *picker = nullptr;
        QQuickItem *field = nullptr;

        // Gives false when the QML fails to load or the sheet does not show within 3000 ms.
        // Callers wrap it in QVERIFY.
        bool open(const QString &fieldText)
        {
            if (!harness.load(QString::fromUtf8(hostQml), {}, true))
                return false;
            // The picker is reached through the root item's `picker` alias, not by a search for
            // its object name.
            picker = harness.item()->property("picker").value<QObject *>();
            field = harness.find(QStringLiteral("field"));
            field->setProperty("text", fieldText);
            // The field takes focus before the sheet opens, so the tests can later check that
            // Cancel or Confirm hands focus back to it.
            field->forceActiveFocus();
            // The clock is set before openFor runs, so the range the sheet computes on opening
            // ends at fixedNow and not at the real time.
            qobject_cast<DatePickerModel *>(model())->setClock([] { return fixedNow; });
            // openFor receives the field's text as a QVariant, and the model pulls it into the
            // range in the same way the model tests check.
            QMetaObject::invokeMethod(picker, "openFor", Q_ARG(QVariant, fieldText));
            return QTest::qWaitFor([this] { return PopupProbe::isShown(picker); }, 3000);
        }
        // Wheels and buttons live inside the popup, so they are found through PopupProbe under the
        // picker and not in the host's item tree.
        QQuickItem *item(const char *name) const { return PopupProbe::item(picker, QString::fromLatin1(name)); }
        QObject *model() const { return picker->property("dateModel").value<QObject *>(); }
        // The pending date is the model's ISO text, which the sheet writes into the field only on
        // Confirm.
        QString pending() const { return model()->property("text").toString(); }
        int index(const char *wheel) const { return item(wheel)->property("currentIndex").toInt(); }
        int count(const char *wheel) const { return item(wheel)->property("count").toInt(); }
        QString fieldText() const { return field->property("text").toString(); }
        int confirmations() const { return harness.item()->property("confirmations").toInt(); }
        bool closed() const
        {
            // Polls for up to 3000 ms until the popup is gone, and gives false if it stays.
            return QTest::qWaitFor([this] { return PopupProbe::isGone(picker); }, 3000);
        }
        void key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
        {
            // Keys go to the window, so they reach whichever item has active focus at that moment.
            QTest::keyClick(&harness.window(), key, modifiers);
        }
        // One notch of a mouse wheel over `target`: away from the user (+120) or towards (-120).
        void turn(QQuickItem *target, int angle)
        {
            // The wheel's centre in scene coordinates, so the event lands on that wheel and not on
            // its neighbours.
            const QPointF at = target->mapToScene(QPointF(target->width() / 2, target->height() / 2));
            // Only angleDelta is set; pixelDelta stays zero and inverted is false. A value of 120
            // is one standard notch, so 60 is half a notch and -240 is two notches.
            QWheelEvent event(at, harness.window().mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            // The event is sent to the window at once, and the window passes it to the item under
            // the point.
            QGuiApplication::sendEvent(&harness.window(), &event);
        }
    };

private slots:
    void theStartIsPulledIntoTheRange_data()
    {
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QDate>("start");
        // With the field empty, the start is the clock's date, 2026-12-15.
        QTest::newRow("empty field: now") << "" << fixedNow.date();
        QTest::newRow("a date in the range") << "2024-03-01" << QDate(2024, 3, 1);
        QTest::newRow("the first day") << "2000-01-01" << QDate(2000, 1, 1);
        // Dates before the range move to its first day, and dates after fixedNow, text that is not
        // a date, and impossible days all fall back to fixedNow.
        QTest::newRow("before 2000") << "1999-12-31" << QDate(2000, 1, 1);
        QTest::newRow("long before") << "0850-06-01" << QDate(2000, 1, 1);
        QTest::newRow("tomorrow") << "2026-12-16" << fixedNow.date();
        QTest::newRow("years ahead") << "2031-01-01" << fixedNow.date();
        QTest::newRow("not a date") << "next week" << fixedNow.date();
        QTest::newRow("no such day") << "2023-02-29" << fixedNow.date();
        QTest::newRow("another pattern") << "01/03/2024" << fixedNow.date();
        // The model reads digits in Persian script as a date inside the range, so this row keeps
        // 2024-03-01.
        QTest::newRow("Persian digits") << QStringLiteral("۲۰۲۴-۰۳-۰۱") << QDate(2024, 3, 1);
    }
    void theStartIsPulledIntoTheRange()
    {
        QFETCH(QString, fieldText);
        QFETCH(QDate, start);
        // With en_US as the default locale, the year labels compare as ASCII "2000" and "2026".
        DefaultLocale english(QStringLiteral("en_US"));
        DatePickerModel model;
        model.setClock([] { return fixedNow; });
        model.start(fieldText);
        QCOMPARE(model.date(), start);
        QCOMPARE(model.maximumDate(), fixedNow.date());
        QCOMPARE(model.years().size(), 27);
        QCOMPARE(model.years().first(), QStringLiteral("2000"));
        QCOMPARE(model.years().last(), QStringLiteral("2026"));
        // Each index is counted from the start of its wheel. For 2024-03-01 that gives year 24,
        // month 2 and day 0.
        QCOMPARE(model.yearIndex(), start.year() - 2000);
        QCOMPARE(model.monthIndex(), start.month() - 1);
        QCOMPARE(model.dayIndex(), start.day() - 1);
        QCOMPARE(model.text(), start.toString(Qt::ISODate));
    }

    void theRangeEndsAtTheMomentOfOpening()
    {
        QDateTime now = fixedNow;
        DatePickerModel model;
        // The lambda captures `now` by reference, so moving `now` forward later changes what the
        // model reads the next time it asks the clock.
        model.setClock([&now] { return now; });
        model.start(QStringLiteral("2026-12-15"));
        QCOMPARE(model.date(), QDate(2026, 12, 15));
        // A date opened once stays the end while the sheet is open, even past midnight.
        now = now.addDays(1);
        // Index 15 would be 16 December. The model still holds the maximum it read at start, 15
        // December, so the date stays there.
        model.setDayIndex(15);
        QCOMPARE(model.date(), QDate(2026, 12, 15));
        // The next opening reaches the new day.
        model.start(QStringLiteral("2026-12-16"));
        QCOMPARE(model.date(), QDate(2026, 12, 16));
    }

    void theDayWheelFollowsTheMonth_data()
    {
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("wheel");
        QTest::addColumn<int>("index");
        QTest::addColumn<QDate>("pending");
        QTest::addColumn<int>("months");
        QTest::addColumn<int>("days");
        // Each row gives a start date, the wheel to set, a raw index (which may lie outside the
        // wheel), the expected date, and the month and day counts. For example, 31 January 2024
        // moved to month index 1 gives 29 February, because 2024 is a leap year.
        QTest::newRow("31 January to February, leap year") << "2024-01-31" << "month" << 1 << QDate(2024, 2, 29) << 12 << 29;
        QTest::newRow("31 January to February") << "2023-01-31" << "month" << 1 << QDate(2023, 2, 28) << 12 << 28;
        QTest::newRow("29 February to a common year") << "2024-02-29" << "year" << 23 << QDate(2023, 2, 28) << 12 << 28;
        QTest::newRow("28 February to a leap year") << "2023-02-28" << "year" << 24 << QDate(2024, 2, 28) << 12 << 29;
        QTest::newRow("31 March to April") << "2024-03-31" << "month" << 3 << QDate(2024, 4, 30) << 12 << 30;
        QTest::newRow("30 April to May keeps the day") << "2024-04-30" << "month" << 4 << QDate(2024, 5, 30) << 12 << 31;
        // Index 40 is beyond April's 30 days, so it is held at the last day. Row 173 holds -3 at
        // the first day.
        QTest::newRow("a day past the end") << "2024-04-01" << "day" << 40 << QDate(2024, 4, 30) << 12 << 30;
        QTest::newRow("a day before the first") << "2024-04-10" << "day" << -3 << QDate(2024, 4, 1) << 12 << 30;
        // Year index 26 turns 2025-12-31 into 2026-12-31, which is after fixedNow, so the day
        // drops to 15 and the day wheel has 15 entries.
        QTest::newRow("into this year: the month stops at now") << "2025-12-31" << "year" << 26 << QDate(2026, 12, 15) << 12 << 15;
        // Index 99 is held at the last year, index 26, which gives 2026-05-05. May is before
        // December, so all 31 days remain.
        QTest::newRow("a year past the end") << "2020-05-05" << "year" << 99 << QDate(2026, 5, 5) << 12 << 31;
        QTest::newRow("a year before the first") << "2020-05-05" << "year" << -1 << QDate(2000, 5, 5) << 12 << 31;
    }
    void theDayWheelFollowsTheMonth()
    {
        QFETCH(QString, start);
        QFETCH(QString, wheel);
        QFETCH(int, index);
        QFETCH(QDate, pending);
        QFETCH(int, months);
        QFETCH(int, days);
        DatePickerModel model;
        model.setClock([] { return fixedNow; });
        model.start(start);
        // The spy is made after start, so it counts only the change caused by the wheel in each
        // row.
        QSignalSpy changed(&model, &DatePickerModel::dateChanged);
        if (wheel == QLatin1String("year"))
            model.setYearIndex(index);
        else if (wheel == QLatin1String("month"))
            model.setMonthIndex(index);
        else
            model.setDayIndex(index);
        QCOMPARE(model.date(), pending);
        QCOMPARE(model.months().size(), months);
        QCOMPARE(model.days().size(), days);
        QCOMPARE(model.dayIndex(), pending.day() - 1);
        QVERIFY(model.dayIndex() < model.days().size());
        // Exactly one dateChanged is expected, even when the index is clamped and the day is
        // pulled in as well.
        QCOMPARE(changed.count(), 1);
    }

    void theMonthWheelOfThisYearEndsAtThisMonth()
    {
        DatePickerModel model;
        // The clock here is 10 March 2026, so the last year's months stop at March and its days
        // stop at the 10th.
        model.setClock([] { return QDateTime(QDate(2026, 3, 10), QTime(9, 0)); });
        model.start(QStringLiteral("2025-08-20"));
        QCOMPARE(model.months().size(), 12);
        // 2026-08-20 would be after the clock, so the date comes down to 2026-03-10, leaving 3
        // months and 10 days.
        model.setYearIndex(26);
        QCOMPARE(model.date(), QDate(2026, 3, 10));
        QCOMPARE(model.months().size(), 3);
        QCOMPARE(model.days().size(), 10);
        // February 2026 is before the current month, so it has all 28 days, and day 10 is kept.
        model.setMonthIndex(1);
        QCOMPARE(model.date(), QDate(2026, 2, 10));
        QCOMPARE(model.days().size(), 28);
    }

    void theTextIsAsciiInEveryLocale_data()
    {
        QTest::addColumn<QString>("locale");
        QTest::newRow("English") << "en_US";
        QTest::newRow("Persian") << "fa_IR";
        QTest::newRow("Arabic, Egypt") << "ar_EG";
        QTest::newRow("Urdu") << "ur_PK";
        QTest::newRow("Pashto") << "ps_AF";
        QTest::newRow("German") << "de_DE";
    }
    void theTextIsAsciiInEveryLocale()
    {
        QFETCH(QString, locale);
        DefaultLocale language(locale);
        // The static format writes ASCII ISO text whatever the default locale is, including
        // locales that have their own digits.
        QCOMPARE(DatePickerModel::format(QDate(2024, 3, 1)), QStringLiteral("2024-03-01"));
        DatePickerModel model;
        model.setClock([] { return fixedNow; });
        // An empty start falls back to fixedNow, and its text must be ASCII as well.
        model.start(QString());
        QCOMPARE(model.text(), QStringLiteral("2026-12-15"));
        model.start(QStringLiteral("2009-10-08"));
        QCOMPARE(model.text(), QStringLiteral("2009-10-08"));
    }

    void persianLabelsKeepTheirDigits()
    {
        // The point of the conversion: the Persian locale itself writes Persian digits.
        const QLocale persian(QStringLiteral("fa_IR"));
        QCOMPARE(persian.toString(QDate(2024, 3, 1), QStringLiteral("yyyy-MM-dd")).contains(QLatin1Char('2')), false);
        DefaultLocale language(QStringLiteral("fa_IR"));
        DatePickerModel model;
        model.setClock([] { return fixedNow; });
        model.start(QStringLiteral("2024-03-01"));
        // The wheel labels take the locale's digits and month names, while text, checked below,
        // stays ASCII.
        QCOMPARE(model.years().first(), QStringLiteral("۲۰۰۰"));
        QCOMPARE(model.days().first(), QStringLiteral("۱"));
        QCOMPARE(model.months().first(), persian.standaloneMonthName(1));
        QCOMPARE(model.text(), QStringLiteral("2024-03-01"));
    }

    // The language switched while the wheels are shown: every label in the new language and its
    // digits at once, the date and the range as they were.
    void aLanguageSwitchWritesTheLabelsAgain()
    {
        DefaultLocale english(QStringLiteral("en_US"));
        DatePickerModel model;
        model.setClock([] { return fixedNow; });
        // The language is set before start, so the first labels are English and the spy below sees
        // only the changes that come from switching.
        model.setLanguage(QStringLiteral("en"));
        model.start(QStringLiteral("2024-10-08"));
        QCOMPARE(model.months().at(9), QStringLiteral("October"));
        QSignalSpy months(&model, &DatePickerModel::monthsChanged);

        DefaultLocale persian(QStringLiteral("fa_IR"));
        model.setLanguage(QStringLiteral("fa"));
        // The months list must be announced again, or a wheel already on screen would keep its old
        // labels.
        QVERIFY(months.count() > 0);
        QCOMPARE(model.months().at(9), QLocale(QStringLiteral("fa")).standaloneMonthName(10));
        QCOMPARE(model.years().first(), QStringLiteral("۲۰۰۰"));
        QCOMPARE(model.days().first(), QStringLiteral("۱"));
        QCOMPARE(model.text(), QStringLiteral("2024-10-08"));
        QCOMPARE(model.maximumDate(), fixedNow.date());

        // The default locale goes back to en_US here, yet the month labels come out German. This
        // shows that the labels follow setLanguage rather than the default locale.
        DefaultLocale german(QStringLiteral("en_US"));
        model.setLanguage(QStringLiteral("de"));
        QCOMPARE(model.months().at(9), QStringLiteral("Oktober"));
        QCOMPARE(model.years().first(), QStringLiteral("2000"));
        QCOMPARE(model.text(), QStringLiteral("2024-10-08"));
    }

    // Through the real sheet.

    void confirmWithoutTurningWritesTheStart_data()
    {
        QTest::addColumn<QString>("fieldText");
        QTest::addColumn<QString>("written");
        QTest::addColumn<QString>("locale");
        QTest::newRow("a date") << "2024-01-31" << "2024-01-31" << "en_US";
        // The expected text is built from fixedNow, so this row follows any change to that moment.
        QTest::newRow("no date yet: today") << "" << fixedNow.date().toString(Qt::ISODate) << "en_US";
        QTest::newRow("before 2000") << "1990-05-05" << "2000-01-01" << "en_US";
        QTest::newRow("Persian, a date") << "2024-03-01" << "2024-03-01" << "fa_IR";
        QTest::newRow("Persian, no date yet") << "" << fixedNow.date().toString(Qt::ISODate) << "fa_IR";
    }
    void confirmWithoutTurningWritesTheStart()
    {
        QFETCH(QString, fieldText);
        QFETCH(QString, written);
        QFETCH(QString, locale);
        // The locale is set before the Host is made, so the QML sheet is created under it.
        DefaultLocale language(locale);
        Host host;
        QVERIFY(host.open(fieldText));
        // The sheet's height must be exactly 300.
        QCOMPARE(host.picker->property("height").toReal(), 300.0);
        QCOMPARE(host.pending(), written);
        // The wheel indices come from the written date. For "1990-05-05" the written date is
        // 2000-01-01, so all three wheels must be at 0.
        const QDate start = QDate::fromString(written, Qt::ISODate);
        QCOMPARE(host.index("yearWheel"), start.year() - 2000);
        QCOMPARE(host.index("monthWheel"), start.month() - 1);
        QCOMPARE(host.index("dayWheel"), start.day() - 1);
        // Confirm is clicked without turning any wheel, so the start date itself must be written.
        host.harness.click(host.item("datePickerConfirm"));
        QVERIFY(host.closed());
        QCOMPARE(host.fieldText(), written);
        QCOMPARE(host.confirmations(), 1);
        // Focus is back on the field.
        QTRY_COMPARE(host.harness.window().activeFocusItem(), host.field);
    }

    void cancellingChangesNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Cancel clicked") << "click";
        QTest::newRow("Cancel by keys") << "keys";
        QTest::newRow("Esc") << "escape";
    }
    void cancellingChangesNothing()
    {
        QFETCH(QString, how);
        Host host;
        QVERIFY(host.open(QStringLiteral("2024-01-31")));
        // The year wheel has focus when the sheet opens, and Down moves 2024 to 2025, so there is
        // a pending change for the cancel to throw away.
        host.key(Qt::Key_Down);
        QCOMPARE(host.pending(), QStringLiteral("2025-01-31"));
        if (how == QLatin1String("click")) {
            host.harness.click(host.item("datePickerCancel"));
        } else if (how == QLatin1String("keys")) {
            // Back from the year wheel to Cancel, the first control, and Enter on it.
            host.key(Qt::Key_Backtab);
            // The tab order is year, month, day, Cancel, Confirm, then back to year. From the year
            // wheel, the first Backtab lands on Confirm and the second on Cancel.
            host.key(Qt::Key_Backtab);
            QCOMPARE(host.harness.window().activeFocusItem(), host.item("datePickerCancel"));
            host.key(Qt::Key_Return);
        } else {
            host.key(Qt::Key_Escape);
        }
        QVERIFY(host.closed());
        // The field keeps its text, and no confirmed signal was counted.
        QCOMPARE(host.fieldText(), QStringLiteral("2024-01-31"));
        QCOMPARE(host.confirmations(), 0);
        QTRY_COMPARE(host.harness.window().activeFocusItem(), host.field);
    }

    void theKeysTurnTheWheels()
    {
        Host host;
        QVERIFY(host.open(QStringLiteral("2024-01-31")));
        QQuickItem *year = host.item("yearWheel");
        // Opening the sheet gives the keys to the year wheel, shown with a visual focus ring.
        QCOMPARE(host.harness.window().activeFocusItem(), year);
        QVERIFY(year->property("visualFocus").toBool());
        // Up moves the year wheel back one year, from 2024 to 2023.
        host.key(Qt::Key_Up);
        QCOMPARE(host.pending(), QStringLiteral("2023-01-31"));
        host.key(Qt::Key_Tab);
        QCOMPARE(host.harness.window().activeFocusItem(), host.item("monthWheel"));
        // February of a common year: the day wheel shrinks to 28 and keeps its last day.
        host.key(Qt::Key_Down);
        QCOMPARE(host.pending(), QStringLiteral("2023-02-28"));
        // QTRY polls until the day wheel shows the model's new count and index.
        QTRY_COMPARE(host.count("dayWheel"), 28);
        QTRY_COMPARE(host.index("dayWheel"), 27);
        QCOMPARE(host.index("monthWheel"), 1);
        host.key(Qt::Key_Tab);
        QCOMPARE(host.harness.window().activeFocusItem(), host.item("dayWheel"));
        // Home moves the day wheel to its first entry.
        host.key(Qt::Key_Home);
        QCOMPARE(host.pending(), QStringLiteral("2023-02-01"));
        // The day wheel goes round: before the first day is the last.
        host.key(Qt::Key_Up);
        QCOMPARE(host.pending(), QStringLiteral("2023-02-28"));
        // Back on the year wheel, which stops at its ends.
        host.key(Qt::Key_Tab, Qt::ShiftModifier);
        host.key(Qt::Key_Backtab);
        QCOMPARE(host.harness.window().activeFocusItem(), year);
        host.key(Qt::Key_End);
        // End goes to 2026, and a further Down stays there. February 2026 is before December, so
        // the 28th is kept.
        host.key(Qt::Key_Down);
        QCOMPARE(host.pending(), QDate(2026, 2, 28).toString(Qt::ISODate));
        host.key(Qt::Key_Home);
        // After Home, Up cannot go below 2000, so the index stays 0.
        host.key(Qt::Key_Up);
        QCOMPARE(host.pending(), QStringLiteral("2000-02-28"));
        QCOMPARE(host.index("yearWheel"), 0);
        // Leap year 2000: the day wheel grows back to 29 and the day stays.
        QTRY_COMPARE(host.count("dayWheel"), 29);
        // The index stays 27, which is the 28th, even though the wheel grows to 29 entries.
        QCOMPARE(host.index("dayWheel"), 27);
        // Return with a wheel focused confirms the date, just as clicking Confirm does.
        host.key(Qt::Key_Return);
        QVERIFY(host.closed());
        QCOMPARE(host.fieldText(), QStringLiteral("2000-02-28"));
        QCOMPARE(host.confirmations(), 1);
    }

    void theTabOrderRunsThroughButtonsAndWheels()
    {
        Host host;
        QVERIFY(host.open(QStringLiteral("2024-01-31")));
        // The year wheel already has focus, so five Tabs pass through the other controls and come
        // back round to it.
        const QStringList order{QStringLiteral("monthWheel"), QStringLiteral("dayWheel"), QStringLiteral("datePickerCancel"),
                                QStringLiteral("datePickerConfirm"), QStringLiteral("yearWheel")};
        for (const QString &name : order) {
            host.key(Qt::Key_Tab);
            QQuickItem *focused = host.harness.window().activeFocusItem();
            QCOMPARE(focused ? focused->objectName() : QString(), name);
            QVERIFY2(focused->property("visualFocus").toBool(), qPrintable(name));
            // Each control must give a screen reader a name that is not empty.
            QVERIFY(!QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name).isEmpty());
        }
        // Space presses the focused button like a click.
        host.key(Qt::Key_Backtab);
        QCOMPARE(host.harness.window().activeFocusItem(), host.item("datePickerConfirm"));
        host.key(Qt::Key_Space);
        QVERIFY(host.closed());
        QCOMPARE(host.fieldText(), QStringLiteral("2024-01-31"));
    }

    void theMouseWheelTurnsTheWheelUnderIt()
    {
        Host host;
        QVERIFY(host.open(QStringLiteral("2024-01-31")));
        // Towards the user: the next month; the day follows February's length.
        host.turn(host.item("monthWheel"), -120);
        QCOMPARE(host.pending(), QStringLiteral("2024-02-29"));
        QTRY_COMPARE(host.index("monthWheel"), 1);
        QTRY_COMPARE(host.count("dayWheel"), 29);
        QTRY_COMPARE(host.index("dayWheel"), 28);
        // Away from the user: the day before; half notches (a touchpad) add up.
        host.turn(host.item("dayWheel"), 120);
        QCOMPARE(host.pending(), QStringLiteral("2024-02-28"));
        host.turn(host.item("dayWheel"), 60);
        QCOMPARE(host.pending(), QStringLiteral("2024-02-28"));
        host.turn(host.item("dayWheel"), 60);
        QCOMPARE(host.pending(), QStringLiteral("2024-02-27"));
        // Two notches towards the user move the year from 2024 to 2026.
        host.turn(host.item("yearWheel"), -240);
        QCOMPARE(host.pending(), QStringLiteral("2026-02-27"));
        QTRY_COMPARE(host.index("yearWheel"), 26);
        host.harness.click(host.item("datePickerConfirm"));
        QVERIFY(host.closed());
        QCOMPARE(host.fieldText(), QStringLiteral("2026-02-27"));
    }

    void aDragTurnsAWheelToo()
    {
        Host host;
        QVERIFY(host.open(QStringLiteral("2024-06-15")));
        QQuickItem *day = host.item("dayWheel");
        const QPoint from = PopupProbe::centreOf(day);
        // A step is a fifth of the wheel's height, and the drag moves up by two of them.
        const int step = int(day->height() / 5);
        QTest::mousePress(&host.harness.window(), Qt::LeftButton, Qt::NoModifier, from);
        // The pointer moves up 4 pixels at a time with a 5 ms delay, so the wheel sees a drag
        // rather than one jump.
        for (int moved = 1; moved <= 2 * step; moved += 4)
            QTest::mouseMove(&host.harness.window(), from - QPoint(0, moved), 5);
        QTest::mouseRelease(&host.harness.window(), Qt::LeftButton, Qt::NoModifier, from - QPoint(0, 2 * step), 5);
        // Dragging up by two steps moves the day forward two, from 15 to 17. QTRY waits for the
        // wheel to settle after release.
        QTRY_COMPARE(host.pending(), QStringLiteral("2024-06-17"));
        host.key(Qt::Key_Return);
        QVERIFY(host.closed());
        QCOMPARE(host.fieldText(), QStringLiteral("2024-06-17"));
    }
};

// Builds a main function that starts an application object and runs every private slot as a test,
// with each _data slot feeding its rows.
QTEST_MAIN(TestDatePicker)
#include "tst_date_picker.moc"
