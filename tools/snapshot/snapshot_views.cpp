/*
 * Maps a view name or source to a QML URL. The fixed table of named views is checked first, then
 * qrc: URLs, existing .qml files and module/type pairs, in that order.
 */
#include "snapshot_views.h"

#include <QFileInfo>

namespace {

// Dots in the module become folders, e.g. Kelvo.Controls and ControlGallery give
// qrc:/qt/qml/Kelvo/Controls/ControlGallery.qml.
QUrl moduleFile(const QString &module, const QString &type)
{
    QString path = module;
    path.replace(QLatin1Char('.'), QLatin1Char('/'));
    return QUrl(QStringLiteral("qrc:/qt/qml/%1/%2.qml").arg(path, type));
}

} // namespace

const QList<SnapshotView> &snapshotViews()
{
    // Built once, on the first call, and returned by reference for the rest of the run.
    static const QList<SnapshotView> views{
        {QStringLiteral("gallery"), QStringLiteral("every common control and icon glyph"),
         moduleFile(QStringLiteral("Kelvo.Controls"), QStringLiteral("ControlGallery"))},
        {QStringLiteral("date-picker"), QStringLiteral("the date wheels' sheet, open on 1 March 2024"),
         QUrl(QStringLiteral("qrc:/qt/qml/DatePickerSnapshot.qml"))},
    };
    return views;
}

QUrl resolveSnapshotView(const QString &nameOrSource)
{
    for (const SnapshotView &view : snapshotViews()) {
        if (view.name == nameOrSource)
            return view.source;
    }
    if (nameOrSource.startsWith(QLatin1String("qrc:")))
        return QUrl(nameOrSource);
    if (nameOrSource.endsWith(QLatin1String(".qml"))) {
        const QFileInfo file(nameOrSource);
        return file.exists() ? QUrl::fromLocalFile(file.absoluteFilePath()) : QUrl();
    }
    const qsizetype slash = nameOrSource.lastIndexOf(QLatin1Char('/'));
    // The last slash must have text on both sides, so /X and X/ resolve to an empty URL.
    if (slash > 0 && slash < nameOrSource.size() - 1)
        return moduleFile(nameOrSource.left(slash), nameOrSource.mid(slash + 1));
    return {};
}
