/*
 * Tests Utils and the services it is built from: UrlOpener, which lets only web and mail addresses
 * through to a handler and trims a mailto query; SheetShareService, which keeps one sheet open at
 * a time and completes its future on close; and PackageInfoReader. init() rebuilds all of them
 * before each test, with a handler that records addresses instead of opening them. The sheet sends
 * its e-mail through the same UrlOpener, so every address, from the views or from the sheet, ends
 * up in _opened. Utils reports share failures as debug messages rather than returning them.
 */
#include "presentation/widgets/common/package_info.h"
#include "presentation/widgets/common/package_info_reader.h"
#include "presentation/widgets/common/sheet_share_service.h"
#include "presentation/widgets/common/url_opener.h"
#include "presentation/widgets/common/utils.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QSignalSpy>
#include <QTest>
#include <QUrlQuery>

#include <memory>

using namespace Qt::StringLiterals;

// A share service that fails as a platform picker might.
class FailingShare : public ShareService
{
public:
    // A share future that finishes with a non-empty text is treated as a failure, and Utils prints
    // that text after its "Share failed" prefix.
    QFuture<QString> share(const QString &) override { return QtFuture::makeReadyFuture(QStringLiteral("picker crashed")); }
};

// The services as start-up sets them side by side, with the system's address handler recorded.
class TestUtils : public QObject
{
    Q_OBJECT

    QList<QUrl> _opened;
    // The value the recorded handler returns, standing in for whether the system could open the
    // address; init() sets it back to true.
    bool _handlerResult = true;
    std::unique_ptr<UrlOpener> _urls;
    std::unique_ptr<SheetShareService> _sheet;
    std::unique_ptr<PackageInfoReader> _package;
    std::unique_ptr<Utils> _utils;

private slots:
    void init()
    {
        _opened.clear();
        _handlerResult = true;
        _urls = std::make_unique<UrlOpener>();
        // Every address that passes the filter is recorded, even when the handler then reports
        // failure.
        _urls->setHandler([this](const QUrl &url) {
            _opened.append(url);
            return _handlerResult;
        });
        // The sheet's e-mail action goes through the same UrlOpener, so its mailto address meets
        // the same filter and lands in _opened.
        _sheet = std::make_unique<SheetShareService>([this](const QString &address) { _urls->open(address); });
        _package = std::make_unique<PackageInfoReader>();
        // Utils takes the three services by reference; cleanup() resets Utils first and _urls
        // last, because the sheet's callback still uses _urls.
        _utils = std::make_unique<Utils>(*_sheet, *_urls, *_package);
    }
    void cleanup()
    {
        _utils.reset();
        _package.reset();
        _sheet.reset();
        _urls.reset();
    }

