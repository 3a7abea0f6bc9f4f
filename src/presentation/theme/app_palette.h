#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

// The fixed colours that controls and pages share, resolved for one brightness. Views never pick
// a variant themselves: the theme builds the palette for its own brightness.
class AppPalette
{
    Q_GADGET
    QML_VALUE_TYPE(appPalette)
    Q_PROPERTY(QColor accentViolet MEMBER accentViolet)
    Q_PROPERTY(QColor accentText MEMBER accentText)
    Q_PROPERTY(QColor deepPurpleAccent MEMBER deepPurpleAccent)
    Q_PROPERTY(QColor buttonGreen MEMBER buttonGreen)
    Q_PROPERTY(QColor secondaryText MEMBER secondaryText)
    Q_PROPERTY(QColor fieldBorder MEMBER fieldBorder)
    Q_PROPERTY(QColor fieldFill MEMBER fieldFill)
    Q_PROPERTY(QColor switchTrackOff MEMBER switchTrackOff)
    Q_PROPERTY(QColor numberFieldFill MEMBER numberFieldFill)
    Q_PROPERTY(QColor numberFieldFillDisabled MEMBER numberFieldFillDisabled)
    Q_PROPERTY(QColor card MEMBER card)
    Q_PROPERTY(QColor panel MEMBER panel)
    Q_PROPERTY(QColor cardOutline MEMBER cardOutline)
    Q_PROPERTY(QColor high MEMBER high)
    Q_PROPERTY(QColor low MEMBER low)
    Q_PROPERTY(QColor moneyCircle MEMBER moneyCircle)
    Q_PROPERTY(QColor onMoneyCircle MEMBER onMoneyCircle)
    Q_PROPERTY(QColor warning MEMBER warning)
    Q_PROPERTY(QColor onAccent MEMBER onAccent)
    Q_PROPERTY(QColor error MEMBER error)
    Q_PROPERTY(QColor notificationCard MEMBER notificationCard)
    Q_PROPERTY(QColor notificationText MEMBER notificationText)
    Q_PROPERTY(QColor shadow MEMBER shadow)

public:
    QColor accentViolet;
    // The accent as the colour of small text (a sheet's text buttons): the violet itself reads at
    // about 4:1 on a white or dark card, under the 4.5:1 that small text needs.
    QColor accentText;
    QColor deepPurpleAccent;
    QColor buttonGreen;
    // Captions and hints: grey, at 4.5:1 or more on every page, card and field of its theme.
    QColor secondaryText;
    QColor fieldBorder;
    QColor fieldFill;
    QColor switchTrackOff;
    QColor numberFieldFill;
    QColor numberFieldFillDisabled;
    // Cards (board tiles, banner, rate rows) and the slightly darker panels beside them.
    QColor card;
    QColor panel;
    QColor cardOutline;
    // The buy ("High") and sell ("Low") figures: deeper on the light cards, where the bright green
    // and red read at 2.5:1 and 3.7:1.
    QColor high;
    QColor low;
    // The circle a currency picture falls back to.
    QColor moneyCircle;
    // Its dollar sign: dark, as white on the amber reads at 1.6:1.
    QColor onMoneyCircle;
    // Text that warns (rates that could not be refreshed): amber, dark enough on the light page
    // and light enough on the dark one to read as small text (contrast above 4.5:1 on both).
    QColor warning;
    // Labels, spinners and knobs drawn on a filled accent (the green button, the switch's track).
    QColor onAccent;
    // The error mark of a notification.
    QColor error;
    // The notification card stays white with black text in both themes: it has to stand out from
    // a dark page as much as from a light one.
    QColor notificationCard;
    QColor notificationText;
    // Drop shadows, applied at a low opacity.
    QColor shadow;

    [[nodiscard]] static AppPalette forBrightness(bool dark)
    {
        AppPalette palette;
        palette.accentViolet = QColor::fromRgba(0xFF8561F0);
        palette.accentText = QColor::fromRgba(dark ? 0xFFA18AF7 : 0xFF6A42E0);
        palette.deepPurpleAccent = QColor::fromRgba(0xFF7C4DFF);
        // Deep enough for its white bold label to read at 5:1.
        palette.buttonGreen = QColor::fromRgba(0xFF2F7D5A);
        palette.secondaryText = QColor::fromRgba(dark ? 0xFF9A9A9A : 0xFF6B6B6B);
        palette.fieldBorder = QColor::fromRgba(dark ? 0xFF2B2B2B : 0xFFDEDEDE);
        palette.fieldFill = QColor::fromRgba(dark ? 0xFF191919 : 0xFFFFFFFF);
        palette.switchTrackOff = QColor::fromRgba(dark ? 0xFF2B2B2B : 0xFFC3C3C3);
        palette.numberFieldFill = QColor::fromRgba(dark ? 0xFF252525 : 0xFFFFFFFF);
        palette.numberFieldFillDisabled = QColor::fromRgba(dark ? 0xFF191919 : 0xFFEBEBEB);
        palette.card = QColor::fromRgba(dark ? 0xFF1C1C1E : 0xFFFFFFFF);
        palette.panel = QColor::fromRgba(dark ? 0xFF141416 : 0xFFF0F0F2);
        palette.cardOutline = QColor::fromRgba(dark ? 0xFF2B2B2B : 0xFFDEDEDE);
        palette.high = QColor::fromRgba(dark ? 0xFF4BBA5C : 0xFF2B7A30);
        palette.low = QColor::fromRgba(dark ? 0xFFF44336 : 0xFFC62828);
        palette.moneyCircle = QColor::fromRgba(0xFFFFC107);
        palette.onMoneyCircle = QColor::fromRgba(0xFF1C1C1E);
        palette.warning = QColor::fromRgba(dark ? 0xFFFBBF24 : 0xFFA34400);
        palette.onAccent = QColor::fromRgba(0xFFFFFFFF);
        palette.error = QColor::fromRgba(0xFFF44336);
        palette.notificationCard = QColor::fromRgba(0xFFFFFFFF);
        palette.notificationText = QColor::fromRgba(0xFF000000);
        palette.shadow = QColor::fromRgba(0xFF000000);
        return palette;
    }

    friend bool operator==(const AppPalette &, const AppPalette &) = default;
};
