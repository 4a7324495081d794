# Memory and undefined-behaviour checks for the whole build (KINVARLET_SANITIZE) and the libFuzzer
# build of the fuzz targets (KINVARLET_FUZZ). Included before any target is declared, so every
# library, program and test is compiled and linked the same way.

option(KINVARLET_SANITIZE "Build everything with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(KINVARLET_FUZZ "Build the fuzz targets in tests/fuzz with libFuzzer (clang only)" OFF)

# Any report ends the process with an error: a sanitizer finding must fail the test, not scroll by.
set(KINVARLET_SANITIZER_FLAGS -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)

if(KINVARLET_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "KINVARLET_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ (tools/fuzz.sh does)")
    endif()
    # Coverage instrumentation everywhere; only the fuzz targets link libFuzzer's main.
    add_compile_options(-fsanitize=fuzzer-no-link ${KINVARLET_SANITIZER_FLAGS})
    add_link_options(${KINVARLET_SANITIZER_FLAGS})
elseif(KINVARLET_SANITIZE)
    add_compile_options(${KINVARLET_SANITIZER_FLAGS})
    add_link_options(${KINVARLET_SANITIZER_FLAGS})
endif()
