#pragma once

#include <QStringList>

// Registers the text families "yekan" and "yekanEn" and the icon font "KELVO-Icons" from the
// program's own resources, so the program looks the same on every machine. Call it once after
// the QGuiApplication exists and before the QML engine loads. Returns the families registered;
// a font that cannot be loaded is reported on the console and left out.
QStringList registerApplicationFonts();
