# `cmake --install` lays the programs out as a Linux package does:
#   <prefix>/lib/vantolis/      the program directory (programs, modules, data)
#   <prefix>/bin/               vantolis, vantolis-setup, kaldore (links into it)
#   <prefix>/share/applications, share/icons, share/man/man1, share/doc/vantolis
# The default prefix is CMake's own (/usr/local); the Debian package uses /usr.
# Nothing is installed into the prefix itself.
set(VANTOLIS_PROGRAM_DIR lib/vantolis)
set(VANTOLIS_PACKAGING_DIR ${CMAKE_SOURCE_DIR}/packaging)

# Programs and modules, stripped by `cmake --install --strip` and by CPack.
install(TARGETS ${VANTOLIS_STAGED_TARGETS}
        RUNTIME DESTINATION ${VANTOLIS_PROGRAM_DIR}
        LIBRARY DESTINATION ${VANTOLIS_PROGRAM_DIR})

# The data files of the program directory, named one by one so that nothing a
# run left in the stage (prints, unksdone.txt) is installed. The program
# directory is not the students' to write, so the installed vantolis.ini
# keeps each student's progress in their own home (line 4 is ~/vantolis) and
# the installed host.ini prints there (LPT1=png:~/vantolis/prints).
install(CODE "
  set(stage \"${VANTOLIS_STAGE_DIR}\")
  set(to \"\${CMAKE_INSTALL_PREFIX}/${VANTOLIS_PROGRAM_DIR}\")
  file(GLOB unknowns \"\${stage}/unk[0-9][0-9].txt\")
  set(files)
  foreach(name cclasses.txt mainmenu.txt titles.txt user.txt vantolis.doc)
    if(EXISTS \"\${stage}/\${name}\")
      list(APPEND files \"\${stage}/\${name}\")
    endif()
  endforeach()
  # file(INSTALL) adds DESTDIR itself; the edited files are written by hand.
  file(INSTALL \${files} \${unknowns} DESTINATION \"\${to}\"
       FILE_PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  include(\"${CMAKE_SOURCE_DIR}/cmake/install_edited.cmake\")
  string(ASCII 13 cr)
  vantolis_install_edited(\"\${stage}/vantolis.ini\" \"4s|.*|~/vantolis\${cr}|\"
                          \"\$ENV{DESTDIR}\${to}/vantolis.ini\")
  vantolis_install_edited(\"\${stage}/host.ini\" \"s|^LPT1=png:prints|LPT1=png:~/vantolis/prints|\"
                          \"\$ENV{DESTDIR}\${to}/host.ini\")
")

# The commands on PATH: relative links into the program directory, so the
# programs find their files through their own resolved path. setup is
# vantolis-setup there: a bare `setup` on everyone's PATH would mislead.
set(VANTOLIS_LINK_DIR ${CMAKE_BINARY_DIR}/install-links)
file(REMOVE_RECURSE ${VANTOLIS_LINK_DIR})
file(MAKE_DIRECTORY ${VANTOLIS_LINK_DIR})
set(VANTOLIS_COMMANDS vantolis:vantolis setup:vantolis-setup kaldore:kaldore)
foreach(pair IN LISTS VANTOLIS_COMMANDS)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 target)
  list(GET pair 1 command)
  if(TARGET ${target})
    file(CREATE_LINK ../${VANTOLIS_PROGRAM_DIR}/${target} ${VANTOLIS_LINK_DIR}/${command} SYMBOLIC)
    install(FILES ${VANTOLIS_LINK_DIR}/${command} DESTINATION bin)
    if(EXISTS ${VANTOLIS_PACKAGING_DIR}/man/${command}.1)
      install(FILES ${VANTOLIS_PACKAGING_DIR}/man/${command}.1 DESTINATION share/man/man1)
    endif()
  endif()
endforeach()

# The desktop entry starts the tutor in its window.
install(FILES ${VANTOLIS_PACKAGING_DIR}/vantolis.desktop DESTINATION share/applications)
install(FILES ${VANTOLIS_PACKAGING_DIR}/vantolis.svg DESTINATION share/icons/hicolor/scalable/apps)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/NOTICE DESTINATION share/doc/vantolis)
install(FILES ${CMAKE_SOURCE_DIR}/LICENSE DESTINATION share/doc/vantolis RENAME copyright)

include(cmake/package.cmake)
