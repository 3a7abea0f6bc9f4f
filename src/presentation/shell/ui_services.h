#pragma once

#include "presentation/theme/app_dimens_store.h"
#include "presentation/theme/theme_holder.h"
#include "presentation/widgets/common/package_info_reader.h"
#include "presentation/widgets/common/sheet_share_service.h"
#include "presentation/widgets/common/snack_bar_service.h"
#include "presentation/widgets/common/url_opener.h"
#include "presentation/widgets/common/utils.h"

// The services behind the views, side by side: the layout metrics, the theme, the notification
// (the program's Notifier), the share sheet, the address opener, the package information, and
// `Utils`, which hands the views what they call of the last three. Start-up owns one set; building
// it installs the QML singletons for the engine, and destroying it uninstalls them. A test or the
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
    [[nodiscard]] SnackBarService &snackBar() { return _snackBar; }
    [[nodiscard]] Notifier &notifier() { return _snackBar; }
    [[nodiscard]] SheetShareService &shareSheet() { return _shareSheet; }
    [[nodiscard]] UrlOpener &urlOpener() { return _urlOpener; }
    [[nodiscard]] PackageInfoReader &packageInfo() { return _packageInfo; }
    [[nodiscard]] Utils &utils() { return _utils; }

private:
    AppDimensStore _dimens{nullptr};
    ThemeHolder _theme{&_dimens};
    SnackBarService _snackBar{nullptr};
    UrlOpener _urlOpener;
    // The sheet e-mails a report through the same guarded opener as every other address.
    SheetShareService _shareSheet{[this](const QString &address) { _urlOpener.open(address); }};
    PackageInfoReader _packageInfo;
    Utils _utils{_shareSheet, _urlOpener, _packageInfo};
};
