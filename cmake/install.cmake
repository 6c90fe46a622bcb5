# `cmake --install` copies the staged program directory to the prefix and links
# the two programs into a bin directory.
if(CMAKE_INSTALL_PREFIX_INITIALIZED_TO_DEFAULT)
  set(CMAKE_INSTALL_PREFIX /opt/vantolis CACHE PATH "Install prefix" FORCE)
endif()
install(DIRECTORY ${VANTOLIS_STAGE_DIR}/ DESTINATION . USE_SOURCE_PERMISSIONS)
install(CODE "
  file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin\")
  foreach(program vantolis setup)
    file(CREATE_LINK ../\${program} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/bin/\${program}\" SYMBOLIC)
  endforeach()
")
