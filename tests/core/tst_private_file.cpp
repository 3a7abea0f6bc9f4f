/*
 * Checks that PrivateFile::restrictToOwner leaves a path readable and writable by its owner only.
 * It creates the file and any missing folders when they do not exist, and it keeps the contents of
 * a file that does. Owner-only permissions must also survive repeated rewrites through QSettings.
 * When the path cannot be made, the call returns false and gives a non-empty error. isOwnerOnly is
 * the shared check: it requires no group or other bits and both owner read and write.
 */
#include "core/config/private_file.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Every group and other bit, so any access beyond the owner's shows up in the mask.
const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther
    | QFile::WriteOther | QFile::ExeOther;
const QFile::Permissions ownerReadWrite = QFile::ReadOwner | QFile::WriteOwner;

bool isOwnerOnly(const QString &path)
{
    const QFile::Permissions permissions = QFile::permissions(path);
    return (permissions & others) == QFile::Permissions() && (permissions & ownerReadWrite) == ownerReadWrite;
}

} // namespace

class TestPrivateFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
#if defined(Q_OS_DARWIN) || defined(Q_OS_WIN)
        // Skipping in initTestCase skips every case of this class on these systems.
        QSKIP("The platform's per-user folders keep the preferences private here");
#endif
    }

    void narrowsToTheOwner_data()
    {
        QTest::addColumn<QString>("relativePath");
        QTest::addColumn<QByteArray>("contents"); // empty: the file does not exist yet
        QTest::addColumn<int>("permissions");
        QTest::newRow("missing file") << "prefs.conf" << QByteArray() << 0;
        QTest::newRow("missing folder") << "Kelvo/deeper/prefs.conf" << QByteArray() << 0;
        QTest::newRow("file open to all")
            << "prefs.conf" << QByteArray("[General]\napp_locale=fa\n")
            << int(ownerReadWrite | QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther);
        // The owner cannot even write this file, so restrictToOwner must add owner write, which
        // isOwnerOnly requires.
        QTest::newRow("owner read-only") << "prefs.conf" << QByteArray("x") << int(QFile::ReadOwner);
    }
    void narrowsToTheOwner()
    {
        QFETCH(QString, relativePath);
        QFETCH(QByteArray, contents);
        QFETCH(int, permissions);
        QTemporaryDir dir;
        const QString path = dir.filePath(relativePath);
        // Rows with contents create the file and set its permissions first; an empty row leaves
        // the file for restrictToOwner to create.
        if (!contents.isEmpty()) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(contents);
            file.close();
            QVERIFY(file.setPermissions(QFile::Permissions::fromInt(permissions)));
        }
        QString error;
        QVERIFY2(PrivateFile::restrictToOwner(path, &error), qPrintable(error));
        QVERIFY(isOwnerOnly(path));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Existing contents must be unchanged, and a file that was just created reads back empty.
        QCOMPARE(file.readAll(), contents);
    }

    void preferencesStayPrivateWhenRewritten()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("kelvo.conf"));
        QVERIFY(PrivateFile::restrictToOwner(path));
        // Each round syncs a new value. The file must stay owner-only after every sync, and the
        // last value written must be the one read back.
        for (const char *locale : {"fa", "de", "tr"}) {
            QSettings preferences(path, QSettings::IniFormat);
            preferences.setValue(QStringLiteral("app_locale"), QString::fromLatin1(locale));
            preferences.sync();
            QCOMPARE(preferences.status(), QSettings::NoError);
            QVERIFY2(isOwnerOnly(path), locale);
        }
        QCOMPARE(QSettings(path, QSettings::IniFormat).value(QStringLiteral("app_locale")).toString(), QStringLiteral("tr"));
    }

    void aPathThatCannotBeMadeSaysWhy()
    {
        QTemporaryDir dir;
        QFile blocker(dir.filePath(QStringLiteral("file")));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        QString error;
        // A plain file stands where a folder is needed, so this path can never be created.
        QVERIFY(!PrivateFile::restrictToOwner(dir.filePath(QStringLiteral("file/prefs.conf")), &error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestPrivateFile)
#include "tst_private_file.moc"
