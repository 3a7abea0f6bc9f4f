#include <QColor>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

// Views take every colour from the theme's palette, so that a colour is chosen, and tuned for
// contrast, in one place for both brightnesses. This looks for the ways a view could pick one
// itself: a literal, a colour computed from one, or a choice made on the theme's brightness.
namespace {

// The code of a line, without a trailing comment (a "//" inside an address is kept).
QString codeOf(const QString &line)
{
    static const QRegularExpression comment(QStringLiteral("(^|\\s)//"));
    const QRegularExpressionMatch match = comment.match(line);
    return match.hasMatch() ? line.left(match.capturedStart()) : line;
}

// Why the line picks a colour of its own, or nothing when it does not. "transparent" is the
// absence of a fill, not a colour, and stays allowed.
QString colourChoiceIn(const QString &line)
{
    static const QRegularExpression hex(QStringLiteral("[\"']#[0-9A-Fa-f]{3,8}[\"']"));
    static const QRegularExpression computed(QStringLiteral("\\bQt\\.(rgba|hsla|hsva|lighter|darker|tint|color)\\s*\\("));
    static const QRegularExpression brightness(QStringLiteral("\\bTheme\\.(current\\.)?dark\\b.*\\?"));
    static const QRegularExpression quoted(QStringLiteral("[\"']([A-Za-z]+)[\"']"));
    const QString code = codeOf(line);
    if (const auto m = hex.match(code); m.hasMatch())
        return QStringLiteral("colour literal %1").arg(m.captured());
    if (const auto m = computed.match(code); m.hasMatch())
        return QStringLiteral("colour computed with Qt.%1").arg(m.captured(1));
    if (brightness.match(code).hasMatch())
        return QStringLiteral("colour picked on Theme.dark");
    for (auto it = quoted.globalMatch(code); it.hasNext();) {
        const QString word = it.next().captured(1);
        if (word.compare(u"transparent", Qt::CaseInsensitive) != 0 && QColor::isValidColorName(word))
            return QStringLiteral("colour name \"%1\"").arg(word);
    }
    return {};
}

} // namespace

class TestQmlColours : public QObject
{
    Q_OBJECT

private slots:
    void recognisesAColourChoice_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<bool>("picksAColour");
        QTest::newRow("hex rgb") << QStringLiteral("color: \"#8561F0\"") << true;
        QTest::newRow("hex argb") << QStringLiteral("color: hover ? \"#1AFFFFFF\" : \"transparent\"") << true;
        QTest::newRow("short hex, single quotes") << QStringLiteral("color: '#fff'") << true;
        QTest::newRow("rgba") << QStringLiteral("color: Qt.rgba(1, 0, 0, 0.5)") << true;
        QTest::newRow("darker of a palette colour") << QStringLiteral("color: Qt.darker(Theme.palette.card, 1.1)") << true;
        QTest::newRow("lighter") << QStringLiteral("color: Qt.lighter(base)") << true;
        QTest::newRow("named") << QStringLiteral("selectedTextColor: \"white\"") << true;
        QTest::newRow("named in a ternary") << QStringLiteral(": (tab.selected ? \"white\" : \"#1C1C1E\")") << true;
        QTest::newRow("named grey") << QStringLiteral("border.color: \"grey\"") << true;
        QTest::newRow("brightness pick") << QStringLiteral("color: Theme.dark ? a : b") << true;
        QTest::newRow("brightness in a condition") << QStringLiteral("color: Theme.dark || chosen ? a : b") << true;
        QTest::newRow("brightness through the theme value") << QStringLiteral("color: Theme.current.dark ? a : b") << true;
        QTest::newRow("palette role") << QStringLiteral("color: Theme.palette.hoverOverlay") << false;
        QTest::newRow("transparent") << QStringLiteral("color: hovered ? Theme.palette.fieldBorder : \"transparent\"") << false;
        QTest::newRow("a word that is no colour") << QStringLiteral("objectName: \"verdict\"") << false;
        QTest::newRow("a text id") << QStringLiteral("text: qsTrId(\"low\")") << false;
        QTest::newRow("comment") << QStringLiteral("radius: 4 // as dark as \"#000000\" on a white page") << false;
        QTest::newRow("a colour after an address")
            << QStringLiteral("source: \"https://example.com/a.png\"; color: \"white\"") << true;
        QTest::newRow("brightness without a pick") << QStringLiteral("Accessible.name: Theme.dark") << false;
    }
    void recognisesAColourChoice()
    {
        QFETCH(QString, line);
        QFETCH(bool, picksAColour);
        QCOMPARE(!colourChoiceIn(line).isEmpty(), picksAColour);
    }

    void viewsTakeEveryColourFromThePalette()
    {
        const QString sources = QStringLiteral(KELVO_SOURCE_DIR);
        const QString themeModule = sources + QStringLiteral("/presentation/theme/");
        QStringList found;
        int files = 0;
        QDirIterator it(sources, {QStringLiteral("*.qml")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.startsWith(themeModule))
                continue;
            QFile file(path);
            QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(path));
            ++files;
            int number = 0;
            while (!file.atEnd()) {
                ++number;
                const QString line = QString::fromUtf8(file.readLine());
                if (const QString why = colourChoiceIn(line); !why.isEmpty())
                    found << QStringLiteral("%1:%2: %3").arg(QDir(sources).relativeFilePath(path)).arg(number).arg(why);
            }
        }
        // An empty walk would pass without looking at anything.
        QVERIFY2(files > 0, qPrintable(sources));
        QVERIFY2(found.isEmpty(), qPrintable(QStringLiteral("colours chosen outside the palette:\n") + found.join(u'\n')));
    }
};

QTEST_GUILESS_MAIN(TestQmlColours)
#include "tst_qml_colours.moc"
