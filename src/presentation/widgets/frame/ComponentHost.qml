import QtQuick

// Builds `sourceComponent` while `active`, as a Loader does: a new component, or `active` going
// false and true again, builds it afresh; with `fill` the item takes the host's size, otherwise
// the host is left for its user to size (from `item`). Like a Loader it is a focus scope.
// It stands in for a Loader where the component is declared in a file whose components are bound
// to it (`pragma ComponentBehavior: Bound`): Qt 6.4's Loader refuses such a component ("Cannot
// instantiate bound component outside its creation context"), while a repeater builds it in the
// place it was declared.
FocusScope {
    id: host

    property Component sourceComponent: null
    property bool active: true
    property bool fill: true
    // The item built, or null.
    readonly property Item item: _item

    property Item _item: null

    Repeater {
        model: host.active && host.sourceComponent !== null ? 1 : 0
        delegate: host.sourceComponent
        onItemAdded: (index, added) => { host._item = added; }
        onItemRemoved: (index, removed) => {
            if (host._item === removed)
                host._item = null;
        }
    }

    Binding {
        target: host._item
        property: "width"
        value: host.width
        when: host.fill && host._item !== null
    }
    Binding {
        target: host._item
        property: "height"
        value: host.height
        when: host.fill && host._item !== null
    }
}
