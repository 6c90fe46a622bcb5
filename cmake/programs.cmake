# The programs and run-time modules of the program directory: every
# executable or module target whose output lands in the staged directory.
# Install, the master and CI's Release build take this one list, so a new
# program or module placed in the stage is picked up without editing them.
function(vantolis_collect_staged directory out)
  set(found)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      get_target_property(where ${target} RUNTIME_OUTPUT_DIRECTORY)
    elseif(type STREQUAL "MODULE_LIBRARY" OR type STREQUAL "SHARED_LIBRARY")
      get_target_property(where ${target} LIBRARY_OUTPUT_DIRECTORY)
    else()
      continue()
    endif()
    if(where STREQUAL VANTOLIS_STAGE_DIR)
      list(APPEND found ${target})
    endif()
  endforeach()
  get_property(children DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(child IN LISTS children)
    vantolis_collect_staged(${child} child_found)
    list(APPEND found ${child_found})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

vantolis_collect_staged(${CMAKE_SOURCE_DIR} VANTOLIS_STAGED_TARGETS)
message(STATUS "Programs of the program directory: ${VANTOLIS_STAGED_TARGETS}")
# For the tests of the install tree and the master, which run after the build.
string(JOIN "\n" _staged_list ${VANTOLIS_STAGED_TARGETS})
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/staged-programs.txt CONTENT "${_staged_list}\n")

# `cmake --build build --target vantolis_programs`: the programs and their
# data alone, without tests, tools or benchmarks.
add_custom_target(vantolis_programs DEPENDS ${VANTOLIS_STAGED_TARGETS} vantolis_data)
