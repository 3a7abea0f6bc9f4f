# kelvo_add_layer(<target> SOURCES <file>... LIBS <lib>...)
# A layer is a static library of the listed files (relative to the calling folder), linking the
# layers below it. Every file is named, so the build says what each library holds and a file
# left out of a list is not built into any.
function(kelvo_add_layer target)
    cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT ARG_SOURCES)
        message(FATAL_ERROR "kelvo_add_layer(${target}): no SOURCES")
    endif()
    add_library(${target} STATIC ${ARG_SOURCES})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()
