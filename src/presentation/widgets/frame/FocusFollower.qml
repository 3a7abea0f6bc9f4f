import QtQuick

// Keeps the keys in sight: when the focus moves to an item inside `flickable` that lies wholly or
// partly out of its view (Tab onto a field below the fold, a card under the list's edge), the view
// scrolls just far enough to show it, with a small margin. Put it anywhere in the window.
Item {
    id: root

    required property Flickable flickable
    property real margin: 8
    readonly property Item focusItem: Window.activeFocusItem

    onFocusItemChanged: root.reveal(root.focusItem)

    function isInside(item: Item): bool {
        let step = item;
        while (step) {
            if (step === root.flickable.contentItem)
                return true;
            step = step.parent;
        }
        return false;
    }

    // Untyped: Qt 6.4's QML compiler crashes on this function with a typed argument.
    function reveal(item) {
        const view = root.flickable;
        if (!item || !view || !view.visible || !root.isInside(item))
            return;
        const box = item.mapToItem(view.contentItem, 0, 0, item.width, item.height);
        const top = view.originY - view.topMargin;
        const bottom = Math.max(top, view.originY + view.contentHeight + view.bottomMargin - view.height);
        let y = view.contentY;
        if (box.y + box.height + root.margin > y + view.height)
            y = box.y + box.height + root.margin - view.height;
        if (box.y - root.margin < y)
            y = box.y - root.margin;
        view.contentY = Math.max(top, Math.min(bottom, y));
    }
}
