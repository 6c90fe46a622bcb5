# `cpack -G DEB` (in the build directory): a Debian package of the installed
# layout under /usr, with stripped programs and its dependencies worked out
# from the shared libraries the programs link (dpkg-shlibdeps).
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vantolis)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "The Vantolis developers")
set(CPACK_PACKAGE_CONTACT "Vantolis developers <vantolis@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "teaching aid for qualitative organic analysis")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "teaching aid for qualitative organic analysis
 The tutor gives students organic unknowns to identify from physical
 properties, chemical tests, derivatives and four spectra, and keeps each
 student's progress in their own home. vantolis-setup installs it from a
 master and edits its configuration.")
set(CPACK_RESOURCE_FILE_LICENSE ${CMAKE_SOURCE_DIR}/LICENSE)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The libraries opened at run time (cmake/loaded_libraries.cmake).
list(JOIN VANTOLIS_LOADED_PACKAGES ", " CPACK_DEBIAN_PACKAGE_DEPENDS)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "")
set(CPACK_PACKAGE_DIRECTORY ${CMAKE_BINARY_DIR}/package)
include(CPack)
