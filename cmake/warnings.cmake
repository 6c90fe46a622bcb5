# Every project target links vantolis_options. Warnings are errors for
# developers and CI, never for someone who only wants the programs: a newer
# compiler's new warning must not fail a user's build. VANTOLIS_WERROR is ON,
# OFF or AUTO; AUTO (the default) means ON for the developer build types
# (Debug, RelWithDebInfo) and OFF for Release, MinSizeRel and no type.
set(VANTOLIS_WERROR AUTO CACHE STRING "Warnings are errors: ON, OFF or AUTO (ON for Debug and RelWithDebInfo)")
set_property(CACHE VANTOLIS_WERROR PROPERTY STRINGS AUTO ON OFF)
if(VANTOLIS_WERROR STREQUAL "AUTO")
  if(CMAKE_BUILD_TYPE MATCHES "^(Debug|RelWithDebInfo)$")
    set(VANTOLIS_WARNINGS_ARE_ERRORS ON)
  else()
    set(VANTOLIS_WARNINGS_ARE_ERRORS OFF)
  endif()
elseif(VANTOLIS_WERROR)
  set(VANTOLIS_WARNINGS_ARE_ERRORS ON)
else()
  set(VANTOLIS_WARNINGS_ARE_ERRORS OFF)
endif()
message(STATUS "Warnings are errors: ${VANTOLIS_WARNINGS_ARE_ERRORS}")

add_library(vantolis_options INTERFACE)
target_compile_options(vantolis_options INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion
  -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual -Wimplicit-fallthrough)
if(VANTOLIS_WARNINGS_ARE_ERRORS)
  target_compile_options(vantolis_options INTERFACE -Werror)
  # GCC 12 at -O2/-O3 takes libstdc++'s own string insert (behind
  # "text" + std::string) for an overlapping copy (GCC bug 105329): shown,
  # never an error, since the code it points at is the library's.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(vantolis_options INTERFACE -Wno-error=restrict)
  endif()
endif()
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
