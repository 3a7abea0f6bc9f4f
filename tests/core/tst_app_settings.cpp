#include "core/config/app_settings.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestAppSettings : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;

    QString writeConfig(const QByteArray &contents)
    {
        const QString path = _dir.filePath(QStringLiteral("kelvo.conf"));
        QFile file(path);
        file.open(QIODevice::WriteOnly | QIODevice::Truncate);
        file.write(contents);
        return path;
    }

private slots:
    void laterSourcesWin_data()
    {
        QTest::addColumn<bool>("inFile");
        QTest::addColumn<bool>("inEnvironment");
        QTest::addColumn<bool>("onCommandLine");
        QTest::addColumn<QString>("expected");
        QTest::newRow("file only") << true << false << false << "https://file.test";
        QTest::newRow("environment over file") << true << true << false << "https://env.test";
        QTest::newRow("command line over all") << true << true << true << "https://cli.test";
        QTest::newRow("nothing set") << false << false << false << "";
    }
    void laterSourcesWin()
    {
        QFETCH(bool, inFile);
        QFETCH(bool, inEnvironment);
        QFETCH(bool, onCommandLine);
        QFETCH(QString, expected);

        const QString config = writeConfig(inFile ? "api_base_url=https://file.test\napi_token=file-token\n" : "");
        QProcessEnvironment environment;
        if (inEnvironment)
            environment.insert(QStringLiteral("KELVO_API_BASE_URL"), QStringLiteral("https://env.test"));
        QStringList arguments{QStringLiteral("kelvo"), QStringLiteral("--config"), config};
        if (onCommandLine)
            arguments << QStringLiteral("--api-base-url") << QStringLiteral("https://cli.test");

        const auto result = AppSettings::parse(arguments, environment);
        QVERIFY(result.settings);
        QCOMPARE(result.settings->apiBaseUrl.toString(), expected);
        QCOMPARE(result.settings->apiToken, inFile ? QStringLiteral("file-token") : QString());
    }

    void everySettingHasItsOwnNames()
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KELVO_API_TOKEN"), QStringLiteral("t"));
        environment.insert(QStringLiteral("KELVO_WEBSITE_URL"), QStringLiteral("https://maker.test"));
        environment.insert(QStringLiteral("KELVO_WEBSITE_NAME"), QStringLiteral("maker.test"));
        environment.insert(QStringLiteral("KELVO_CONTACT_EMAIL"), QStringLiteral("env@maker.test"));
        environment.insert(QStringLiteral("KELVO_RATES_STORE"), QStringLiteral("/tmp/kelvo-rates.sqlite"));
        environment.insert(QStringLiteral("KELVO_RATE_HISTORY_DAYS"), QStringLiteral("30"));
        environment.insert(QStringLiteral("KELVO_CONFIG"), writeConfig(""));
        const auto result = AppSettings::parse(
            {QStringLiteral("kelvo"), QStringLiteral("--contact-email"), QStringLiteral("cli@maker.test")}, environment);
        QVERIFY(result.settings);
        QCOMPARE(result.settings->apiToken, QStringLiteral("t"));
        QCOMPARE(result.settings->websiteUrl, QUrl(QStringLiteral("https://maker.test")));
        QCOMPARE(result.settings->websiteName, QStringLiteral("maker.test"));
        QCOMPARE(result.settings->contactEmail, QStringLiteral("cli@maker.test"));
        QCOMPARE(result.settings->ratesStorePath, QStringLiteral("/tmp/kelvo-rates.sqlite"));
        QCOMPARE(result.settings->rateHistoryDays, 30);
    }

    void helpListsEveryOption()
    {
        const auto result = AppSettings::parse({QStringLiteral("kelvo"), QStringLiteral("--help")}, {});
        QVERIFY(!result.settings);
        QCOMPARE(result.exitCode, 0);
        for (const char *option : {"--api-base-url", "--api-token", "--website-url", "--website-name", "--contact-email",
                                   "--config", "KELVO_API_BASE_URL", "KELVO_API_TOKEN"})
            QVERIFY2(result.output.contains(QLatin1String(option)), option);
        // A command line is visible to every local user, and the token is a secret.
        QVERIFY2(result.output.contains(QStringLiteral("process list")), qPrintable(result.output));
    }

    void badInputIsRefusedClearly_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::newRow("unknown option") << QStringList{"kelvo", "--nope"};
        QTest::newRow("missing config file") << QStringList{"kelvo", "--config", "/nonexistent/kelvo.conf"};
        QTest::newRow("address without host") << QStringList{"kelvo", "--api-base-url", "https://"};
        QTest::newRow("address with a password and no host")
            << QStringList{"kelvo", "--api-base-url", "https://kelvo-user:s3cret@"};
        QTest::newRow("address with a password and a bad host")
            << QStringList{"kelvo", "--api-base-url", "https://kelvo-user:s3cret@finance example.test/"};
        QTest::newRow("history days not a number") << QStringList{"kelvo", "--rate-history-days", "ninety"};
        QTest::newRow("no history days") << QStringList{"kelvo", "--rate-history-days", "0"};
    }
    void badInputIsRefusedClearly()
    {
        QFETCH(QStringList, arguments);
        const auto result = AppSettings::parse(arguments, {});
        QVERIFY(!result.settings);
        QCOMPARE(result.exitCode, 2);
        QVERIFY(!result.output.isEmpty());
        // The message names the address, but never its user name and password.
        QVERIFY2(!result.output.contains(QStringLiteral("s3cret")), qPrintable(result.output));
        QVERIFY2(!result.output.contains(QStringLiteral("kelvo-user")), qPrintable(result.output));
    }

    // A line break in the token would reach the server as a header line of its own. Such a
    // setting stops the start, named in the message but never shown: the token is a secret.
    void controlCharactersAreRefusedWithoutShowingTheValue_data()
    {
        QTest::addColumn<QString>("source"); // "cli", "env" or "file"
        QTest::addColumn<QString>("setting");
        QTest::addColumn<QString>("value");
        QTest::newRow("token with a header in the environment")
            << "env" << "api-token" << QStringLiteral("abc\r\nX-Injected: yes");
        QTest::newRow("token with a line feed on the command line")
            << "cli" << "api-token" << QStringLiteral("abc\nX-Injected: yes");
        QTest::newRow("token with a tab") << "cli" << "api-token" << QStringLiteral("abc\tX-Injected");
        QTest::newRow("token with a NUL") << "env" << "api-token" << QStringLiteral("abc") + QChar(0) + "X-Injected";
        QTest::newRow("token in the config file")
            << "file" << "api-token" << QStringLiteral("abc\r\nX-Injected: yes");
        QTest::newRow("address with a line break")
            << "cli" << "api-base-url" << QStringLiteral("https://finance.test/\r\nX-Injected: yes");
        QTest::newRow("address with DEL") << "env" << "api-base-url" << QStringLiteral("https://finance.test/\x7fX-Injected");
        QTest::newRow("contact address with a C1 control")
            << "cli" << "contact-email" << QStringLiteral("desk@maker.test\u0085X-Injected");
        QTest::newRow("site name with a line separator")
            << "cli" << "website-name" << QStringLiteral("maker\u2028X-Injected");
    }
    void controlCharactersAreRefusedWithoutShowingTheValue()
    {
        QFETCH(QString, source);
        QFETCH(QString, setting);
        QFETCH(QString, value);
        const QString option = QStringLiteral("--") + setting;
        const QString environmentName = QStringLiteral("KELVO_") + QString(setting).toUpper().replace(u'-', u'_');
        QStringList arguments{QStringLiteral("kelvo")};
        QProcessEnvironment environment;
        QByteArray file;
        if (source == u"file") {
            // The config file's own escapes write the characters: INI holds one line per key.
            const QString escaped = QString(value).replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
            file = QString(setting).replace(u'-', u'_').toUtf8() + "=\"" + escaped.toUtf8() + "\"\n";
        }
        arguments << QStringLiteral("--config") << writeConfig(file);
        if (source == u"env")
            environment.insert(environmentName, value);
        if (source == u"cli")
            arguments << option << value;

        const auto result = AppSettings::parse(arguments, environment);
        QVERIFY2(!result.settings, "a setting with a control character was taken");
        QCOMPARE(result.exitCode, 2);
        QVERIFY2(result.output.contains(option), qPrintable(result.output));
        QVERIFY2(result.output.contains(environmentName), qPrintable(result.output));
        QVERIFY2(!result.output.contains(QStringLiteral("X-Injected")), qPrintable(result.output));
        QVERIFY2(!result.output.contains(QStringLiteral("abc")), qPrintable(result.output));
    }

    void blanksAroundASettingAreNotControlCharacters()
    {
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KELVO_API_TOKEN"), QStringLiteral("\t eyJ.abc-_.sig \r\n"));
        environment.insert(QStringLiteral("KELVO_CONFIG"), writeConfig(""));
        const auto result = AppSettings::parse({QStringLiteral("kelvo")}, environment);
        QVERIFY2(result.settings, qPrintable(result.output));
        QCOMPARE(result.settings->apiToken, QStringLiteral("eyJ.abc-_.sig"));
    }

    // The option's value is optional, which the command-line parser cannot express itself.
    void counterDisplayOptionTakesAnOptionalScreen_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<bool>("opens");
        QTest::addColumn<QString>("screen");
        QTest::newRow("absent") << QStringList{} << false << QString();
        QTest::newRow("bare") << QStringList{QStringLiteral("--counter-display")} << true << QString();
        QTest::newRow("with a screen") << QStringList{QStringLiteral("--counter-display=HDMI-1")} << true
                                       << QStringLiteral("HDMI-1");
        QTest::newRow("empty screen") << QStringList{QStringLiteral("--counter-display=")} << true << QString();
        QTest::newRow("among other options")
            << QStringList{QStringLiteral("--api-token"), QStringLiteral("t"), QStringLiteral("--counter-display=DP-2")}
            << true << QStringLiteral("DP-2");
    }
    void counterDisplayOptionTakesAnOptionalScreen()
    {
        QFETCH(QStringList, arguments);
        QFETCH(bool, opens);
        QFETCH(QString, screen);
        QProcessEnvironment environment;
        environment.insert(QStringLiteral("KELVO_CONFIG"), writeConfig(""));
        const auto result = AppSettings::parse(QStringList{QStringLiteral("kelvo")} + arguments, environment);
        QVERIFY2(result.settings, qPrintable(result.output));
        QCOMPARE(result.settings->counterDisplayScreen.has_value(), opens);
        if (opens)
            QCOMPARE(*result.settings->counterDisplayScreen, screen);
    }
};

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_app_settings.moc"
