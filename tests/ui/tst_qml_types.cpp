// The enumerations and the application controller as QML sees them, and the texts they store.

#include "core/enum/currency_convertor_type.h"
#include "core/enum/vat_type.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "presentation/controllers/kelvo_app_controller.h"
#include "presentation/shell/ui_services.h"
#include "support/fake_finance_api_repository.h"
#include "support/recording_notifier.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// Runs QML through a real QQmlEngine to check that the C++ enumerations resolve by name there, and
// that a currency set from QML is written to the settings file as the same two texts and read back
// on a later start.
class TestQmlTypes : public QObject
{
    Q_OBJECT

    std::unique_ptr<QObject> evaluate(QQmlEngine &engine, const QByteArray &body)
    {
        // The body is wrapped in a QtObject with the Kelvo and Kelvo.Theme imports, so a row only
        // needs a property line; the qrc address gives the inline source a base URL and a name in
        // error messages, and nothing is read from it.
        QQmlComponent component(&engine);
        component.setData("import QtQuick\nimport Kelvo\nimport Kelvo.Theme\nQtObject {\n" + body + "\n}",
                          QUrl(QStringLiteral("qrc:/tst_qml_types.qml")));
        // create() returns null when the source does not compile; the error text is printed so the
        // failing row shows why, and the null pointer goes back for the caller's QVERIFY to fail
        // on.
        std::unique_ptr<QObject> object(component.create());
        if (!object)
            qWarning().noquote() << component.errorString();
        return object;
    }

private slots:
    // Each row pairs a QML expression with the C++ enumerator it must equal, and the expression
    // doubles as the row's name.
    void enumeratorsAreVisibleByName_data()
    {
        QTest::addColumn<QByteArray>("expression");
        QTest::addColumn<int>("value");
        // The generic lambda takes any of the enumeration types, and int(value) puts them all in
        // one int column: the row "VatType.Standard" expects int(VatType::Standard).
        const auto add = [](const char *expression, auto value) {
            QTest::newRow(expression) << QByteArray(expression) << int(value);
        };
        add("CurrencyConvertorType.Kelvo", CurrencyConvertorType::Kelvo);
        add("CurrencyConvertorType.Euro", CurrencyConvertorType::Euro);
        add("CurrencyConvertorType.Aed", CurrencyConvertorType::Aed);
        add("CurrencyConvertorType.Tether", CurrencyConvertorType::Tether);
        add("CurrencyConvertorType.Dollar", CurrencyConvertorType::Dollar);
        add("VatType.Standard", VatType::Standard);
        add("VatType.SuperReduced", VatType::SuperReduced);
        add("VatType.NotApplicable", VatType::NotApplicable);
        add("DeviceType.SmallPhone", DeviceType::SmallPhone);
        add("DeviceType.Tablet", DeviceType::Tablet);
        add("DeviceType.LargeTablet", DeviceType::LargeTablet);
    }
    void enumeratorsAreVisibleByName()
    {
        QFETCH(QByteArray, expression);
        QFETCH(int, value);
        QQmlEngine engine;
        // The Kelvo modules are looked up under this resource prefix, and each row builds its own
        // engine, so each one adds the path.
        engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        const auto object = evaluate(engine, "property var value: " + expression);
        QVERIFY(object);
        const QVariant read = object->property("value");
        // A name QML cannot see evaluates to undefined, which reads back as an invalid QVariant;
        // checking for that keeps an unknown enumerator from passing as 0.
        QVERIFY2(read.isValid() && !read.isNull(), expression.constData());
        QCOMPARE(read.toInt(), value);
    }

    // A choice made in QML is stored in the texts that earlier versions wrote and read back.
    void aChoiceFromQmlStoresTheSameTexts_data()
    {
        // value is spliced into the QML as an enumerator name, name is the text stored under the
        // drop-down key, and symbol is the text stored under the currency key.
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("symbol");
        QTest::newRow("kelvo") << QByteArray("Kelvo") << "kelvo" << "KELVO";
        QTest::newRow("euro") << QByteArray("Euro") << "euro" << "EUR_IST";
        QTest::newRow("aed") << QByteArray("Aed") << "aed" << "AED";
        QTest::newRow("tether") << QByteArray("Tether") << "tether" << "USDT";
        QTest::newRow("dollar") << QByteArray("Dollar") << "dollar" << "USD_IST";
    }
    void aChoiceFromQmlStoresTheSameTexts()
    {
        QFETCH(QByteArray, value);
        QFETCH(QString, name);
        QFETCH(QString, symbol);
        // The temporary directory removes itself when the test ends, so the INI file never touches
        // the user's real preferences.
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("prefs.ini"));
        UiServices ui;
        RecordingNotifier notifier;
        FakeFinanceApiRepository repository;
        FetchPrefLangUseCase useCase(&repository);
        {
            QSettings preferences(path, QSettings::IniFormat);
            KelvoAppController controller(&preferences, &useCase, &notifier);
            QQmlEngine engine;
            engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
            QQmlComponent component(&engine);
            // Component.onCompleted runs inside createWithInitialProperties, after the required
            // app property is set, so the save has already happened when the object comes back.
            component.setData("import QtQuick\nimport Kelvo\nQtObject {\n"
                              "required property KelvoAppController app\n"
                              "Component.onCompleted: { app.selectedCurrency = CurrencyConvertorType."
                                  + value + "; app.saveSelectedCurrency(app.selectedCurrency) }\n}",
                              QUrl(QStringLiteral("qrc:/tst_qml_types_store.qml")));
            std::unique_ptr<QObject> object(component.createWithInitialProperties(
                {{QStringLiteral("app"), QVariant::fromValue(&controller)}}));
            QVERIFY2(object, qPrintable(component.errorString()));
            // One save writes both keys; for the "euro" row these are "euro" and "EUR_IST".
            QCOMPARE(preferences.value(KelvoAppController::savedCurrencyDropDownTypeKey).toString(), name);
            QCOMPARE(preferences.value(KelvoAppController::savedCurrencyTypeKey).toString(), symbol);
        }
        // The next start reads the stored name back into the same value.
        QSettings preferences(path, QSettings::IniFormat);
        KelvoAppController restarted(&preferences, &useCase, &notifier);
        // The controller is first set to a currency other than the stored one, so
        // loadSelectedCurrency must actually change it: the dollar row starts from Kelvo, and
        // every other row starts from Dollar.
        restarted.setSelectedCurrency(name == QLatin1String("dollar") ? CurrencyConvertorType::Kelvo
                                                                      : CurrencyConvertorType::Dollar);
        restarted.loadSelectedCurrency();
        // The loaded value is compared by its stored name, which is the same text the first half
        // checked in the file.
        QCOMPARE(CurrencyConvertorTypes::name(restarted.selectedCurrency()), name);
    }
};

QTEST_MAIN(TestQmlTypes)
#include "tst_qml_types.moc"
