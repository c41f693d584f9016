# The autoplay plays the whole game to the you-win screen, every level at three stars; and
# so it does through a small child's noise (--chaos), for three seeds. Seeds 112 and 667 once
# left the cat level with a second toothpaste in hand and the bunny level's autoplay without
# the bandage it looked for.
set(_autoplay_cases
  "whole_game|--headless,--autoplay|panel stars=3 score=2500,panel stars=3 score=2400,panel stars=3 score=2200,panel stars=3 score=2600,panel stars=3 score=3000,autoplay done youWin"
  "chaos_112|--headless,--autoplay,--chaos,112|autoplay done youWin"
  "chaos_667|--headless,--autoplay,--chaos,667|autoplay done youWin"
  "chaos_2026|--headless,--autoplay,--chaos,2026|autoplay done youWin"
)
foreach(_case IN LISTS _autoplay_cases)
  string(REPLACE "|" ";" _parts "${_case}")
  list(GET _parts 0 _name)
  list(GET _parts 1 _args)
  list(GET _parts 2 _texts)
  add_test(NAME autoplay.${_name}
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:vetwick> "-DARGS=${_args}" "-DTEXTS=${_texts}"
            -P ${CMAKE_CURRENT_LIST_DIR}/expect_output.cmake)
  set_tests_properties(autoplay.${_name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()
