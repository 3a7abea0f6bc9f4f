#pragma once

#include <QList>
#include <QString>
#include <QUrl>

// A view the snapshot command can render by name.
struct SnapshotView
{
    QString name;
    QString description;
    QUrl source;
};

// The named views. To add a page, add one line to the table in snapshot_views.cpp; any QML
// type of the program can also be named as "<module>/<Type>", e.g. "Kelvo.Controls/ControlGallery".
[[nodiscard]] const QList<SnapshotView> &snapshotViews();

// The QML source for a name, a "<module>/<Type>" pair, a qrc: URL or a .qml file; empty when
// nothing matches.
[[nodiscard]] QUrl resolveSnapshotView(const QString &nameOrSource);
