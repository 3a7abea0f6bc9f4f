# The application's fonts are built, not committed: the two text families are merged and renamed
# from Debian's Noto fonts, and the icon font is drawn from the SVGs in assets/icons. Every file
# lands in the given target's resources under :/kelvo/fonts/.
#
# Needs: python3 with fontTools (python3-fonttools), fonts-noto-core and fonts-noto-ui-core.
# Elsewhere (e.g. macOS), point KELVO_NOTO_FONT_DIR at a folder holding NotoSans-Regular.ttf,
# NotoSans-Bold.ttf, NotoSansArabicUI-Regular.ttf and NotoSansArabicUI-Bold.ttf.

set(KELVO_NOTO_FONT_DIR "" CACHE PATH "Folder with the Noto fonts the text families are built from")

set(KELVO_ASSETS_DIR ${CMAKE_CURRENT_LIST_DIR})

function(_kelvo_find_font_python out)
    # Prefer the system interpreter, which is the one Debian's python3-fonttools installs into.
    foreach(candidate /usr/bin/python3 python3)
        find_program(_kelvo_python NAMES ${candidate} NO_CACHE)
        if(_kelvo_python)
            execute_process(COMMAND ${_kelvo_python} -c "import fontTools"
                RESULT_VARIABLE import_failed OUTPUT_QUIET ERROR_QUIET)
            if(NOT import_failed)
                set(${out} ${_kelvo_python} PARENT_SCOPE)
                return()
            endif()
        endif()
        unset(_kelvo_python)
    endforeach()
    message(FATAL_ERROR "Building the fonts needs python3 with fontTools (apt-get install python3-fonttools)")
endfunction()

function(_kelvo_find_noto out file_name package)
    find_file(_kelvo_font ${file_name} NO_CACHE
        PATHS ${KELVO_NOTO_FONT_DIR} /usr/share/fonts/truetype/noto /usr/share/fonts/noto /usr/local/share/fonts
        NO_DEFAULT_PATH)
    if(NOT _kelvo_font)
        message(FATAL_ERROR "Building the fonts needs ${file_name} (apt-get install ${package})")
    endif()
    set(${out} ${_kelvo_font} PARENT_SCOPE)
endfunction()

function(kelvo_add_font_resources target)
    _kelvo_find_font_python(python)
    set(out_dir ${CMAKE_CURRENT_BINARY_DIR}/fonts)
    set(text_script ${KELVO_ASSETS_DIR}/fonts/build_text_font.py)
    set(outputs)

    foreach(style Regular Bold)
        if(style STREQUAL "Bold")
            set(weight 700)
        else()
            set(weight 400)
        endif()
        _kelvo_find_noto(latin NotoSans-${style}.ttf fonts-noto-core)
        _kelvo_find_noto(arabic NotoSansArabicUI-${style}.ttf fonts-noto-ui-core)

        # "yekanEn": Latin first, so digits and punctuation keep the Latin design.
        add_custom_command(
            OUTPUT ${out_dir}/yekanEn-${style}.ttf
            COMMAND ${python} ${text_script} --family yekanEn --weight ${weight}
                    --output ${out_dir}/yekanEn-${style}.ttf --latin ${latin} ${latin} ${arabic}
            DEPENDS ${text_script} ${latin} ${arabic}
            COMMENT "Building font yekanEn ${style}"
            VERBATIM)
        # "yekan": the Arabic-script design first, so shared characters follow it.
        add_custom_command(
            OUTPUT ${out_dir}/yekan-${style}.ttf
            COMMAND ${python} ${text_script} --family yekan --weight ${weight}
                    --output ${out_dir}/yekan-${style}.ttf --latin ${latin} ${arabic} ${latin}
            DEPENDS ${text_script} ${latin} ${arabic}
            COMMENT "Building font yekan ${style}"
            VERBATIM)
        list(APPEND outputs ${out_dir}/yekanEn-${style}.ttf ${out_dir}/yekan-${style}.ttf)
    endforeach()

    file(GLOB icon_drawings CONFIGURE_DEPENDS ${KELVO_ASSETS_DIR}/icons/*.svg)
    set(icon_script ${KELVO_ASSETS_DIR}/icons/build_icon_font.py)
    add_custom_command(
        OUTPUT ${out_dir}/KELVO-Icons.ttf
        COMMAND ${python} ${icon_script} --output ${out_dir}/KELVO-Icons.ttf ${KELVO_ASSETS_DIR}/icons
        DEPENDS ${icon_script} ${icon_drawings}
        COMMENT "Building the icon font KELVO-Icons"
        VERBATIM)
    list(APPEND outputs ${out_dir}/KELVO-Icons.ttf)

    # Uncompressed, so the program hands the font database the resource's own bytes (see
    # registerApplicationFonts) instead of an unpacked copy that lives as long as the program.
    qt_add_resources(${target} kelvo_fonts
        PREFIX /kelvo/fonts
        BASE ${out_dir}
        OPTIONS --no-compress
        FILES ${outputs})
endfunction()
