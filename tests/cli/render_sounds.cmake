# Runs EXE --render-sounds DIR and checks that every asset of the table became a WAVE file
# (left in DIR for the tests that measure them).
file(REMOVE_RECURSE ${DIR})
execute_process(COMMAND ${EXE} --render-sounds ${DIR} RESULT_VARIABLE _rc OUTPUT_VARIABLE _out
                ERROR_VARIABLE _err TIMEOUT 600)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "exit code ${_rc}\nstdout: ${_out}\nstderr: ${_err}")
endif()
file(GLOB _wavs ${DIR}/*.wav)
list(LENGTH _wavs _count)
if(NOT _count EQUAL 110)
  message(FATAL_ERROR "${_count} files, expected one for each of the 110 assets:\n${_wavs}")
endif()
foreach(_name CrySound SelectionSound Star3_Vetwick HighlightSound)
  file(READ ${DIR}/${_name}.wav _head LIMIT 36 HEX)
  # RIFF....WAVEfmt , PCM, 2 channels, 44100 Hz, ..., 16 bits
  if(NOT _head MATCHES "^52494646........57415645666d7420100000000100020044ac0000........04001000$")
    message(FATAL_ERROR "${_name}.wav is not 16-bit stereo PCM at 44.1 kHz: ${_head}")
  endif()
endforeach()
