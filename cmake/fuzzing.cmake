# The fuzz build: with WENDRASOL_FUZZ=ON and clang as the compiler, everything is compiled with the address and
# undefined-behaviour sanitizers and the fuzzer's coverage, and tests/fuzz makes one libFuzzer target per reader.
# scripts/fuzz configures such a build of its own (build-fuzz/); the ordinary build and scripts/test never need it.
option(WENDRASOL_FUZZ "Build the libFuzzer targets of tests/fuzz (needs clang)" OFF)
set(WENDRASOL_FUZZ_BUILD OFF)
if(WENDRASOL_FUZZ)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    add_compile_options(-fsanitize=address,undefined,fuzzer-no-link -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
    set(WENDRASOL_FUZZ_BUILD ON)
  else()
    message(WARNING "WENDRASOL_FUZZ needs clang as the compiler (scripts/fuzz sets it up); no fuzz targets are built")
  endif()
endif()
