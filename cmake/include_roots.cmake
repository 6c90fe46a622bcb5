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
