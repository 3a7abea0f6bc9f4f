# One switch turns on ASan and UBSan for every target of the tree, so the test suite and the
# fuzz targets share one instrumented build.
if(KELVO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
endif()
