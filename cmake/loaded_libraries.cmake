# Libraries the programs open only when a run needs them (host/loaded_library.h):
# libpng for pictures as PNG, libsixel for sixel pictures. They are not linked,
# so a start in the terminal maps neither; their sonames are compiled in, and
# the Debian package names the packages that hold them, which dpkg-shlibdeps
# (it reads only the linked libraries) cannot see.

# The soname of the shared library `library` (a path), in `out`.
function(vantolis_soname out library)
  get_filename_component(real "${library}" REALPATH)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${real}" OUTPUT_VARIABLE dump
                  RESULT_VARIABLE failed ERROR_QUIET)
  string(REGEX MATCH "SONAME +([^ \n]+)" found "${dump}")
  if(failed OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "no soname found in ${library}")
  endif()
  set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
endfunction()

# The Debian package holding `library`, appended to `list` (nothing where dpkg
# does not know the file).
function(vantolis_append_package list library)
  get_filename_component(real "${library}" REALPATH)
  execute_process(COMMAND dpkg-query -S "${real}" OUTPUT_VARIABLE owner
                  RESULT_VARIABLE failed ERROR_QUIET)
  string(REGEX MATCH "^([^:,]+)" found "${owner}")
  if(NOT failed AND CMAKE_MATCH_1)
    set(${list} ${${list}} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  endif()
endfunction()

find_package(PNG REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(SIXEL REQUIRED IMPORTED_TARGET GLOBAL libsixel)
find_library(VANTOLIS_SIXEL_LIBRARY NAMES sixel HINTS ${SIXEL_LIBRARY_DIRS} REQUIRED)

vantolis_soname(VANTOLIS_PNG_SONAME "${PNG_LIBRARY}")
vantolis_soname(VANTOLIS_SIXEL_SONAME "${VANTOLIS_SIXEL_LIBRARY}")
set(VANTOLIS_LOADED_PACKAGES)
vantolis_append_package(VANTOLIS_LOADED_PACKAGES "${PNG_LIBRARY}")
vantolis_append_package(VANTOLIS_LOADED_PACKAGES "${VANTOLIS_SIXEL_LIBRARY}")
