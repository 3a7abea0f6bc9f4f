#include "image_network_factory.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

ImageNetworkFactory::ImageNetworkFactory(QString cacheDirectory, qint64 maximumCacheBytes)
    : _cacheDirectory(cacheDirectory.isEmpty()
                          ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images")
                          : std::move(cacheDirectory))
    , _maximumCacheBytes(maximumCacheBytes)
{
}

QNetworkAccessManager *ImageNetworkFactory::create(QObject *parent)
{
    auto *manager = new QNetworkAccessManager(parent);
    // A picture may move to another address, but never from HTTPS to plain HTTP.
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(_cacheDirectory);
    cache->setMaximumCacheSize(_maximumCacheBytes);
    manager->setCache(cache);
    return manager;
}
