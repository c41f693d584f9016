# The autoplay plays the whole game to the you-win screen, every level at three stars; and
# so it does through a small child's noise (--chaos), for three seeds. Seeds 529 and 2093 once
# left the cat level with a second toothpaste in hand and the bunny level's autoplay without
# the bandage it looked for.
set(_autoplay_cases
  "whole_game|--headless,--autoplay|panel stars=3 score=2500,panel stars=3 score=2400,panel stars=3 score=2200,panel stars=3 score=2600,panel stars=3 score=3000,autoplay done youWin"
  "chaos_529|--headless,--autoplay,--chaos,529|autoplay done youWin"
  "chaos_2093|--headless,--autoplay,--chaos,2093|autoplay done youWin"
  "chaos_1|--headless,--autoplay,--chaos,1|autoplay done youWin"
)
foreach(_case IN LISTS _autoplay_cases)
  string(REPLACE "|" ";" _parts "${_case}")
  list(GET _parts 0 _name)
  list(GET _parts 1 _args)
  list(GET _parts 2 _texts)
  add_test(NAME autoplay.${_name}
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:vetwick> "-DARGS=${_args}" -DCODE=0
            "-DOUT=${_texts}" -P ${CMAKE_CURRENT_LIST_DIR}/expect_exit.cmake)
  set_tests_properties(autoplay.${_name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()

# Installed into a folder whose name has a space, and played from there.
if(VETWICK_SDL)
  set(_png ON)
else()
  set(_png OFF)
endif()
add_test(NAME install.plays_from_the_installed_place
  COMMAND ${CMAKE_COMMAND} "-DBUILD=${CMAKE_BINARY_DIR}" "-DPREFIX=${CMAKE_BINARY_DIR}/install test"
          -DPNG=${_png} -P ${CMAKE_CURRENT_LIST_DIR}/installed_game.cmake)
set_tests_properties(install.plays_from_the_installed_place PROPERTIES
  ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
