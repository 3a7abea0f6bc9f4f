/*
 * On Unix-like systems, creates a missing file already limited to its owner and then narrows its
 * permissions; on macOS and Windows the call changes nothing and reports success.
 */
#include "core/config/private_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#if !defined(Q_OS_DARWIN) && !defined(Q_OS_WIN)
namespace {

constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner;

bool fail(QString *error, const QString &reason)
{
    if (error)
        *error = reason;
    return false;
}

} // namespace
#endif

bool PrivateFile::restrictToOwner(const QString &path, QString *error)
{
#if defined(Q_OS_DARWIN) || defined(Q_OS_WIN)
    Q_UNUSED(path);
    Q_UNUSED(error);
    return true;
#else
    const QString folder = QFileInfo(path).absolutePath();
    // mkpath also answers true when the folder already exists, so only a real failure to create it
    // stops here.
    if (!QDir().mkpath(folder))
        return fail(error, QStringLiteral("Cannot create the folder %1").arg(folder));
    QFile file(path);
    // Created with the narrow mode from the start, so it is never open to others, even briefly.
    if (!file.exists() && !file.open(QIODevice::WriteOnly | QIODevice::NewOnly, ownerOnly))
        return fail(error, QStringLiteral("Cannot create %1: %2").arg(path, file.errorString()));
    file.close();
    // This also runs for a file that already existed, so one left with wider permissions is
    // narrowed to owner read and write.
    if (!file.setPermissions(ownerOnly))
        return fail(error, QStringLiteral("Cannot restrict %1 to its owner: %2").arg(path, file.errorString()));
    return true;
#endif
}
