pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Controls.Basic
import QtQuick.Layouts
import Kelvo.Theme

// Every common control and icon glyph on one page, with sample texts in the five languages whose
// letters need shaping. It is a view for snapshots and for checking the look by eye.
Rectangle {
    id: root

    // The language whose sample texts the controls carry ("en", "fa", "ar", "ur" or "ps").
    property string languageCode: "en"

    readonly property var samples: ({
        en: { title: "Currency converter", label: "Amount", hint: "Enter an amount",
              value: "1,250,000", error: "This field is required", button: "Convert",
              loading: "Converting", line: "English: Quick brown fox, 0123456789" },
        fa: { title: "مبدل ارز", label: "مبلغ", hint: "مبلغ را وارد کنید",
              value: "1,250,000", error: "این فیلد الزامی است", button: "تبدیل",
              loading: "در حال تبدیل", line: "فارسی: نرخ‌ ارزها، چگونه پول گَرد ژاله می‌بیند" },
        ar: { title: "محول العملات", label: "المبلغ", hint: "أدخل المبلغ",
              value: "1,250,000", error: "هذا الحقل مطلوب", button: "تحويل",
              loading: "جارٍ التحويل", line: "العربية: أسعار الصرف، إلى اللقاء، شكرًا" },
        ur: { title: "کرنسی کنورٹر", label: "رقم", hint: "رقم درج کریں",
              value: "1,250,000", error: "یہ خانہ ضروری ہے", button: "تبدیل کریں",
              loading: "تبدیل ہو رہا ہے", line: "اردو: ٹیکس، ڈالر، بڑا، میں، ہے، گھر" },
        ps: { title: "د اسعارو بدلوونکی", label: "اندازه", hint: "اندازه ولیکئ",
              value: "1,250,000", error: "دا ځای اړین دی", button: "بدلول",
              loading: "بدلېږي", line: "پښتو: ټول، ډېر، زړه، وږی، ښه، ګڼه، ځای، څه، سړی" }
    })
    readonly property var sample: samples[languageCode] !== undefined ? samples[languageCode] : samples.en
    readonly property var sampleOrder: ["en", "fa", "ar", "ur", "ps"]

    implicitWidth: 1024
    implicitHeight: 700
    color: Theme.current.scaffoldBackgroundColor

    RowLayout {
        anchors.fill: parent
        anchors.margins: AppDimens.space2xl
        spacing: AppDimens.space2xl

        ColumnLayout {
            Layout.preferredWidth: 300
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
            spacing: AppDimens.spaceM

            Text {
                text: root.sample.title
                font: Theme.textTheme.displayMedium.font
                color: Theme.textTheme.displayMedium.color
            }
            CustomButton {
                text: root.sample.button
            }
            CustomButton {
                text: root.sample.loading
                showLoading: true
            }
            CustomButton {
                Layout.fillWidth: false
                Layout.preferredWidth: 160
                text: root.sample.button
            }
            RowLayout {
                spacing: AppDimens.spaceL
                CustomSwitch { value: true }
                CustomSwitch { value: false }
                Text {
                    text: root.sample.label
                    font: Theme.textTheme.bodyLarge.font
                    color: Theme.textColor
                }
            }
            Item { Layout.fillHeight: true }
        }

        ColumnLayout {
            Layout.preferredWidth: 300
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
            spacing: AppDimens.spaceM

            CustomTextField {
                Layout.fillWidth: true
                label: root.sample.label
                hint: root.sample.hint
            }
            CustomTextField {
                Layout.fillWidth: true
                label: root.sample.label
                text: root.sample.value
            }
            CustomTextFormField {
                id: invalidField
                Layout.fillWidth: true
                hint: root.sample.hint
                validator: text => text.length > 0 ? "" : root.sample.error
                Component.onCompleted: validate()
                Connections {
                    target: root
                    function onSampleChanged() { invalidField.validate() }
                }
            }
            Item { Layout.fillHeight: true }
        }

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            Layout.alignment: Qt.AlignTop
            spacing: AppDimens.spaceM

            Grid {
                columns: 7
                spacing: AppDimens.spaceS
                Repeater {
                    model: Glyphs.all
                    Column {
                        id: glyphCell
                        required property string modelData
                        spacing: AppDimens.space3xs
                        Rectangle {
                            width: AppDimens.iconL + AppDimens.spaceM
                            height: width
                            radius: AppDimens.spaceS
                            color: Theme.current.dialogBackgroundColor
                            border.width: AppDimens.borderThin
                            border.color: Theme.palette.fieldBorder
                            Icon {
                                anchors.centerIn: parent
                                glyph: glyphCell.modelData
                                size: AppDimens.iconL
                                color: glyphCell.modelData === Glyphs.brandMark ? Theme.palette.accentViolet
                                                                      : Theme.textColor
                            }
                        }
                        Text {
                            anchors.horizontalCenter: parent.horizontalCenter
                            text: glyphCell.modelData.charCodeAt(0).toString(16).toUpperCase()
                            font.family: Theme.latinFamily
                            font.pixelSize: AppDimens.fontXs
                            color: Theme.palette.secondaryText
                        }
                    }
                }
            }

            Repeater {
                model: root.sampleOrder
                Text {
                    required property string modelData
                    Layout.fillWidth: true
                    text: root.samples[modelData].line
                    font.family: Theme.fontFamily
                    font.pixelSize: AppDimens.fontM
                    color: Theme.textColor
                    wrapMode: Text.Wrap
                }
            }
            Item { Layout.fillHeight: true }
        }
    }
}
