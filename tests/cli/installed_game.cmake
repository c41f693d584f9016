# Installs the build BUILD into PREFIX with `cmake --install`, checks what a Linux desktop
# needs there, and plays the game from the installed launcher, started elsewhere.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD}" --prefix "${PREFIX}"
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed (${_rc}):\n${_out}${_err}")
endif()

foreach(_f bin/vetwick lib/vetwick/vetwick lib/vetwick/Vetwick.so lib/vetwick/libvetrt.so
           share/applications/vetwick.desktop share/icons/hicolor/scalable/apps/vetwick.svg)
  if(NOT EXISTS "${PREFIX}/${_f}")
    message(FATAL_ERROR "not installed: ${_f}")
  endif()
endforeach()

file(READ "${PREFIX}/share/applications/vetwick.desktop" _entry)
foreach(_line "[Desktop Entry]" "Type=Application" "Categories=Game;KidsGame;"
              "Exec=\"${PREFIX}/bin/vetwick\"" "Icon=vetwick" "Name=Vetwick")
  string(FIND "${_entry}" "${_line}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "the desktop entry lacks '${_line}':\n${_entry}")
  endif()
endforeach()

if(PNG)
  set(_png "${PREFIX}/share/icons/hicolor/256x256/apps/vetwick.png")
  if(NOT EXISTS "${_png}")
    message(FATAL_ERROR "not installed: the 256-pixel icon")
  endif()
  file(READ "${_png}" _head LIMIT 24 HEX)
  # The PNG signature, then the header chunk with width and height 256.
  if(NOT _head MATCHES "^89504e470d0a1a0a0000000d4948445200000100" OR NOT _head MATCHES "00000100$")
    message(FATAL_ERROR "the icon is not a 256 by 256 PNG: ${_head}")
  endif()
endif()

# The whole game from the launcher, from another folder; the last frame drawn from there
# too, which needs the fonts.
execute_process(COMMAND "${PREFIX}/bin/vetwick" --headless --autoplay --screenshot "${PREFIX}/youwin.png"
                WORKING_DIRECTORY /
                RESULT_VARIABLE _rc OUTPUT_VARIABLE _out ERROR_VARIABLE _err TIMEOUT 600)
if(NOT _rc EQUAL 0)
  message(FATAL_ERROR "the installed game exited with ${_rc}:\n${_err}")
endif()
foreach(_text "module loaded" "panel stars=3 score=3000" "autoplay done youWin")
  string(FIND "${_out}" "${_text}" _at)
  if(_at EQUAL -1)
    message(FATAL_ERROR "the installed game's trace lacks '${_text}'\n${_err}")
  endif()
endforeach()
if(_err MATCHES "not found")
  message(FATAL_ERROR "the installed game misses something:\n${_err}")
endif()
file(REMOVE_RECURSE "${PREFIX}")
