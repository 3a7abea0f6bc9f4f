#pragma once

// Every layout-metric token, written once: its name and its unscaled default (the value for
// windows above 391 and up to 480 logical pixels wide). The table struct, its token list and the
// QML store's properties are all generated from this list, so a token is added or renamed here
// and nowhere else.
#define KELVO_LAYOUT_TOKENS(X)                                                                  \
    /* spacing */                                                                               \
    X(space3xs, 2) X(space2xs, 4) X(spaceXs, 6) X(spaceS, 8) X(spaceM, 12) X(spaceL, 16)        \
    X(spaceXl, 20) X(space2xl, 24) X(space3xl, 32) X(space4xl, 36) X(space5xl, 44)              \
    X(space6xl, 60)                                                                             \
    /* font sizes */                                                                            \
    X(fontXs, 12) X(fontS, 14) X(fontM, 16) X(fontL, 18) X(fontXl, 20) X(font2xl, 24)           \
    X(font3xl, 28) X(font4xl, 32) X(font5xl, 36) X(font6xl, 44) X(font7xl, 70)                  \
    /* icon sizes */                                                                            \
    X(iconS, 18) X(iconM, 24) X(iconL, 30)                                                      \
    /* fixed sizes */                                                                           \
    X(controlHeight, 50) X(progressStroke, 3) X(borderThin, 1) X(shadowOffset, 4)               \
    X(placeholderBarWidth, 60) X(binPlaceholderHeight, 250) X(ibanPlaceholderHeight, 250)       \
    X(vatPlaceholderHeight, 250) X(swiftPlaceholderHeight, 230) X(letterBannerHeight, 150)
