# Runs EXE with ARGS (comma-separated) and checks its exit code and standard error (and,
# when OUT is given, that standard output contains each of its comma-separated texts).
string(REPLACE "," ";" _args "${ARGS}")
string(REPLACE "," ";" _outs "${OUT}")
execute_process(COMMAND ${EXE} ${_args} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out
                ERROR_VARIABLE _err TIMEOUT 600)
if(NOT _rc STREQUAL "${CODE}")
  message(FATAL_ERROR "exit code ${_rc}, expected ${CODE}\nstdout: ${_out}\nstderr: ${_err}")
endif()
string(FIND "${_err}" "${TEXT}" _at)
if(_at EQUAL -1)
  message(FATAL_ERROR "standard error lacks '${TEXT}':\n${_err}")
endif()
foreach(_text IN LISTS _outs)
  string(FIND "${_out}" "${_text}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "standard output lacks '${_text}'\nstderr: ${_err}")
  endif()
endforeach()
