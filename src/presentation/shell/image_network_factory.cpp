/*
 * Supplies the QML engine's picture loader with network managers: each GET reply gets a
 * PictureReplyGuard, and answers pass through a bounded disk cache. The constructor fixes the
 * cache folder and size limit once. Each create() builds a fresh manager with a cache object of
 * its own over that folder.
 */
#include "image_network_factory.h"

#include "picture_reply_guard.h"

#include <QNetworkAccessManager>
#include <QNetworkDiskCache>
#include <QStandardPaths>

namespace {

// Every picture it fetches is looked at before the engine decodes it.
class PictureNetworkAccessManager : public QNetworkAccessManager
{
public:
    using QNetworkAccessManager::QNetworkAccessManager;

protected:
    QNetworkReply *createRequest(Operation operation, const QNetworkRequest &request, QIODevice *data) override
    {
        QNetworkReply *reply = QNetworkAccessManager::createRequest(operation, request, data);
        // Only GET replies are watched; the guard makes itself the reply's child, so it goes away
        // with the reply.
        if (operation == GetOperation)
            PictureReplyGuard::watch(reply);
        return reply;
    }
};

} // namespace

ImageNetworkFactory::ImageNetworkFactory(QString cacheDirectory, qint64 maximumCacheBytes)
    : _cacheDirectory(cacheDirectory.isEmpty()
                          ? QStandardPaths::writableLocation(QStandardPaths::CacheLocation) + QStringLiteral("/images")
                          : std::move(cacheDirectory))
    , _maximumCacheBytes(maximumCacheBytes)
{
}

QNetworkAccessManager *ImageNetworkFactory::create(QObject *parent)
{
    auto *manager = new PictureNetworkAccessManager(parent);
    // A picture may move to another address, but never from HTTPS to plain HTTP.
    manager->setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
    // The cache is the manager's child, so it is deleted with the manager.
    auto *cache = new QNetworkDiskCache(manager);
    cache->setCacheDirectory(_cacheDirectory);
    cache->setMaximumCacheSize(_maximumCacheBytes);
    manager->setCache(cache);
    return manager;
}
