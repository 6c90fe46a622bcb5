# Include roots. A library reaches the headers of another only by linking it:
# each library's headers are found through an include root of its own, a
# directory in the build tree that holds one link, to the library's source
# folder, and nothing else. So a header of a library that is not linked (a
# higher layer of the tutor, or the host) is simply not found.
function(vantolis_include_root target folder)
  set(root ${CMAKE_BINARY_DIR}/include_roots/${target})
  set(link ${root}/${folder})
  get_filename_component(parent ${link} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(REMOVE ${link})
  file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${link} SYMBOLIC)
  target_include_directories(${target} PUBLIC ${root})
endfunction()

# The whole source tree as one include root, for what stands outside the
# layers: the tests, the benchmarks and the build tools.
add_library(vantolis_source_tree INTERFACE)
target_include_directories(vantolis_source_tree INTERFACE ${PROJECT_SOURCE_DIR})

# Headers a library must not include although the include path would find
# them: the console's, in common/, which every layer links, and the host
# libraries' own, in the system's directories. Ahead of every other root
# stand headers of those names that stop the build with `reason`.
function(vantolis_stop_headers target reason)
  set(root ${CMAKE_BINARY_DIR}/stop_headers/${target})
  foreach(header ${ARGN})
    file(WRITE ${root}/${header} "#error \"${reason}\"\n")
  endforeach()
  target_include_directories(${target} BEFORE PRIVATE ${root})
endfunction()

# The headers of the libraries only host/ may use.
set(VANTOLIS_HOST_LIBRARY_HEADERS
    curses.h ncurses.h ncursesw/curses.h ncursesw/ncurses.h SDL.h SDL2/SDL.h png.h sixel.h
    X11/Xlib.h)
