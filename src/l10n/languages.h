#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>
#include <QtCore/qnamespace.h>

// Every language the program speaks, written once, in the order of the language menu; the first
// is the one shown when nothing else matches. Each entry: the language code, the label of its
// button in the menu, its name in its own script, its direction, and the locale that formats
// dates while it is chosen. The build's list of string tables (l10n.cmake reads the codes from
// the X(...) lines below, so keep one entry a line), the translator, the menu's buttons and the
// application's direction all come from this list: a language is added here and in its two .ts
// files, and nowhere else.
#define KELVO_LANGUAGES(X)                                                                        \
    X(en, "EN", "English", LeftToRight, "en_US")                                                  \
    X(fa, "FA", "فارسی", RightToLeft, "fa_IR")                                                    \
    X(ar, "AR", "العربية", RightToLeft, "en_US")                                                  \
    X(ur, "UR", "اردو", RightToLeft, "en_US")                                                     \
    X(ps, "PS", "پښتو", RightToLeft, "en_US")                                                     \
    X(de, "DE", "Deutsch", LeftToRight, "en_US")                                                  \
    X(tr, "TR", "Türkçe", LeftToRight, "en_US")

struct Language
{
    QString code;
    QString label;
    QString nativeName;
    Qt::LayoutDirection direction = Qt::LeftToRight;
    QString formattingLocale;
};

namespace Languages {

// In the menu's order.
[[nodiscard]] const QList<Language> &all();
[[nodiscard]] QStringList codes();
// The language that a code names exactly (case-sensitively), or null when none is spoken.
[[nodiscard]] const Language *find(QStringView code);
// The first of the list: shown when nothing else matches.
[[nodiscard]] const Language &fallback();
// A code the program does not speak is shown in the fallback language, so it reads its way too.
[[nodiscard]] Qt::LayoutDirection directionOf(QStringView code);
[[nodiscard]] QString formattingLocaleOf(QStringView code);

} // namespace Languages
