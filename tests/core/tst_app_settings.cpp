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
};

QTEST_GUILESS_MAIN(TestAppSettings)
#include "tst_app_settings.moc"
