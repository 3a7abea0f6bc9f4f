# kelvo_languages(<var>): the codes of the languages the program speaks, in the order of the list
# in src/l10n/languages.h. That list is the one place a language is written; the build reads the
# codes from it (the string tables, the package's metainfo) instead of keeping a copy, and
# configures again when it changes.
function(kelvo_languages out)
    set(table ${PROJECT_SOURCE_DIR}/src/l10n/languages.h)
    # Read whole rather than by line: each entry ends in a backslash, which would escape the
    # separator of a CMake list of lines.
    file(READ ${table} text)
    string(REGEX MATCHALL "\n *X\\([a-z]+," entries "${text}")
    set(codes)
    foreach(entry IN LISTS entries)
        string(REGEX REPLACE "\n *X\\(([a-z]+)," "\\1" code "${entry}")
        list(APPEND codes ${code})
    endforeach()
    if(NOT codes)
        message(FATAL_ERROR "${table}: no language entry X(<code>, ...) found")
    endif()
    set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
    set(${out} ${codes} PARENT_SCOPE)
endfunction()
