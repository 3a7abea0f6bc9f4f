import QtQuick
import Qt5Compat.GraphicalEffects

// The page behind the notification, blurred. Loaded only where the renderer runs shaders.
FastBlur {
    required property Item page
    source: page
    radius: 2
}
