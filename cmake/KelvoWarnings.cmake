# The strict warnings (-Wall -Wextra -Wpedantic) for the project's own C++ sources only: moc,
# the QML type registrations, qmlcachegen and rcc write code of their own into the build folder,
# and what they write is Qt's to keep warning-free, not ours. Qt's headers come in as system
# headers, so they stay quiet too.
set(KELVO_STRICT_WARNINGS -Wall -Wextra -Wpedantic)
# Each compiler finds warnings the other does not (g++ a missing designated initializer or a
# possible snprintf truncation, clang others): scripts/test builds with clang and compiles the
# sources once more with g++ and KELVO_WERROR, which makes the project's own warnings errors.
if(KELVO_WERROR)
    list(APPEND KELVO_STRICT_WARNINGS -Werror)
endif()

# Gives every C++ source of every target defined under <dir> (recursively) that lives in the
# source tree the strict warnings, and lists its object file in kelvo-own-objects.txt of the build
# folder: building just those compiles the project's own code, without compiling what Qt's tools
# generate or linking anything (scripts/test's g++ pass). Called once, after every target exists.
function(kelvo_apply_strict_warnings dir)
    _kelvo_apply_strict_warnings(${dir})
    get_property(objects GLOBAL PROPERTY KELVO_OWN_OBJECTS)
    list(JOIN objects "\n" text)
    file(WRITE ${PROJECT_BINARY_DIR}/kelvo-own-objects.txt "${text}\n")
endfunction()

function(_kelvo_apply_strict_warnings dir)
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
            # Where the Ninja and Makefile generators put the object (a source outside the
            # target's folder has its "../" spelled "__/").
            get_target_property(binary_dir ${target} BINARY_DIR)
            file(RELATIVE_PATH object_dir ${PROJECT_BINARY_DIR} ${binary_dir}/CMakeFiles/${target}.dir)
            file(RELATIVE_PATH object ${target_dir} ${path})
            string(REPLACE "../" "__/" object "${object}")
            set_property(GLOBAL APPEND PROPERTY KELVO_OWN_OBJECTS ${object_dir}/${object}${CMAKE_CXX_OUTPUT_EXTENSION})
        endforeach()
    endforeach()
    get_property(children DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
    foreach(child IN LISTS children)
        _kelvo_apply_strict_warnings(${child})
    endforeach()
endfunction()
