#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <optional>

// What to render and where to, from the command line.
struct SnapshotOptions
{
    QString view;
    QString language = QStringLiteral("en");
    bool dark = false;
    QString output;
    QSize size{1024, 700};
    // A notification to show over the view, and a report to open in the share sheet.
    QString snackBarMessage;
    QString shareText;
    // How long the view may settle (animations, the notification's entrance) before the grab.
    int settleMs = 1100;
    bool listViews = false;

    // The options, or nullopt with `error` set.
    [[nodiscard]] static std::optional<SnapshotOptions> parse(const QStringList &arguments, QString *error);
};
