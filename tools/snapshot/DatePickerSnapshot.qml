import QtQuick
import Kelvo

// The date wheels open on 1 March 2024 over an empty page, as a date field opens them.
Item {
    DatePickerSheet {
        id: picker
        Component.onCompleted: picker.openFor("2024-03-01")
    }
}
