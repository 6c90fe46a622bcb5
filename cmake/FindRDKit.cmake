# Finds Debian's RDKit C++ library (librdkit-dev), which ships no CMake
# package file, and defines the imported target RDKit::RDKit. Its headers
# include Boost's, so those are found too. The headers are marked SYSTEM: the
# project's warnings are errors, and they are not ours to mend.
find_path(RDKit_INCLUDE_DIR GraphMol/GraphMol.h PATH_SUFFIXES rdkit)
find_package(Boost 1.70 REQUIRED)
set(_rdkit_components SmilesParse SubstructMatch GraphMol RDGeneral)
set(RDKit_LIBRARIES)
foreach(_component IN LISTS _rdkit_components)
  find_library(RDKit_${_component}_LIBRARY RDKit${_component})
  list(APPEND _rdkit_library_vars RDKit_${_component}_LIBRARY)
  list(APPEND RDKit_LIBRARIES ${RDKit_${_component}_LIBRARY})
endforeach()
include(FindPackageHandleStandardArgs)
find_package_handle_standard_args(RDKit REQUIRED_VARS RDKit_INCLUDE_DIR ${_rdkit_library_vars})
if(RDKit_FOUND AND NOT TARGET RDKit::RDKit)
  add_library(RDKit::RDKit INTERFACE IMPORTED)
  set_target_properties(RDKit::RDKit PROPERTIES
    INTERFACE_INCLUDE_DIRECTORIES "${RDKit_INCLUDE_DIR}"
    INTERFACE_SYSTEM_INCLUDE_DIRECTORIES "${RDKit_INCLUDE_DIR}"
    INTERFACE_LINK_LIBRARIES "${RDKit_LIBRARIES};Boost::headers")
endif()
