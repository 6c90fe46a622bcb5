# vantolis_install_edited(FROM SED_EXPRESSION TO): writes FROM to TO through
# one sed expression, keeping every other byte and the CR LF line ends. Used
# at install time for the files an installed program directory needs set
# otherwise than the stage. CMake's own file(READ) drops carriage returns, so
# sed does the byte-exact work.
function(vantolis_install_edited from expression to)
  get_filename_component(dir "${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  execute_process(COMMAND sed -e "${expression}" "${from}"
                  OUTPUT_FILE "${to}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not write ${to} from ${from}")
  endif()
  message(STATUS "Installing: ${to}")
endfunction()
