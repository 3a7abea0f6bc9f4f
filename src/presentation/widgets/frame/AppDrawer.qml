pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls
import QtQuick.Templates as T
import Kelvo
import Kelvo.Theme
import Kelvo.Controls

// The home page's side drawer: the language choice, the display currency, the legal pages, the
// theme switch and the program's version.
Drawer {
    id: root

    required property KelvoAppController appController
    required property Navigator navigator
    // Null while no board exists; the currency entry then only shows the choice.
    property CurrencyBoardPageController board: null
    property bool offerLanguages: true

    // The keys go into the drawer while it is open, and back to where they were when it closes
    // (the window's content would hold them otherwise, with no ring anywhere).
    focus: true
    property Item _focusBefore: null
    // Nothing beneath the drawer reacts to the pointer while it is open.
    readonly property OverlayInputGuard _inputGuard: OverlayInputGuard { popup: root }
    property bool _ringBefore: false
    onAboutToShow: {
        _focusBefore = background.Window.activeFocusItem;
        // A plain item (a board tile) draws its ring whenever it has the focus.
        const control = _focusBefore as T.Control;
        _ringBefore = control ? control.visualFocus : !!(_focusBefore && _focusBefore.activeFocus);
    }
    onOpened: {
        if (_ringBefore)
            entries.firstEntry().forceActiveFocus(Qt.TabFocusReason);
    }
    onClosed: {
        const before = _focusBefore;
        _focusBefore = null;
        if (before && before.visible) {
            // It may hold the focus again already, without its ring: given anew.
            if (before.activeFocus)
                before.focus = false;
            before.forceActiveFocus(_ringBefore ? Qt.TabFocusReason : Qt.PopupFocusReason);
        }
    }

    width: Math.min(340, parent ? parent.width * 0.8 : 340)
    edge: Application.layoutDirection === Qt.RightToLeft ? Qt.RightEdge : Qt.LeftEdge
    background: Rectangle { color: Theme.current.drawerBackgroundColor }

    function openLegal(route: string) {
        // The page goes back to the menu button, not to the entry of a drawer that is gone.
        const before = _focusBefore;
        const ring = _ringBefore;
        _focusBefore = null;
        root.close();
        if (before && before.visible)
            before.forceActiveFocus(ring ? Qt.TabFocusReason : Qt.PopupFocusReason);
        root.navigator.push(route);
    }

    component DrawerEntry: ItemDelegate {
        id: entry
        property string glyphText: ""
        // A long entry ("Allgemeine Geschäftsbedingungen") wraps rather than run off the edge.
        height: Math.max(AppDimens.controlHeight, implicitHeight)
        topPadding: AppDimens.spaceS
        bottomPadding: AppDimens.spaceS
        Accessible.name: text
        Accessible.onPressAction: entry.clicked()
        // An item delegate takes no focus of its own; the drawer's entries are its buttons.
        focusPolicy: Qt.StrongFocus
        Keys.onReturnPressed: entry.clicked()
        Keys.onEnterPressed: entry.clicked()
        contentItem: Row {
            spacing: AppDimens.spaceM
            Text {
                width: AppDimens.iconM
                anchors.verticalCenter: parent.verticalCenter
                text: entry.glyphText
                font.pixelSize: AppDimens.iconS
                color: Theme.textColor
                horizontalAlignment: Text.AlignHCenter
            }
            Text {
                width: entry.availableWidth - AppDimens.iconM - parent.spacing
                anchors.verticalCenter: parent.verticalCenter
                text: entry.text
                wrapMode: Text.Wrap
                horizontalAlignment: Text.AlignLeft
                font.pixelSize: AppDimens.fontM
                font.weight: Font.Medium
                color: Theme.textColor
            }
        }
        background: Rectangle {
            color: entry.hovered || entry.visualFocus ? Theme.palette.hoverOverlay : "transparent"
            border.width: entry.visualFocus ? 2 : 0
            border.color: Theme.palette.accentViolet
        }
    }

    Item {
        anchors.fill: parent
        Flickable {
            id: list
            anchors.left: parent.left
            anchors.right: parent.right
            anchors.top: parent.top
            anchors.bottom: footer.top
            contentHeight: entries.height
            clip: true
            boundsBehavior: Flickable.StopAtBounds
            ScrollBar.vertical: ScrollBar {}

            Column {
                id: entries
                width: list.width

                function firstEntry() {
                    return languageHeader.visible ? languageHeader : aboutUs;
                }
                topPadding: AppDimens.spaceL

                // Language
                ItemDelegate {
                    id: languageHeader
                    objectName: "languageEntry"
                    visible: root.offerLanguages
                    property bool expanded: false
                    width: entries.width
                    height: AppDimens.controlHeight
                    Accessible.name: qsTrId("language")
                    Accessible.onPressAction: languageHeader.clicked()
                    focusPolicy: Qt.StrongFocus
                    Keys.onReturnPressed: languageHeader.clicked()
                    Keys.onEnterPressed: languageHeader.clicked()
                    onClicked: expanded = !expanded
                    contentItem: Row {
                        spacing: AppDimens.spaceM
                        Text {
                            width: AppDimens.iconM
                            anchors.verticalCenter: parent.verticalCenter
                            text: "Aa"
                            font.pixelSize: AppDimens.iconS
                            color: Theme.textColor
                            horizontalAlignment: Text.AlignHCenter
                        }
                        Text {
                            anchors.verticalCenter: parent.verticalCenter
                            text: qsTrId("language")
                            font.pixelSize: AppDimens.fontM
                            font.weight: Font.Medium
                            color: Theme.textColor
                        }
                    }
                    background: Rectangle {
                        color: languageHeader.hovered || languageHeader.visualFocus ? Theme.palette.hoverOverlay : "transparent"
                        border.width: languageHeader.visualFocus ? 2 : 0
                        border.color: Theme.palette.accentViolet
                    }
                }
                Flow {
                    id: languageButtons
                    visible: root.offerLanguages && languageHeader.expanded
                    width: entries.width - 2 * AppDimens.spaceL
                    x: AppDimens.spaceL
                    spacing: AppDimens.spaceS
                    bottomPadding: AppDimens.spaceS
                    Repeater {
                        model: root.appController.languages
                        delegate: Button {
                            id: languageButton
                            required property var modelData
                            readonly property bool selected: root.appController.locale === modelData.code
                            objectName: "language_" + modelData.code
                            text: modelData.label
                            font.bold: true
                            leftPadding: AppDimens.spaceL
                            rightPadding: AppDimens.spaceL
                            topPadding: AppDimens.spaceS
                            bottomPadding: AppDimens.spaceS
                            Accessible.name: modelData.label
                            // The language's own name, for whoever cannot tell it by its code.
                            Accessible.description: modelData.nativeName
                            ToolTip.visible: hovered
                            ToolTip.text: modelData.nativeName
                            ToolTip.delay: 600
                            Accessible.checkable: true
                            Accessible.checked: selected
                            Accessible.onPressAction: languageButton.clicked()
                            Keys.onReturnPressed: languageButton.clicked()
                            Keys.onEnterPressed: languageButton.clicked()
                            contentItem: Text {
                                text: languageButton.text
                                font: languageButton.font
                                color: languageButton.selected ? Theme.colorScheme.onPrimary : Theme.colorScheme.primary
                                horizontalAlignment: Text.AlignHCenter
                                verticalAlignment: Text.AlignVCenter
                            }
                            background: Rectangle {
                                radius: AppDimens.space3xl
                                color: languageButton.selected ? Theme.colorScheme.primary : Theme.colorScheme.onPrimary
                                border.width: languageButton.visualFocus ? 2 : 1
                                border.color: languageButton.visualFocus ? Theme.palette.accentViolet
                                                                        : Theme.colorScheme.primary
                                opacity: languageButton.hovered && !languageButton.selected ? 0.85 : 1
                            }
                            onClicked: {
                                root.close();
                                root.appController.changeLocale(modelData.code);
                            }
                        }
                    }
                }

                CurrencyExpandTile {
                    objectName: "currencyTile"
                    width: entries.width
                    title: qsTrId("showCurrenciesBy")
                    selected: root.appController.selectedCurrency
                    onChosen: type => {
                        if (root.board)
                            root.board.onCurrencyChanged(type);
                    }
                }

                Rectangle {
                    x: AppDimens.spaceM
                    width: entries.width - 2 * AppDimens.spaceM
                    height: 1
                    color: Theme.palette.cardOutline
                }

                DrawerEntry {
                    id: aboutUs
                    objectName: "aboutUsEntry"
                    width: entries.width
                    glyphText: "\u24D8"
                    text: qsTrId("aboutUs")
                    onClicked: root.openLegal("/about_us_page")
                }
                DrawerEntry {
                    objectName: "termsEntry"
                    width: entries.width
                    glyphText: "\u{1F5CE}"
                    text: qsTrId("termsAndConditions")
                    onClicked: root.openLegal("/terms_and_conditions_page")
                }
                DrawerEntry {
                    objectName: "contactUsEntry"
                    width: entries.width
                    glyphText: "\u260E"
                    text: qsTrId("contactUs")
                    onClicked: root.openLegal("/contact_us_page")
                }
                // Privacy: the rates kept on disk between runs are cleared; the board says so.
                DrawerEntry {
                    objectName: "forgetStoredRatesEntry"
                    width: entries.width
                    visible: root.board !== null
                    glyphText: "\u232B"
                    text: qsTrId("forgetStoredRates")
                    // The drawer closes first, so the notification that follows is seen.
                    onClicked: {
                        root.close();
                        if (root.board)
                            root.board.forgetStoredRates();
                    }
                }

                // The customers' window: the entry opens or closes it; while it is open, the choices
                // beneath say where, in which language and in which look, and take effect at once.
                // Closed, the drawer stays short enough to show the theme entry.
                DrawerEntry {
                    id: counterDisplayEntry
                    objectName: "counterDisplayEntry"
                    readonly property CounterDisplayController controller: root.appController.counterDisplay
                    readonly property bool shown: controller !== null && controller.open
                    width: entries.width
                    visible: controller !== null
                    glyphText: "\u25AD"
                    text: qsTrId("counterDisplay")
                    Accessible.role: Accessible.CheckBox
                    Accessible.checkable: true
                    Accessible.checked: shown
                    // Opening closes the drawer, so the clerk sees the board the customers see.
                    onClicked: {
                        if (!controller)
                            return;
                        if (!shown)
                            root.close();
                        controller.toggle();
                    }
                }
                Column {
                    id: counterDisplaySettings
                    objectName: "counterDisplaySettings"
                    readonly property CounterDisplayController controller: counterDisplayEntry.controller
                    visible: counterDisplayEntry.shown
                    x: AppDimens.spaceL
                    width: entries.width - 2 * AppDimens.spaceL
                    spacing: AppDimens.spaceS
                    bottomPadding: AppDimens.spaceM

                    ToolDropDown {
                        objectName: "counterDisplayScreen"
                        width: parent.width
                        label: qsTrId("displayScreen")
                        entries: counterDisplaySettings.controller ? counterDisplaySettings.controller.screenChoices : []
                        value: counterDisplaySettings.controller ? counterDisplaySettings.controller.shownChoice : ""
                        onChosen: value => {
                            counterDisplaySettings.controller.chosenScreen = value;
                        }
                    }
                    ToolDropDown {
                        objectName: "counterDisplayLanguage"
                        width: parent.width
                        label: qsTrId("language")
                        entries: counterDisplaySettings.controller ? counterDisplaySettings.controller.languageChoices : []
                        value: counterDisplaySettings.controller ? counterDisplaySettings.controller.language : ""
                        onChosen: value => {
                            counterDisplaySettings.controller.language = value;
                        }
                    }
                    ToolDropDown {
                        objectName: "counterDisplayTheme"
                        width: parent.width
                        label: qsTrId("displayTheme")
                        entries: [{ text: qsTrId("darkMode"), value: true }, { text: qsTrId("lightMode"), value: false }]
                        value: counterDisplaySettings.controller ? counterDisplaySettings.controller.dark : true
                        onChosen: value => {
                            counterDisplaySettings.controller.dark = value;
                        }
                    }
                }

                // The theme entry: a tap anywhere on it, the switch included, toggles the theme.
                ItemDelegate {
                    id: themeEntry
                    objectName: "themeEntry"
                    readonly property bool dark: root.appController.themeMode === KelvoAppController.Dark
                    width: entries.width
                    height: AppDimens.controlHeight
                    Accessible.role: Accessible.CheckBox
                    Accessible.name: dark ? qsTrId("darkMode") : qsTrId("lightMode")
                    Accessible.checkable: true
                    Accessible.checked: dark
                    Accessible.onPressAction: themeEntry.clicked()
                    focusPolicy: Qt.StrongFocus
                    Keys.onReturnPressed: themeEntry.clicked()
                    Keys.onEnterPressed: themeEntry.clicked()
                    onClicked: root.appController.toggleTheme()
                    contentItem: Item {
                        Row {
                            // Anchored, so it stands at the reading start in either direction.
                            anchors.left: parent.left
                            anchors.verticalCenter: parent.verticalCenter
                            spacing: AppDimens.spaceM
                            Text {
                                width: AppDimens.iconM
                                anchors.verticalCenter: parent.verticalCenter
                                text: themeEntry.dark ? "\u263E" : "\u2600"
                                font.pixelSize: AppDimens.iconS
                                color: Theme.colorScheme.primary
                                horizontalAlignment: Text.AlignHCenter
                            }
                            Text {
                                objectName: "themeTitle"
                                anchors.verticalCenter: parent.verticalCenter
                                text: themeEntry.dark ? qsTrId("darkMode") : qsTrId("lightMode")
                                font.pixelSize: AppDimens.fontM
                                font.weight: Font.Medium
                                color: Theme.textColor
                            }
                        }
                        // The switch keeps its own direction; this holder follows the page's, so
                        // the switch stands at the reading end.
                        Item {
                            anchors.right: parent.right
                            anchors.verticalCenter: parent.verticalCenter
                            // The switch's own size (no id inside the deferred contentItem).
                            width: childrenRect.width
                            height: childrenRect.height
                            CustomSwitch {
                                objectName: "themeSwitch"
                                trackHeight: AppDimens.space2xl
                                activeColor: Theme.palette.deepPurpleAccent
                                value: themeEntry.dark
                                onChanged: root.appController.toggleTheme()
                            }
                        }
                    }
                    background: Rectangle {
                        color: themeEntry.hovered || themeEntry.visualFocus ? Theme.palette.hoverOverlay : "transparent"
                        border.width: themeEntry.visualFocus ? 2 : 0
                        border.color: Theme.palette.accentViolet
                    }
                }
            }
        }

        FocusFollower {
            flickable: list
        }

        Row {
            id: footer
            anchors.horizontalCenter: parent.horizontalCenter
            anchors.bottom: parent.bottom
            anchors.bottomMargin: AppDimens.spaceL
            spacing: AppDimens.spaceS
            Text {
                text: qsTrId("appTitle")
                font.pixelSize: AppDimens.fontM
                font.weight: Font.DemiBold
                color: Theme.textColor
            }
            Text {
                objectName: "versionText"
                text: Utils.hasPackageInfo ? Utils.packageInfo.shortVersion : ""
                font.pixelSize: AppDimens.fontL
                font.family: Theme.latinFamily
                color: Theme.textColor
            }
        }
    }
}
