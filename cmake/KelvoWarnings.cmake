# The strict warnings (-Wall -Wextra -Wpedantic) for the project's own C++ sources only: moc,
# the QML type registrations, qmlcachegen and rcc write code of their own into the build folder,
# and what they write is Qt's to keep warning-free, not ours. Qt's headers come in as system
# headers, so they stay quiet too.
set(KELVO_STRICT_WARNINGS -Wall -Wextra -Wpedantic)

# Gives every C++ source of every target defined under <dir> (recursively) that lives in the
# source tree the strict warnings. Called once, after every target exists.
function(kelvo_apply_strict_warnings dir)
    get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
    foreach(target IN LISTS targets)
        get_target_property(type ${target} TYPE)
        if(type STREQUAL "INTERFACE_LIBRARY" OR type STREQUAL "UTILITY")
            continue()
        endif()
        get_target_property(sources ${target} SOURCES)
        get_target_property(target_dir ${target} SOURCE_DIR)
        foreach(source IN LISTS sources)
            if(NOT source MATCHES "\\.cpp$")
                continue()
            endif()
            cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${target_dir} OUTPUT_VARIABLE path)
            cmake_path(IS_PREFIX PROJECT_BINARY_DIR ${path} generated)
            if(generated)
                continue()
            endif()
            set_property(SOURCE ${path} DIRECTORY ${target_dir} APPEND PROPERTY COMPILE_OPTIONS ${KELVO_STRICT_WARNINGS})
        endforeach()
    endforeach()
    get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        kelvo_apply_strict_warnings(${child})
    endforeach()
endfunction()
