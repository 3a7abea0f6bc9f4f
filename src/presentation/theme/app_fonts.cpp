#include "app_fonts.h"

#include "utils/log_categories.h"

#include <QDirIterator>
#include <QFontDatabase>
#include <QResource>

namespace {

// The font's bytes where the resource keeps them. Registering by path would read each file into a
// copy that the font database keeps, and FreeType would read a second copy for each face it
// opens: megabytes of heap for what already lies in the program's image. The fonts are stored
// uncompressed so that the resource's own bytes can be handed over without a copy.
QByteArray fontBytes(const QString &path)
{
    const QResource resource(path);
    if (!resource.isValid())
        return {};
    if (resource.compressionAlgorithm() == QResource::NoCompression)
        return QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size());
    return resource.uncompressedData();
}

} // namespace

QStringList registerApplicationFonts()
{
    QStringList families;
    QDirIterator fonts(QStringLiteral(":/kelvo/fonts"), {QStringLiteral("*.ttf")}, QDir::Files);
    while (fonts.hasNext()) {
        const QString path = fonts.next();
        const int id = QFontDatabase::addApplicationFontFromData(fontBytes(path));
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
