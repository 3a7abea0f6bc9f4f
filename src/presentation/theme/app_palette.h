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
    Q_PROPERTY(QColor hoverOverlay MEMBER hoverOverlay)
    Q_PROPERTY(QColor pressOverlay MEMBER pressOverlay)
    Q_PROPERTY(QColor subtleHoverOverlay MEMBER subtleHoverOverlay)
    Q_PROPERTY(QColor accentHoverOverlay MEMBER accentHoverOverlay)
    Q_PROPERTY(QColor bannerHoverOverlay MEMBER bannerHoverOverlay)
    Q_PROPERTY(QColor scrim MEMBER scrim)
    Q_PROPERTY(QColor tileShadow MEMBER tileShadow)
    Q_PROPERTY(QColor cardHover MEMBER cardHover)
    Q_PROPERTY(QColor shimmerBase MEMBER shimmerBase)
    Q_PROPERTY(QColor shimmerSheen MEMBER shimmerSheen)
    Q_PROPERTY(QColor pictureLoading MEMBER pictureLoading)
    Q_PROPERTY(QColor bannerDescription MEMBER bannerDescription)
    Q_PROPERTY(QColor tabIcon MEMBER tabIcon)
    Q_PROPERTY(QColor onSelectedTab MEMBER onSelectedTab)
    Q_PROPERTY(QColor splashSheen MEMBER splashSheen)
    Q_PROPERTY(QColor profitPanel MEMBER profitPanel)
    Q_PROPERTY(QColor fieldFillDisabled MEMBER fieldFillDisabled)
    Q_PROPERTY(QColor textCursor MEMBER textCursor)
    Q_PROPERTY(QColor cardStrip MEMBER cardStrip)
    Q_PROPERTY(QColor checkBoxBorder MEMBER checkBoxBorder)
    Q_PROPERTY(QColor validBanner MEMBER validBanner)
    Q_PROPERTY(QColor invalidBanner MEMBER invalidBanner)
    Q_PROPERTY(QColor onStatusBanner MEMBER onStatusBanner)
    Q_PROPERTY(QColor cashBadge MEMBER cashBadge)
    Q_PROPERTY(QColor transferBadge MEMBER transferBadge)
    Q_PROPERTY(QColor rising MEMBER rising)
    Q_PROPERTY(QColor falling MEMBER falling)
    Q_PROPERTY(QColor errorText MEMBER errorText)
    Q_PROPERTY(QColor chartTooltip MEMBER chartTooltip)
    Q_PROPERTY(QColor onChartTooltip MEMBER onChartTooltip)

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
    // Laid over a control while the pointer rests on it (the faint one over cards, tabs and
    // chips), and over an icon button while it is hovered or held down.
    QColor hoverOverlay;
    QColor pressOverlay;
    QColor subtleHoverOverlay;
    // Over a row already filled with the accent, where a darkening would not show.
    QColor accentHoverOverlay;
    QColor bannerHoverOverlay;
    // Dims the page behind a modal sheet or dialog.
    QColor scrim;
    QColor tileShadow;
    QColor cardHover;
    // The loading placeholders: their shapes and the sheen that sweeps over them.
    QColor shimmerBase;
    QColor shimmerSheen;
    // A banner picture's place while it loads, and the banner's description text.
    QColor pictureLoading;
    QColor bannerDescription;
    // The home tabs' icons, and the icon of the selected tab on its accent fill.
    QColor tabIcon;
    QColor onSelectedTab;
    // The light that sweeps over the splash word.
    QColor splashSheen;
    // The calculator's profit panel, its disabled percent field and its caret.
    QColor profitPanel;
    QColor fieldFillDisabled;
    QColor textCursor;
    // The strip under a rate card's figures that holds the amount received.
    QColor cardStrip;
    QColor checkBoxBorder;
    // A checker's verdict: a filled banner, green or red, with light text.
    QColor validBanner;
    QColor invalidBanner;
    QColor onStatusBanner;
    // The badges that tell a cash rate from a transfer rate (white text on them).
    QColor cashBadge;
    QColor transferBadge;
    // The chart's candles, the text of a chart that could not be drawn, and the candle's tooltip
    // (drawn in the opposite brightness of the page, so it stands out from the candles).
    QColor rising;
    QColor falling;
    QColor errorText;
    QColor chartTooltip;
    QColor onChartTooltip;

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
        palette.hoverOverlay = QColor::fromRgba(dark ? 0x1AFFFFFF : 0x0D000000);
        palette.pressOverlay = QColor::fromRgba(dark ? 0x26FFFFFF : 0x14000000);
        palette.subtleHoverOverlay = QColor::fromRgba(dark ? 0x14FFFFFF : 0x0A000000);
        palette.accentHoverOverlay = QColor::fromRgba(0x1AFFFFFF);
        palette.bannerHoverOverlay = QColor::fromRgba(dark ? 0x1FFFFFFF : 0x14000000);
        palette.scrim = QColor::fromRgba(0x8A000000);
        palette.tileShadow = QColor::fromRgba(dark ? 0x40000000 : 0x14000000);
        // A shade off the card: darker on the light one, lighter on the dark one.
        palette.cardHover = palette.card.darker(dark ? 80 : 104);
        palette.shimmerBase = QColor::fromRgba(dark ? 0xFF212121 : 0xFFE0E0E0);
        const QColor sheen = QColor::fromRgba(dark ? 0xFF424242 : 0xFFF5F5F5);
        palette.shimmerSheen = QColor::fromRgbF(sheen.redF(), sheen.greenF(), sheen.blueF(), 0.7f);
        palette.pictureLoading = QColor::fromRgba(dark ? 0xFF424242 : 0xFF9E9E9E);
        palette.bannerDescription = QColor::fromRgba(dark ? 0xFFBDBDBD : 0xFF212121);
        palette.tabIcon = QColor::fromRgba(dark ? 0xFFFFFFFF : 0xFF1C1C1E);
        palette.onSelectedTab = QColor::fromRgba(dark ? 0xFF1C1C1E : 0xFFFFFFFF);
        palette.splashSheen = QColor::fromRgba(dark ? 0xFF000000 : 0xFFFFFFFF);
        palette.profitPanel = QColor::fromRgba(dark ? 0xFF121212 : 0xFFEAEAEA);
        palette.fieldFillDisabled = QColor::fromRgba(dark ? 0xFF191919 : 0xFFDEDEDE);
        palette.textCursor = QColor::fromRgba(0xFF673AB7);
        palette.cardStrip = QColor::fromRgba(dark ? 0xFF2B2B2B : 0xFFF5F5F5);
        palette.checkBoxBorder = QColor::fromRgba(0xFF808080);
        palette.validBanner = QColor::fromRgba(0xFF3A916B);
        palette.invalidBanner = QColor::fromRgba(0xFFB53A34);
        palette.onStatusBanner = QColor::fromRgba(0xFFF4F4F4);
        palette.cashBadge = QColor::fromRgba(0xFF2F68D3);
        palette.transferBadge = QColor::fromRgba(0xFF16778D);
        palette.rising = QColor::fromRgba(0xFF29AA5F);
        palette.falling = QColor::fromRgba(0xFFCE453E);
        palette.errorText = QColor::fromRgba(0xFFFF5252);
        palette.chartTooltip = QColor::fromRgba(dark ? 0xE6F0F0F2 : 0xE6263238);
        palette.onChartTooltip = QColor::fromRgba(dark ? 0xFF000000 : 0xFFFFFFFF);
        return palette;
    }

    friend bool operator==(const AppPalette &, const AppPalette &) = default;
};
