# Every function and object in a section of its own, and the linker drops the
# sections nothing reaches: code the programs link in from the shared
# libraries of the tree but never call stays out of them. The programs go on
# a master that must fit a floppy (setup's 2,000,000 bytes, and the README's
# RAM disk, which rounds every file up to a page), so their size counts.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(LINKER:--gc-sections)
endif()

# Release optimises with -O2, as Debian builds its packages, not CMake's -O3:
# -O3 makes the programs a third larger (the master of a Release build passed
# setup's 2,000,000 bytes) and the tutor no faster, whose time goes to the
# terminal and the files. A Release flag set on the command line is kept.
foreach(_lang C CXX)
  if(CMAKE_${_lang}_FLAGS_RELEASE STREQUAL "-O3 -DNDEBUG")
    set(CMAKE_${_lang}_FLAGS_RELEASE "-O2 -DNDEBUG")
  endif()
endforeach()
