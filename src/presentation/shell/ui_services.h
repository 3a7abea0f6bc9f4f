#pragma once

#include "presentation/theme/app_dimens_store.h"
#include "presentation/theme/theme_holder.h"
#include "presentation/widgets/common/utils.h"

// The services every view reads through a QML singleton: the layout metrics, the theme and
// `Utils` (notification, sharing, opening addresses, package information). Start-up owns one set;
// building it installs it for the QML engine, and destroying it uninstalls it. A test or the
// snapshot tool builds its own set the same way.
class UiServices
{
public:
    UiServices();
    ~UiServices();
    UiServices(const UiServices &) = delete;
    UiServices &operator=(const UiServices &) = delete;

    [[nodiscard]] AppDimensStore &dimens() { return _dimens; }
    [[nodiscard]] ThemeHolder &theme() { return _theme; }
    [[nodiscard]] Utils &utils() { return _utils; }

private:
    AppDimensStore _dimens{nullptr};
    ThemeHolder _theme{&_dimens};
    Utils _utils;
};
