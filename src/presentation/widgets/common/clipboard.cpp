/*
 * Copies text to the system clipboard; without a GUI application or clipboard, nothing happens.
 */
#include "clipboard.h"

#include <QClipboard>
#include <QGuiApplication>

void Clipboard::setText(const QString &text)
{
    auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    if (QClipboard *clipboard = app ? app->clipboard() : nullptr)
        clipboard->setText(text);
}
