# One switch turns on ASan and UBSan for every target of the tree, so the test suite and the
# fuzz targets share one instrumented build (CI has two cores: one build, not three).
#
# Every report is fatal: UBSan does not recover, and ASan stops at its first report anyway, so a
# sanitizer finding fails the test that triggered it instead of scrolling past in its output.
# The run-time options that go with this (suppressions, halt_on_error) are in
# KELVO_SANITIZER_ENVIRONMENT, which the test registration hands to every test.
if(KELVO_SANITIZE)
    # -O1: instrumented code at -O0 runs several times slower, which costs the fuzz targets most of
    # their executions and the suite minutes; -O1 keeps every report and usable stack traces.
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=all -O1)
    add_link_options(-fsanitize=address,undefined)
    if(CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        add_compile_options(-fsanitize-ignorelist=${PROJECT_SOURCE_DIR}/tests/sanitizers/ubsan_ignorelist.txt)
    else()
        # GCC has no ignore list; the only known report of this kind is RapidJSON's (see the list).
        add_compile_options(-fno-sanitize=pointer-overflow)
    endif()
endif()

# Fuzz targets need the code they exercise compiled with coverage feedback. That
# instrumentation costs little and links into ordinary executables as well, so it is applied
# to the whole tree instead of to a second copy of every library.
if(KELVO_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KELVO_FUZZ needs clang (configure with -DCMAKE_CXX_COMPILER=clang++)")
    endif()
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

set(KELVO_SANITIZER_ENVIRONMENT)
if(KELVO_SANITIZE)
    set(_kelvo_lsan_supp ${PROJECT_SOURCE_DIR}/tests/sanitizers/lsan.supp)
    list(APPEND KELVO_SANITIZER_ENVIRONMENT
        "ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:strict_init_order=1:check_initialization_order=1:detect_stack_use_after_return=1:abort_on_error=0"
        "UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1"
        "LSAN_OPTIONS=suppressions=${_kelvo_lsan_supp}:print_suppressions=0")
endif()