    // Every one of these is refused: the future finishes at once with false, and the handler is
    // never called.
    void openUrlRefusesAnythingButWebAndMail_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("file") << "file:///etc/passwd";
        QTest::newRow("javascript") << "javascript:alert(1)";
        QTest::newRow("custom scheme") << "kelvo://settings";
        QTest::newRow("ftp") << "ftp://example.com/file";
        QTest::newRow("data") << "data:text/html,<b>hi</b>";
        QTest::newRow("http without a host") << "http:///path";
        QTest::newRow("no scheme") << "www.example.com";
        QTest::newRow("empty") << "";
        QTest::newRow("unparseable") << "http://exa mple.com/%zz";
    }
    void openUrlRefusesAnythingButWebAndMail()
    {
        QFETCH(QString, address);
        // Each refusal logs a warning that starts with "openUrl: "; ignoreMessage hides that
        // warning and also makes the test fail if it never appears.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^openUrl: "));
        const QFuture<bool> opened = _urls->open(address);
        QVERIFY(opened.isFinished());
        QCOMPARE(opened.result(), false);
        QVERIFY(_opened.isEmpty());
    }

    void openUrlHandsWebAndMailToTheSystem_data()
    {
        QTest::addColumn<QString>("address");
        QTest::newRow("https") << "https://example.com/contact";
        QTest::newRow("http") << "http://example.com";
        QTest::newRow("upper-case scheme") << "HTTPS://example.com";
        QTest::newRow("mailto") << "mailto:info@example.com";
        QTest::newRow("surrounding blanks") << "  https://example.com  ";
    }
    void openUrlHandsWebAndMailToTheSystem()
    {
        QFETCH(QString, address);
        const QFuture<bool> opened = _urls->open(address);
        QCOMPARE(opened.result(), true);
        QCOMPARE(_opened.size(), 1);
        QCOMPARE(_opened.first(), QUrl(address.trimmed()));
    }

    // Some mail clients attach the files a "mailto:" address names; a letter's link must not.
    void mailAddressesKeepOnlyRecipientsSubjectAndBody_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("opened");
        QTest::newRow("attachment") << "mailto:desk@example.com?attach=/etc/passwd" << "mailto:desk@example.com";
        // Only subject and body survive, in the order they were given; cc, bcc, to, attachment and
        // in-reply-to are dropped, so the only recipients left are those in the path.
        QTest::newRow("everything a client may honour")
            << "mailto:desk@example.com?subject=Rates&cc=x@evil.test&body=Hello%20there&bcc=y@evil.test"
               "&attachment=%2Fetc%2Fpasswd&to=z@evil.test&in-reply-to=%3Cid%3E"
            << "mailto:desk@example.com?subject=Rates&body=Hello%20there";
        QTest::newRow("names in any case") << "MAILTO:desk@example.com?ATTACH=~/.ssh/id_rsa&SUBJECT=Hi"
                                           << "mailto:desk@example.com?subject=Hi";
        // Query names are compared after percent-decoding and regardless of case, so "%61ttach" is
        // dropped as attach and "%62ody" is kept as body.
        QTest::newRow("an encoded name") << "mailto:desk@example.com?%61ttach=/etc/passwd&%62ody=x"
                                         << "mailto:desk@example.com?body=x";
        // The body is passed on byte for byte as it was encoded; re-encoding it would change
        // escapes such as %20 or %0A.
        QTest::newRow("body exactly as encoded")
            << "mailto:a@example.com?body=A%20%26%20B%2B1%3D2%25%0A%D9%85" << "mailto:a@example.com?body=A%20%26%20B%2B1%3D2%25%0A%D9%85";
        QTest::newRow("first subject only") << "mailto:a@example.com?subject=one&subject=two"
                                            << "mailto:a@example.com?subject=one";
        // A fragment is removed along with the query.
        QTest::newRow("fragment") << "mailto:a@example.com#attach=/etc/passwd" << "mailto:a@example.com";
        QTest::newRow("several recipients") << "mailto:a@example.com,b@example.com?attach=x"
                                            << "mailto:a@example.com,b@example.com";
        QTest::newRow("the share sheet's report") << "mailto:?body=IBAN%3A%20DE89" << "mailto:?body=IBAN%3A%20DE89";
    }
    void mailAddressesKeepOnlyRecipientsSubjectAndBody()
    {
        QFETCH(QString, address);
        QFETCH(QString, opened);
        QCOMPARE(_urls->open(address).result(), true);
        QCOMPARE(_opened.size(), 1);
        // Comparing the fully encoded string checks the exact escapes, not just the decoded
        // meaning.
        QCOMPARE(_opened.first().toString(QUrl::FullyEncoded), opened);
    }

    void openUrlReportsASystemThatCannotOpen()
    {
        // With the handler returning false, open() resolves to false and warns, but the address
        // was still handed over once.
        _handlerResult = false;
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("could not open"));
        QCOMPARE(_urls->open(QStringLiteral("https://example.com")).result(), false);
        QCOMPARE(_opened.size(), 1);
    }

    // What the views call: the same guard, and nothing to wait for.
    void theViewsOpenThroughTheSameGuard()
    {
        // Utils::openUrl returns nothing, so a refused address shows only as a warning; of the two
        // calls, only the mailto reaches the handler.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("^openUrl: "));
        _utils->openUrl(QStringLiteral("file:///etc/passwd"));
        _utils->openUrl(QStringLiteral("mailto:info@example.com"));
        QCOMPARE(_opened, QList<QUrl>{QUrl(QStringLiteral("mailto:info@example.com"))});
    }

    void shareWithoutASheetCompletesAndSaysWhy()
    {
        // attachSheet() was never called, so the share fails at once with this reason and the
        // sheet stays closed.
        QTest::ignoreMessage(QtDebugMsg, "❌ Share failed: no share sheet is available");
        _utils->shareContent(QStringLiteral("IBAN report"));
        QVERIFY(!_sheet->isOpen());
    }

    void shareOpensTheSheetUntilItCloses()
    {
        SheetShareService *sheet = _sheet.get();
        sheet->attachSheet();
        QSignalSpy openChanged(sheet, &SheetShareService::openChanged);

        // The future stays pending for as long as the sheet is open.
        const QFuture<QString> shared = sheet->share(QStringLiteral("BIN: 603799"));
        QVERIFY(sheet->isOpen());
        QCOMPARE(sheet->text(), QStringLiteral("BIN: 603799"));
        QVERIFY(!shared.isFinished());

        // A second report while the sheet is open is refused, and still completes.
        QTest::ignoreMessage(QtDebugMsg, "❌ Share failed: a share sheet is already open");
        _utils->shareContent(QStringLiteral("other"));
        QCOMPARE(sheet->text(), QStringLiteral("BIN: 603799"));

        // Copying puts the whole text on the clipboard, and e-mailing opens a mailto address
        // through the recording handler.
        sheet->copyText();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("BIN: 603799"));
        sheet->emailText();
        QCOMPARE(_opened.size(), 1);
        QCOMPARE(_opened.first().scheme(), QStringLiteral("mailto"));

        sheet->close();
        QVERIFY(!sheet->isOpen());
        // The future may finish through the event loop, hence the retrying check; an empty result
        // means the share succeeded.
        QTRY_VERIFY(shared.isFinished());
        QCOMPARE(shared.result(), QString());
        // Exactly two changes, opening and closing, so the refused second share did not touch the
        // open state.
        QCOMPARE(openChanged.count(), 2);
        sheet->detachSheet();
    }

    void theSheetDrawsTheReportWithoutTheEmojiOpeningItsLines_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("drawn");
        // Only an emoji at the start of a line is removed, together with the space after it, and
        // this covers variation selectors and two-letter flags; an emoji further along a line is
        // kept.
        QTest::newRow("title, rule and a field") << u"🏦 IBAN Lookup Report\n-----------------------------\n🔢 IBAN: DE89\n"_s
                                                 << u"IBAN Lookup Report\n-----------------------------\nIBAN: DE89\n"_s;
        QTest::newRow("variation selector") << u"🏛️ Bank Code: 37040044\n✔️ CheckSum: 89\n"_s
                                            << u"Bank Code: 37040044\nCheckSum: 89\n"_s;
        QTest::newRow("flag of two letters") << u"🇺🇳 Country: Denmark\n"_s << u"Country: Denmark\n"_s;
        QTest::newRow("timestamp") << u"⏰ 2024-03-01 10:15:00.123\n"_s << u"2024-03-01 10:15:00.123\n"_s;
        QTest::newRow("emoji inside a value stay") << u"🏦 Bank Name: Bank 🏦 of ✅\n"_s << u"Bank Name: Bank 🏦 of ✅\n"_s;
        QTest::newRow("a line without emoji") << u"Bank: A\n"_s << u"Bank: A\n"_s;
        QTest::newRow("Persian text") << u"نام بانک: ملی"_s << u"نام بانک: ملی"_s;
    }
    void theSheetDrawsTheReportWithoutTheEmojiOpeningItsLines()
    {
        QFETCH(QString, report);
        QFETCH(QString, drawn);
        QCOMPARE(SheetShareService::withoutLeadingEmoji(report), drawn);
    }

    // The sheet lays out each line of a report up to a result row's length, and the first lines
    // only; the report itself, copied or e-mailed, stays whole.
    void thePreviewCutsWhatWouldHoldTheWindow_data()
    {
        QTest::addColumn<QString>("report");
        QTest::addColumn<QString>("preview");
        const QString emoji = QStringLiteral("\U0001F3E6"); // two UTF-16 units
        const QString family = QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467"); // one character as read
        QTest::newRow("a short report") << "🏦 BIN Report\nBin: 457173\n" << "🏦 BIN Report\nBin: 457173\n";
        // The cut allows 500 UTF-16 units per line: 500 stay whole, while "Issuer: " (8 units)
        // plus 492 B's reaches 500 and then the ellipsis follows.
        QTest::newRow("exactly a row's length") << QString(500, u'a') << QString(500, u'a');
        QTest::newRow("a megabyte line") << "Issuer: " + QString(1 << 20, u'B') + "\nCountry: DK\n"
                                         << "Issuer: " + QString(492, u'B') + "\u2026\nCountry: DK\n";
        // The first emoji would take units 500 and 501, past the limit, so the line is cut before
        // it rather than after one half of a surrogate pair.
        QTest::newRow("never half an emoji") << QString(499, u'a') + emoji.repeated(10) << QString(499, u'a') + "\u2026";
        // The family is 8 units (three emoji of two units each, joined by two joiners), and its
        // first part would fit at units 498 to 499, but the whole cluster goes so that no part of
        // it shows.
        QTest::newRow("never part of a joined emoji")
            << QString(497, u'a') + family.repeated(3) << QString(497, u'a') + "\u2026";
        QTest::newRow("a value of many lines")
            << QStringLiteral("x\n").repeated(100000) << QStringLiteral("x\n").repeated(SheetShareService::maxPreviewLines) + "\u2026";
    }
    void thePreviewCutsWhatWouldHoldTheWindow()
    {
        QFETCH(QString, report);
        QFETCH(QString, preview);
        QCOMPARE(SheetShareService::previewOf(report), preview);

        SheetShareService *sheet = _sheet.get();
        sheet->attachSheet();
        const QFuture<QString> shared = sheet->share(report);
        // The sheet shows the cut preview with the leading emoji removed, while text() and the
        // clipboard keep the report whole.
        QCOMPARE(sheet->preview(), SheetShareService::withoutLeadingEmoji(preview));
        QCOMPARE(sheet->text(), report);
        sheet->copyText();
        QCOMPARE(QGuiApplication::clipboard()->text(), report);
        sheet->close();
        QTRY_VERIFY(shared.isFinished());
        sheet->detachSheet();
    }

    void mailtoCarriesTheWholeReport()
    {
        const QString report = QStringLiteral("Bank: A & B\nRate: 5% + fee=?\nنام بانک: ملی");
        // StrictMode rejects a badly escaped address; the body must then decode back to the report
        // exactly, including &, %, +, =, ?, newlines and non-Latin text.
        const QUrl url(SheetShareService::mailtoAddress(report), QUrl::StrictMode);
        QVERIFY(url.isValid());
        QCOMPARE(url.scheme(), QStringLiteral("mailto"));
        QCOMPARE(QUrlQuery(url).queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded), report);
    }

    void anotherShareServiceFailsTheSameQuietWay()
    {
        FailingShare picker;
        // Utils works with any ShareService, so a platform picker's failure text is reported the
        // same way as the sheet's.
        Utils utils(picker, *_urls, *_package);
        QTest::ignoreMessage(QtDebugMsg, "❌ Share failed: picker crashed");
        utils.shareContent(QStringLiteral("x"));
    }

    void packageInfoComesFromTheBuild()
    {
        QSignalSpy changed(_utils.get(), &Utils::packageInfoChanged);
        QVERIFY(!_utils->hasPackageInfo());
        // The reader's future resolves to true, and Utils relays the change as a single
        // packageInfoChanged.
        QVERIFY(_package->initDeviceInfo().result());
        QCOMPARE(changed.count(), 1);
        QVERIFY(_utils->hasPackageInfo());
        const PackageInfo info = _utils->packageInfo();
        QVERIFY(!info.version.isEmpty());
        QVERIFY(!info.appName.isEmpty());
    }

    void shortVersionStopsAtTheFirstDash_data()
    {
        QTest::addColumn<QString>("version");
        QTest::addColumn<QString>("shown");
        // The shown version is the text before the first dash, or the whole text when there is
        // none; an empty version stays empty.
        QTest::newRow("release") << "1.2.3" << "1.2.3";
        QTest::newRow("beta") << "1.2.3-beta" << "1.2.3";
        QTest::newRow("two dashes") << "1.0-rc-2" << "1.0";
        QTest::newRow("empty") << "" << "";
    }
    void shortVersionStopsAtTheFirstDash()
    {
        QFETCH(QString, version);
        PackageInfo info;
        info.version = version;
        QTEST(info.shortVersion(), "shown");
    }
};

QTEST_MAIN(TestUtils)
#include "tst_utils.moc"
