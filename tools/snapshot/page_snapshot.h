#pragma once

#include <QStringList>

class QGuiApplication;

// `kelvo-snapshot --page NAME ...`: starts the real program (its start-up, data chain, route
// table and root view) against the Finance API named in the environment, goes to page NAME
// once the board has its data, and writes the window to a PNG. Pages: splash, home, drawer,
// chart, calculator, tools, about, terms, contact. Options: --lang CODE, --theme light|dark, --out FILE.
// The preferences are those of the user running it: the caller points the configuration folder
// at a scratch directory.
[[nodiscard]] int runPageSnapshot(QGuiApplication &app, const QStringList &arguments);
