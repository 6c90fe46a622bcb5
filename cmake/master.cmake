# `cmake --build build --target master` writes build/master/, the master that
# setup installs from (see cmake/make_master.cmake); `--target master_image`
# also writes build/master.img, a FAT floppy image of it (1.44 MB, or 1.92 MB
# for a larger master), where mtools is installed.
set(VANTOLIS_MASTER_DIR ${CMAKE_BINARY_DIR}/master)
set(VANTOLIS_MASTER_IMAGE ${CMAKE_BINARY_DIR}/master.img)
# The program list goes through the command line with "," for ";".
string(JOIN "," _master_programs ${VANTOLIS_STAGED_TARGETS})
set(_master_arguments
  -DSTAGE=${VANTOLIS_STAGE_DIR} -DOUT=${VANTOLIS_MASTER_DIR}
  -DPROGRAMS=${_master_programs} -DSTRIP=${CMAKE_STRIP})
add_custom_target(master
  COMMAND ${CMAKE_COMMAND} ${_master_arguments} -P ${CMAKE_SOURCE_DIR}/cmake/make_master.cmake
  DEPENDS vantolis_programs
  COMMENT "Writing the master into ${VANTOLIS_MASTER_DIR}"
  VERBATIM)
find_program(VANTOLIS_MFORMAT mformat)
if(VANTOLIS_MFORMAT)
  add_custom_target(master_image
    COMMAND ${CMAKE_COMMAND} ${_master_arguments} -DIMAGE=${VANTOLIS_MASTER_IMAGE}
            -P ${CMAKE_SOURCE_DIR}/cmake/make_master.cmake
    DEPENDS vantolis_programs
    COMMENT "Writing the master and its floppy image ${VANTOLIS_MASTER_IMAGE}"
    VERBATIM)
endif()
