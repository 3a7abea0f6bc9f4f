# Installing KELVO and its Debian package.
#
# `cmake --install` lays out, under the prefix: bin/kelvo (its QML and fonts are compiled into it;
# Qt's own QML modules and plug-ins come from the system), bin/kelvo-finance-api with its data in
# share/kelvo/finance-api, the desktop entry, the icon in the hicolor theme (the SVG and PNG sizes
# drawn at build time from the brand mark in assets/icons) and the AppStream metainfo.
# `cpack -G DEB` turns that into a .deb installed under /usr; scripts/package does both.

set(KELVO_APP_ID "io.kelvo.Kelvo" CACHE STRING "AppStream component id (reverse domain name of the maker)")
set(KELVO_SCREENSHOT_BASE_URL "https://kelvo.io/docs/pages" CACHE STRING
    "Public web address the pictures of docs/pages are published under (AppStream screenshots)")

# The desktop entry and the icon are named like the program, so the window the program opens
# (class and application id "kelvo") is matched to its menu entry.
set(KELVO_DESKTOP_ID kelvo.desktop)
set(KELVO_ICON_NAME kelvo)
set(KELVO_ICON_SIZES 16 22 24 32 48 64 128 256 512)

if(KELVO_INSTALLED_LAYOUT)
    include(GNUInstallDirs)
    set(KELVO_FINANCE_API_INSTALLED_DATA_DIR ${CMAKE_INSTALL_FULL_DATADIR}/kelvo/finance-api)
endif()

# Debian packages the program needs that the shared-library scan cannot see: Qt's QML modules the
# views import (packaging/qml-import-packages.txt says which import needs which) and the platform
# plug-ins. The fonts are built into the program. tests/packaging checks the QML part against the
# imports and against the modules the installed program really loads.
set(KELVO_DEBIAN_RUNTIME_DEPENDS
    qml6-module-qtqml
    qml6-module-qtqml-models
    qml6-module-qtquick
    qml6-module-qtquick-controls
    qml6-module-qtquick-templates
    qml6-module-qtquick-layouts
    qml6-module-qtquick-shapes
    qml6-module-qtqml-workerscript
    qml6-module-qt5compat-graphicaleffects
    qt6-qpa-plugins
    # Qt SQL's SQLite driver is a plug-in, which the shared-library scan cannot see.
    libqt6sql6-sqlite)

function(_kelvo_add_icon_rules packaging_dir)
    file(READ ${PROJECT_SOURCE_DIR}/assets/icons/e905_brand_mark.svg brand_mark)
    if(NOT brand_mark MATCHES " d=\"([^\"]+)\"")
        message(FATAL_ERROR "assets/icons/e905_brand_mark.svg: no path found for the application icon")
    endif()
    set(KELVO_BRAND_MARK_PATH ${CMAKE_MATCH_1})
    set(icon_dir ${CMAKE_BINARY_DIR}/packaging/icons)
    set(svg ${icon_dir}/${KELVO_ICON_NAME}.svg)
    configure_file(${packaging_dir}/kelvo.svg.in ${svg} @ONLY)

    find_package(Qt6 REQUIRED COMPONENTS Svg)
    qt_add_executable(kelvo_render_icon ${packaging_dir}/render_icon.cpp)
    target_link_libraries(kelvo_render_icon PRIVATE Qt6::Gui Qt6::Svg)
    set_target_properties(kelvo_render_icon PROPERTIES MACOSX_BUNDLE OFF WIN32_EXECUTABLE OFF)

    set(pngs)
    foreach(size IN LISTS KELVO_ICON_SIZES)
        set(png ${icon_dir}/${size}x${size}/${KELVO_ICON_NAME}.png)
        # A sanitizer build runs the tool too; Qt's one-time allocations are not its leaks.
        add_custom_command(OUTPUT ${png}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_dir}/${size}x${size}
            COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
                    $<TARGET_FILE:kelvo_render_icon> ${svg} ${size} ${png}
            DEPENDS kelvo_render_icon ${svg}
            COMMENT "Drawing the ${size}x${size} application icon"
            VERBATIM)
        list(APPEND pngs ${png})
        install(FILES ${png} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
    endforeach()
    add_custom_target(kelvo_icons ALL DEPENDS ${pngs})
    install(FILES ${svg} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
endfunction()

function(_kelvo_add_debian_package)
    set(CPACK_PACKAGE_NAME kelvo)
    set(CPACK_PACKAGE_VENDOR KELVO)
    set(CPACK_PACKAGE_CONTACT "KELVO <kelvo@localhost>")
    set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
    set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "live exchange rates, a currency calculator and banking look-ups")
    set(CPACK_PACKAGE_DESCRIPTION
        "KELVO shows live exchange rates, converts amounts between currencies, charts a currency's
recent prices and offers IBAN, card BIN, SWIFT/BIC and EU VAT look-ups, in seven languages.
It reads every figure from a Finance API service; kelvo-finance-api is a local stand-in
for that service, for demonstrations.")
    set(CPACK_GENERATOR DEB)
    set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
    set(CPACK_STRIP_FILES ON)
    set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
    set(CPACK_DEBIAN_PACKAGE_SECTION misc)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    list(JOIN KELVO_DEBIAN_RUNTIME_DEPENDS ", " depends)
    set(CPACK_DEBIAN_PACKAGE_DEPENDS ${depends})
    # Qt's own texts (context menus, dialogs) in the program's languages, English without them;
    # a native Wayland window, else it runs through XWayland (the X11 plug-in is in libqt6gui6).
    set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland")
    include(CPack)
endfunction()

# Called once every target exists.
function(kelvo_add_install_rules)
    include(GNUInstallDirs)
    set(packaging_dir ${PROJECT_SOURCE_DIR}/packaging)

    install(TARGETS kelvo
        RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        BUNDLE DESTINATION .)
    if(KELVO_WITH_SERVER)
        install(PROGRAMS $<TARGET_FILE:finance-api> DESTINATION ${CMAKE_INSTALL_BINDIR} RENAME kelvo-finance-api)
        install(DIRECTORY ${PROJECT_SOURCE_DIR}/server/data/ DESTINATION ${CMAKE_INSTALL_DATADIR}/kelvo/finance-api)
    endif()

    if(NOT APPLE AND NOT WIN32)
        _kelvo_add_icon_rules(${packaging_dir})
        configure_file(${packaging_dir}/kelvo.desktop.in ${CMAKE_BINARY_DIR}/packaging/${KELVO_DESKTOP_ID} @ONLY)
        # The metainfo names the languages of the string tables, one <lang> line each.
        kelvo_languages(languages)
        list(TRANSFORM languages REPLACE "(.+)" "    <lang>\\1</lang>")
        list(JOIN languages "\n" KELVO_METAINFO_LANGUAGES)
        configure_file(${packaging_dir}/kelvo.metainfo.xml.in
            ${CMAKE_BINARY_DIR}/packaging/${KELVO_APP_ID}.metainfo.xml @ONLY)
        install(FILES ${CMAKE_BINARY_DIR}/packaging/${KELVO_DESKTOP_ID} DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
        install(FILES ${CMAKE_BINARY_DIR}/packaging/${KELVO_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
        _kelvo_add_debian_package()
    endif()
endfunction()
