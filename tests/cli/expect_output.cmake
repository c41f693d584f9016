# Runs EXE with ARGS (comma-separated); it must exit 0 and its standard output must contain
# every text of TEXTS (comma-separated).
string(REPLACE "," ";" _args "${ARGS}")
string(REPLACE "," ";" _texts "${TEXTS}")
execute_process(COMMAND ${EXE} ${_args} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out
                ERROR_VARIABLE _err TIMEOUT 600)
if(NOT _rc STREQUAL "0")
  message(FATAL_ERROR "exit code ${_rc}, expected 0\nstderr: ${_err}")
endif()
foreach(_text IN LISTS _texts)
  string(FIND "${_out}" "${_text}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "standard output lacks '${_text}'\nstderr: ${_err}")
  endif()
endforeach()
