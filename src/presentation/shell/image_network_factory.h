#pragma once

#include <QQmlNetworkAccessManagerFactory>
#include <QString>

// The network managers the QML engine loads pictures with (currency icons, letter pictures):
// answers are kept in a bounded disk cache in the platform's cache folder, so the board's icons
// are not fetched again every run, and each picture is looked at before it is decoded
// (PictureReplyGuard). These managers never carry the Finance API's token. The
// engine calls create() on its picture-loading thread, possibly more than once; each manager gets
// a cache object of its own over the same folder.
class ImageNetworkFactory : public QQmlNetworkAccessManagerFactory
{
public:
    static constexpr qint64 defaultCacheBytes = 50 * 1024 * 1024;

    // `cacheDirectory` empty: "<platform cache folder>/images".
    explicit ImageNetworkFactory(QString cacheDirectory = {}, qint64 maximumCacheBytes = defaultCacheBytes);

    QNetworkAccessManager *create(QObject *parent) override;

    [[nodiscard]] QString cacheDirectory() const { return _cacheDirectory; }

private:
    QString _cacheDirectory;
    qint64 _maximumCacheBytes;
};
