# vantolis_replace_ini_line(FROM LINE VALUE TO): writes FROM to TO with line
# LINE (from 1) replaced by VALUE, keeping every other byte and the CR LF line
# ends. Used at install time. CMake's own file(READ) drops carriage returns,
# so sed does the byte-exact work.
function(vantolis_replace_ini_line from line value to)
  get_filename_component(dir "${to}" DIRECTORY)
  file(MAKE_DIRECTORY "${dir}")
  string(ASCII 13 cr)
  execute_process(COMMAND sed -e "${line}s|.*|${value}${cr}|" "${from}"
                  OUTPUT_FILE "${to}" RESULT_VARIABLE failed)
  if(failed)
    message(FATAL_ERROR "could not write ${to} from ${from}")
  endif()
endfunction()
