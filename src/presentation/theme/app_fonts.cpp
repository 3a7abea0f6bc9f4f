#include "app_fonts.h"

#include "utils/log_categories.h"

#include <QDirIterator>
#include <QFontDatabase>

QStringList registerApplicationFonts()
{
    QStringList families;
    QDirIterator fonts(QStringLiteral(":/kelvo/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (fonts.hasNext()) {
        const QString path = fonts.next();
        const int id = QFontDatabase::addApplicationFont(path);
        if (id < 0) {
            qCWarning(lcTheme) << "Could not load the font" << path;
            continue;
        }
        for (const QString &family : QFontDatabase::applicationFontFamilies(id)) {
            if (!families.contains(family))
                families.append(family);
        }
    }
    families.sort();
    return families;
}
