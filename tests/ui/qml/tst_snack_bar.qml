import QtQuick
import QtTest
import Kelvo.Theme
import Kelvo.Controls

Item {
    id: root
    width: 600
    height: 400

    Component {
        id: overlayComponent
        SnackBar { anchors.fill: parent }
    }

    Rectangle {
        id: page
        anchors.fill: parent
        color: "steelblue"
    }

    Component {
        id: blurringOverlayComponent
        SnackBar {
            anchors.fill: parent
            canBlur: true
            blurSource: page
        }
    }

    TestCase {
        name: "SnackBar"
        when: windowShown

        function cleanup() {
            SnackBarService.dismiss();
        }

        function message(overlay) {
            return findChild(overlay, "snackBarMessage");
        }

        function test_emptyMessageStillShowsTheCard() {
            const overlay = createTemporaryObject(overlayComponent, root);
            verify(!overlay.card.visible);
            SnackBarService.show("");
            tryVerify(() => overlay.card.visible && overlay.card.opacity > 0.5);
            verify(overlay.card.height > 32); // the icon is there even without text
            compare(message(overlay).text.replace("\u200f", ""), "");
        }

        function test_secondMessageWhileVisibleIsDropped() {
            const overlay = createTemporaryObject(overlayComponent, root);
            SnackBarService.show("Connection timed out");
            SnackBarService.show("Server error");
            tryVerify(() => overlay.card.visible);
            compare(message(overlay).text, "\u200fConnection timed out");
            // Gone after its 1.2 seconds, and the dropped message never follows.
            tryVerify(() => !overlay.card.visible, 3000);
            wait(200);
            verify(!overlay.card.visible);
        }

        function test_contentIsLaidOutRightToLeft() {
            const overlay = createTemporaryObject(overlayComponent, root);
            SnackBarService.show("Error: timeout.");
            tryVerify(() => overlay.card.visible);
            verify(message(overlay).LayoutMirroring.enabled);
            verify(message(overlay).text.startsWith("\u200f"));
        }

        // A server may send megabytes of unbroken text as its message: the card shows a few
        // lines of its head, at once.
        function test_aHugeMessageShowsOnlyItsHead() {
            const overlay = createTemporaryObject(overlayComponent, root);
            const started = Date.now();
            SnackBarService.show("x".repeat(300 * 1024));
            tryVerify(() => overlay.card.visible);
            const elapsed = Date.now() - started;
            const shown = message(overlay);
            verify(elapsed < 1000, "showing took " + elapsed + " ms");
            verify(shown.text.length <= overlay.maxMessageLength + 2, "length " + shown.text.length);
            verify(shown.text.endsWith("\u2026"));
            verify(shown.lineCount <= overlay.maxMessageLines, "lines " + shown.lineCount);
            verify(overlay.card.height < root.height / 2);
        }

        function test_aMessageIsCutBetweenCharacters_data() {
            return [
                { tag: "short message stays whole", text: "Server error", shown: "Server error" },
                { tag: "one over the limit", text: "a".repeat(301), shown: "a".repeat(300) + "\u2026" },
                { tag: "surrogate pair at the cut", text: "a".repeat(299) + "\u{1F600}" + "b",
                  shown: "a".repeat(299) + "\u2026" },
            ];
        }
        function test_aMessageIsCutBetweenCharacters(data) {
            const overlay = createTemporaryObject(overlayComponent, root);
            compare(overlay.maxMessageLength, 300);
            SnackBarService.show(data.text);
            tryVerify(() => overlay.card.visible);
            compare(message(overlay).text, "\u200f" + data.shown);
        }

        // The blur is made with its page, so showing a notification warns of nothing.
        function test_theBlurIsMadeWithItsPage() {
            failOnWarning(/not initialized/);
            const overlay = createTemporaryObject(blurringOverlayComponent, root);
            SnackBarService.show("blurred behind");
            tryVerify(() => overlay.card.visible);
            const blur = findChild(overlay, "snackBarBlur");
            verify(blur !== null, "no blur was made");
            compare(blur.page, page);
        }

        function test_cardSitsAtTheTop() {
            const overlay = createTemporaryObject(overlayComponent, root);
            SnackBarService.show("top");
            // Its entrance eases out past the end for a moment: the opacity is clamped at 1 while
            // the card still moves, so the place is read once the card has come to rest.
            tryVerify(() => overlay.card.opacity === 1 && overlay.card.y === 0, 3000);
            const topLeft = overlay.card.mapToItem(overlay, 0, 0);
            compare(topLeft.y, AppDimens.space4xl);
            compare(topLeft.x, AppDimens.spaceL);
            compare(overlay.card.width, overlay.width - 2 * AppDimens.spaceL);
        }
    }
}
