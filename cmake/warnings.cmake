# Every project target links vantolis_options: warnings are errors everywhere.
add_library(vantolis_options INTERFACE)
target_compile_options(vantolis_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough
  -Werror)
if(VANTOLIS_SANITIZE)
  target_compile_options(vantolis_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(vantolis_options INTERFACE -fsanitize=address,undefined)
endif()
if(VANTOLIS_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "VANTOLIS_FUZZ needs clang (libFuzzer): configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  # Every library is instrumented for coverage; only the fuzz targets get
  # libFuzzer's main (tests/fuzz). The g++ build holds warnings as errors;
  # here clang's own extra warnings are shown but do not stop the build.
  target_compile_options(vantolis_options INTERFACE
    -fsanitize=fuzzer-no-link,address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined -Wno-error)
  target_link_options(vantolis_options INTERFACE -fsanitize=address,undefined)
endif()
