/*
 * Keeps at most one share request pending as a promise whose future the caller holds, and
 * publishes its text and a shortened preview for the sheet view. Closing, the last sheet detaching
 * and destruction all end in finish(), which resolves the future with the empty text, clears the
 * state and signals openChanged.
 */
#include "sheet_share_service.h"

#include "presentation/singleton/qml_instance.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QStringList>
#include <QTextBoundaryFinder>
#include <QUrl>

SheetShareService::SheetShareService(AddressOpener openAddress, QObject *parent)
    : ShareService(parent)
    , _openAddress(std::move(openAddress))
{
}

SheetShareService::~SheetShareService()
{
    // A caller still waiting must not wait forever.
    finish(QString());
}

SheetShareService *SheetShareService::create(QQmlEngine *, QJSEngine *)
{
    return QmlInstance<SheetShareService>::forEngine();
}

QFuture<QString> SheetShareService::share(const QString &text)
{
    // Without an attached sheet nothing would ever resolve the promise, so the request fails at
    // once with a reason.
    if (_sheets == 0)
        return QtFuture::makeReadyFuture(QStringLiteral("no share sheet is available"));
    if (_pending)
        return QtFuture::makeReadyFuture(QStringLiteral("a share sheet is already open"));
    _pending.emplace();
    _pending->start();
    QFuture<QString> future = _pending->future();
    _text = text;
    _preview = withoutLeadingEmoji(previewOf(text));
    emit openChanged();
    return future;
}

void SheetShareService::attachSheet()
{
    ++_sheets;
}

void SheetShareService::detachSheet()
{
    // Clamped at zero so a surplus detach cannot drive the count negative; when the last sheet
    // goes, an open request resolves as closed.
    _sheets = qMax(0, _sheets - 1);
    if (_sheets == 0)
        finish(QString());
}

void SheetShareService::copyText()
{
    // Only a QGuiApplication has a clipboard; in any other application copying does nothing.
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()); app && app->clipboard())
        app->clipboard()->setText(_text);
}

void SheetShareService::emailText()
{
    if (_openAddress)
        _openAddress(mailtoAddress(_text));
}

void SheetShareService::close()
{
    finish(QString());
}

namespace {

// The code points that make up an emoji sequence: the pictographic blocks (with the regional
// indicators of flags), the older symbol blocks that hold emoji such as "⏰" and "✅", and the
// joiners and selectors that bind a sequence together.
bool isEmojiPart(char32_t c)
{
    return (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2300 && c <= 0x23FF) || (c >= 0x2600 && c <= 0x27BF)
           || (c >= 0x2B00 && c <= 0x2BFF) || c == 0xFE0E || c == 0xFE0F || c == 0x200D || c == 0x20E3
           || (c >= 0xE0020 && c <= 0xE007F);
}

QString lineWithoutLeadingEmoji(QStringView line)
{
    qsizetype i = 0;
    while (i < line.size()) {
        // A lone surrogate is taken as its own unit, which isEmojiPart rejects, so the scan stops
        // there.
        const bool pair = line[i].isHighSurrogate() && i + 1 < line.size() && line[i + 1].isLowSurrogate();
        const char32_t c = pair ? QChar::surrogateToUcs4(line[i], line[i + 1]) : line[i].unicode();
        if (!isEmojiPart(c))
            break;
        i += pair ? 2 : 1;
    }
    // The blank is dropped only after removed emoji and with text following; a line of nothing but
    // emoji becomes empty.
    if (i > 0 && i < line.size() && line[i] == u' ')
        ++i;
    return line.mid(i).toString();
}

} // namespace

QString SheetShareService::withoutLeadingEmoji(const QString &text)
{
    QStringList lines;
    for (const QStringView line : QStringView(text).split(u'\n'))
        lines.append(lineWithoutLeadingEmoji(line));
    return lines.join(u'\n');
}

QString SheetShareService::previewOf(const QString &text)
{
    QString preview;
    qsizetype start = 0;
    // A trailing newline is copied but starts no further line, since start then equals the size;
    // all lines beyond maxPreviewLines become a single ellipsis.
    for (int line = 0; start < text.size(); ++line) {
        if (line == maxPreviewLines) {
            preview += u'\u2026';
            break;
        }
        qsizetype end = text.indexOf(u'\n', start);
        const bool last = end < 0;
        if (last)
            end = text.size();
        if (end - start <= maxPreviewLineLength) {
            preview += QStringView(text).mid(start, end - start);
        } else {
            // Cut between two characters as a reader sees them: never inside an emoji or a letter
            // with its marks. Only the head is looked at, however long the line.
            const QString head = text.mid(start, maxPreviewLineLength + 32);
            QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, head);
            graphemes.setPosition(maxPreviewLineLength);
            // When maxPreviewLineLength lies inside a character, the cut moves back to the
            // previous boundary; the clamp guards against -1 when there is none.
            const qsizetype cut
                = graphemes.isAtBoundary() ? maxPreviewLineLength : qMax<qsizetype>(0, graphemes.toPreviousBoundary());
            preview += QStringView(head).left(cut);
            preview += u'\u2026';
        }
        if (!last)
            preview += u'\n';
        start = end + 1;
    }
    return preview;
}

QString SheetShareService::mailtoAddress(const QString &text)
{
    // The UTF-8 bytes outside the unreserved set are escaped, so line breaks and "&" stay inside
    // the body.
    return QStringLiteral("mailto:?body=") + QString::fromLatin1(QUrl::toPercentEncoding(text));
}

void SheetShareService::finish(const QString &error)
{
    if (!_pending)
        return;
    // The promise is taken out and the optional cleared before resolving, so isOpen() is already
    // false once the caller's future completes.
    QPromise<QString> done = std::move(*_pending);
    _pending.reset();
    done.addResult(error);
    done.finish();
    _text.clear();
    _preview.clear();
    emit openChanged();
}
