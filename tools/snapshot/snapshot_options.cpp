/*
 * Turns the snapshot command line into a SnapshotOptions value or an error text. Each option is
 * declared with its default and then parsed. The values are validated in a fixed order: help,
 * list, theme, size, settle, and finally the required view and output. A --list request returns
 * before any validation, so it needs no other option.
 */
#include "snapshot_options.h"

#include "l10n/languages.h"

#include <QCommandLineParser>

// error must point to a string, since every nullopt return writes to it. The help text comes back
// through the same path as an error, so the caller can tell them apart only by the text.
std::optional<SnapshotOptions> SnapshotOptions::parse(const QStringList &arguments, QString *error)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a view of KELVO to a PNG, offscreen."));
    parser.addHelpOption();
    const QCommandLineOption view({QStringLiteral("v"), QStringLiteral("view")},
        QStringLiteral("View name (see --list), <module>/<Type>, qrc: URL or .qml file."), QStringLiteral("view"));
    const QCommandLineOption language({QStringLiteral("l"), QStringLiteral("lang")},
        QStringLiteral("Language code: %1.").arg(Languages::codes().join(QStringLiteral(", "))), QStringLiteral("code"),
        Languages::fallback().code);
    const QCommandLineOption theme({QStringLiteral("t"), QStringLiteral("theme")},
        QStringLiteral("light or dark."), QStringLiteral("theme"), QStringLiteral("light"));
    const QCommandLineOption output({QStringLiteral("o"), QStringLiteral("out")},
        QStringLiteral("PNG file to write."), QStringLiteral("file"));
    const QCommandLineOption size(QStringLiteral("size"),
        QStringLiteral("Window size WIDTHxHEIGHT (default 1024x700)."), QStringLiteral("size"), QStringLiteral("1024x700"));
    const QCommandLineOption snackBar(QStringLiteral("snackbar"),
        QStringLiteral("Show a notification with this message."), QStringLiteral("message"));
    const QCommandLineOption share(QStringLiteral("share"),
        QStringLiteral("Open the share sheet with this report text."), QStringLiteral("text"));
    const QCommandLineOption settle(QStringLiteral("settle"),
        QStringLiteral("Milliseconds to wait before the grab (default 1100)."), QStringLiteral("ms"), QStringLiteral("1100"));
    const QCommandLineOption list(QStringLiteral("list"), QStringLiteral("List the named views."));
    parser.addOptions({view, language, theme, output, size, snackBar, share, settle, list});

    if (!parser.parse(arguments)) {
        *error = parser.errorText();
        return std::nullopt;
    }
    // parse() does not act on --help itself, so the option is checked here by name.
    if (parser.isSet(QStringLiteral("help"))) {
        *error = parser.helpText();
        return std::nullopt;
    }

    SnapshotOptions options;
    options.listViews = parser.isSet(list);
    if (options.listViews)
        return options;

    options.view = parser.value(view);
    // The language is lower-cased but not checked against the known codes.
    options.language = parser.value(language).toLower();
    options.output = parser.value(output);
    options.snackBarMessage = parser.value(snackBar);
    options.shareText = parser.value(share);

    const QString themeName = parser.value(theme).toLower();
    if (themeName != QLatin1String("light") && themeName != QLatin1String("dark")) {
        *error = QStringLiteral("--theme must be light or dark");
        return std::nullopt;
    }
    options.dark = themeName == QLatin1String("dark");

    // 1024x700 gives 1024 and 700. 1024x and 800xabc fail a toInt check, and 0x700 fails isEmpty.
    // Any count of 'x' other than one leaves both flags false.
    const QStringList sizeParts = parser.value(size).split(QLatin1Char('x'));
    bool widthOk = false;
    bool heightOk = false;
    if (sizeParts.size() == 2)
        options.size = QSize(sizeParts[0].toInt(&widthOk), sizeParts[1].toInt(&heightOk));
    if (!widthOk || !heightOk || options.size.isEmpty()) {
        *error = QStringLiteral("--size must look like 1024x700");
        return std::nullopt;
    }

    bool settleOk = false;
    options.settleMs = parser.value(settle).toInt(&settleOk);
    // Zero passes; negative values and non-numbers are rejected.
    if (!settleOk || options.settleMs < 0) {
        *error = QStringLiteral("--settle must be a number of milliseconds");
        return std::nullopt;
    }

    // Checked last, so a bad theme, size or settle value is reported before a missing view or
    // output.
    if (options.view.isEmpty() || options.output.isEmpty()) {
        *error = QStringLiteral("--view and --out are required (see --help)");
        return std::nullopt;
    }
    return options;
}
