# kelvo_add_layer(<target> DIRS <dir>... LIBS <lib>...)
# A layer is a static library made of every C++ file under its folders, so adding a class needs
# no edit here; CONFIGURE_DEPENDS makes the build notice new files.
function(kelvo_add_layer target)
    cmake_parse_arguments(ARG "" "" "DIRS;LIBS" ${ARGN})
    set(sources)
    foreach(dir IN LISTS ARG_DIRS)
        file(GLOB_RECURSE found CONFIGURE_DEPENDS
            ${dir}/*.cpp ${dir}/*.h)
        list(APPEND sources ${found})
    endforeach()
    add_library(${target} STATIC ${sources})
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${target} PUBLIC ${ARG_LIBS})
endfunction()
