// kelvo-snapshot: renders a named view at a given size, language and theme to a PNG, offscreen,
// with the software renderer, so that the look of every page can be checked and documented.

#include "page_snapshot.h"
#include "snapshot_options.h"
#include "snapshot_views.h"

#include "l10n/app_translator.h"
#include "l10n/languages.h"
#include "presentation/shell/ui_services.h"
#include "presentation/theme/app_fonts.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QQmlApplicationEngine>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

namespace {

// Prints the message to stderr with the tool's prefix and returns 1, so callers can either return
// it as the exit code or store it.
int fail(const QString &message)
{
    QTextStream(stderr) << "kelvo-snapshot: " << message << '\n';
    return 1;
}

} // namespace

int main(int argc, char *argv[])
{
    // Renders offscreen unless the caller has already chosen a platform; the software graphics API
    // is set before the application and any window are created.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QQuickWindow::setGraphicsApi(QSGRendererInterface::Software);
    QGuiApplication app(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("KELVO"));
    QQuickStyle::setStyle(QStringLiteral("Basic"));
    // A page snapshot takes its own path, with its own arguments, before the view options are
    // parsed.
    if (app.arguments().contains(QStringLiteral("--page")))
        return runPageSnapshot(app, app.arguments());

    QString error;
    const std::optional<SnapshotOptions> options = SnapshotOptions::parse(app.arguments(), &error);
    if (!options)
        return fail(error);
    // --list prints each view as name, description and source separated by tabs, then exits with
    // 0.
    if (options->listViews) {
        QTextStream out(stdout);
        for (const SnapshotView &view : snapshotViews())
            out << view.name << "\t" << view.description << "\t" << view.source.toString() << '\n';
        return 0;
    }
    const QUrl source = resolveSnapshotView(options->view);
    if (source.isEmpty())
        return fail(QStringLiteral("no view named \"%1\" (see --list)").arg(options->view));

    // Fonts, the number and date locale, the dimensions for the target size, and the theme are all
    // set before the engine exists, so the view's first layout already uses them.
    registerApplicationFonts();
    UiServices ui;
    ui.packageInfo().initDeviceInfo();
    QLocale::setDefault(QLocale(Languages::formattingLocaleOf(options->language)));
    ui.dimens().initAppDimen(QSizeF(options->size));
    ui.theme().apply(options->dark, options->language);

    QQmlApplicationEngine engine;
    // Qt 6.4 does not yet look for modules under the resource prefix the build places them in.
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    // The view's texts in its language, and the application's direction, as the program shows them.
    AppTranslator translator;
    translator.setEngine(&engine);
    translator.load(AppLocale(options->language));
    // Any QML warning is echoed and marks the run as failed, yet the image is still written.
    bool qmlFailed = false;
    QObject::connect(&engine, &QQmlApplicationEngine::warnings, &app,
                     [&qmlFailed](const QList<QQmlError> &warnings) {
                         for (const QQmlError &warning : warnings) {
                             QTextStream(stderr) << warning.toString() << '\n';
                             qmlFailed = true;
                         }
                     });
    // These become properties of SnapshotHost's root window, which sizes itself from width and
    // height and loads viewSource.
    engine.setInitialProperties({
        {QStringLiteral("viewSource"), source},
        {QStringLiteral("languageCode"), options->language},
        {QStringLiteral("snackBarMessage"), options->snackBarMessage},
        {QStringLiteral("shareText"), options->shareText},
        {QStringLiteral("width"), options->size.width()},
        {QStringLiteral("height"), options->size.height()},
    });
    engine.load(QUrl(QStringLiteral("qrc:/qt/qml/SnapshotHost.qml")));
    // The root object must be a QQuickWindow for grabWindow(); anything else counts as a load
    // failure.
    auto *window = engine.rootObjects().isEmpty()
        ? nullptr : qobject_cast<QQuickWindow *>(engine.rootObjects().constFirst());
    if (!window)
        return fail(QStringLiteral("the snapshot window did not load"));

    int exitCode = 0;
    // The grab waits settleMs inside the event loop so the view can finish loading before the
    // picture is taken.
    QTimer::singleShot(options->settleMs, &app, [&] {
        if (window->property("viewStatus").toInt() != 1 /* Loader.Ready */) {
            exitCode = fail(QStringLiteral("the view %1 did not load").arg(source.toString()));
        } else {
            const QImage image = window->grabWindow();
            const QFileInfo target(options->output);
            QDir().mkpath(target.absolutePath());
            // A null grab or a failed save gives exit code 1; a saved file with QML warnings also
            // gives 1, with a different message.
            if (image.isNull() || !image.save(target.absoluteFilePath(), "PNG"))
                exitCode = fail(QStringLiteral("could not write %1").arg(target.absoluteFilePath()));
            else if (qmlFailed)
                exitCode = fail(QStringLiteral("wrote %1, but the view reported QML warnings")
                                    .arg(target.absoluteFilePath()));
        }
        // Ends exec(), which then returns exitCode as the program's status.
        QGuiApplication::exit(exitCode);
    });
    return QGuiApplication::exec();
}
