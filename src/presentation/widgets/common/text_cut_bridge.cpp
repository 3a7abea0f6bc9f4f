/*
 * Passes text straight to cutText; the object keeps no state.
 */
#include "text_cut_bridge.h"

#include "utils/text_cut.h"

TextCutBridge::TextCutBridge(QObject *parent)
    : QObject(parent)
{
}

QString TextCutBridge::cut(const QString &text, int maxUnits) const
{
    return cutText(text, maxUnits);
}
