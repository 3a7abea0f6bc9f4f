/*
 * Checks that the composition root builds each service once from one set of settings. Each test
 * builds a fresh ServiceRegistry pointed at a local test HTTP server and at a preferences file in
 * a temporary directory, then inspects what the registry hands out. The server starts once for the
 * whole case. init resets the server's handler before every test, and a test may replace that
 * handler before it builds.
 */
#include "core/network/api_service.h"
#include "app/composition/service_registry.h"
#include "domain/usecase/fetch_currencies_use_case.h"
#include "domain/usecase/fetch_group_id_currencies_use_case.h"
#include "domain/usecase/fetch_pref_lang_use_case.h"
#include "support/await.h"
#include "support/test_http_server.h"
#include "utils/log_service.h"

#include <QFile>
#include <QSet>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::StringLiterals;

using TestSupport::await;

class TestServiceRegistry : public QObject
{
    Q_OBJECT

private:
    QTemporaryDir _dir;
    TestHttpServer _server;

    // Each call makes a new registry, but every registry uses the same server and the same
    // prefs.ini, so whatever one test writes to that file is still there for the next.
    std::unique_ptr<ServiceRegistry> build()
    {
        AppSettings settings;
        settings.apiBaseUrl = _server.baseUrl();
        settings.apiToken = u"registry.test.token"_s;
        return configureDependencies(settings, nullptr, {_dir.filePath(u"prefs.ini"_s)});
    }

private slots:
    void initTestCase()
    {
        // The log service is initialised in the temporary directory, and its future is awaited
        // before any test runs. If the server cannot listen, initTestCase fails, which stops every
        // test that needs it.
        LogService::initializeIn(_dir.path()).waitForFinished();
        QVERIFY(_server.listen());
    }

    void init()
    {
        _server.setHandler([](const TestHttpServer::Request &, int) {
            return TestHttpServer::Response::json(200, R"({"lang":"fa","currency":"EUR_IST"})");
        });
    }

    void everyServiceExistsOnce()
    {
        const auto registry = build();
        const UseCases &useCases = registry->useCases();
        // The services and use cases are gathered as untyped addresses, so a single set can detect
        // any two members that share one object.
        const QList<const void *> services{
            registry->preferences(), registry->networkAccessManager(), registry->httpClient(),
            registry->apiService(), registry->remoteDataSource(), registry->repository(),
            &useCases.fetchTimeSeries, &useCases.fetchVat, &useCases.fetchPrefLang,
            &useCases.fetchGroupIdCurrencies, &useCases.fetchCurrenciesBoard, &useCases.fetchLetter,
            &useCases.fetchCurrencies, &useCases.fetchBin, &useCases.fetchSwift, &useCases.fetchIban};
        QVERIFY(!services.contains(nullptr));
        // There are 16 addresses, so the set must also hold 16; a smaller set means two members
        // alias.
        QCOMPARE(QSet<const void *>(services.cbegin(), services.cend()).size(), services.size());
        // Asking again gives the same instances.
        QCOMPARE(registry->repository(), registry->repository());
        QCOMPARE(&registry->useCases().fetchIban, &useCases.fetchIban);
    }

    void thePreferencesStoreIsTheGivenFile()
    {
        const auto registry = build();
        QCOMPARE(registry->preferences()->fileName(), _dir.filePath(u"prefs.ini"_s));
        QCOMPARE(registry->preferences()->format(), QSettings::IniFormat);
    }

    // The preferences say which currencies and language a user works with: theirs alone.
    void thePreferencesFileIsReadableByItsOwnerOnly()
    {
        // The file is deleted first because earlier tests may already have created it, so the
        // check sees the permissions of a file this registry wrote.
        QVERIFY(!QFile::exists(_dir.filePath(u"prefs.ini"_s)) || QFile::remove(_dir.filePath(u"prefs.ini"_s)));
        const auto registry = build();
        registry->preferences()->setValue(u"app_locale"_s, u"fa"_s);
        registry->preferences()->sync();
        // The mask holds every group and other bit and leaves out the owner bits, so the masked
        // result must be empty.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
            | QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(registry->preferences()->fileName()) & others, QFile::Permissions());
    }

    void theApiClientUsesTheSettings()
    {
        const auto registry = build();
        const auto result = await(registry->useCases().fetchPrefLang.call());
        QVERIFY(result.isSuccess());
        QCOMPARE(result.value().lang(), u"fa"_s);
        // The last request is the one this use case just sent, so its path and bearer header show
        // that build's base URL and token reached the HTTP client.
        const TestHttpServer::Request &request = _server.requests().last();
        QCOMPARE(request.target, QByteArray("/FinanceApi/pref-lang"));
        QCOMPARE(request.headers.value("authorization"), QByteArray("Bearer registry.test.token"));
    }

    void theBoardAndTheCalculatorShareOneCache()
    {
        _server.setHandler([](const TestHttpServer::Request &, int) {
            return TestHttpServer::Response::json(200, R"({"USD_IST":[]})");
        });
        const auto registry = build();
        // Counting from here ignores earlier tests' requests. Two use cases served by one request
        // means the second was answered without calling the server.
        const qsizetype before = _server.requests().size();
        QVERIFY(await(registry->useCases().fetchGroupIdCurrencies.call()).isSuccess());
        QVERIFY(await(registry->useCases().fetchCurrencies.call()).isSuccess());
        QCOMPARE(_server.requests().size(), before + 1);
    }
};

QTEST_MAIN(TestServiceRegistry)
#include "tst_service_registry.moc"
