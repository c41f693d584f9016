# Each case: a name, the arguments (comma-separated), the exit code and a text standard error
# must contain.
set(_cli_cases
  "level_zero|--headless,--level,0|2|--level needs a level number from 1 to 5"
  "level_six|--headless,--level,6|2|--level needs a level number from 1 to 5"
  "level_word|--headless,--level,two|2|--level needs a level number from 1 to 5"
  "level_missing|--headless,--level|2|--level needs a level number"
  "level_needs_headless|--level,2|2|go with --headless"
  "unknown_argument|--bogus|2|unknown argument '--bogus'"
  "cpu_word|--headless,--cpu,arm64|2|--cpu needs ARM or x86, not 'arm64'"
  "cpu_missing|--headless,--cpu|2|--cpu needs ARM or x86"
  "cpu_needs_headless|--cpu,ARM|2|go with --headless"
  "chaos_word|--headless,--autoplay,--chaos,seven|2|--chaos needs a seed (a whole number)"
  "chaos_negative|--headless,--autoplay,--chaos,-1|2|--chaos needs a seed (a whole number)"
  "chaos_missing|--headless,--autoplay,--chaos|2|--chaos needs a seed"
  "chaos_needs_autoplay|--headless,--chaos,3|2|--chaos goes with --headless --autoplay"
  "chaos_failure_names_seed|--headless,--autoplay,--no-trace,--max-frames,300,--chaos,3|1|chaos seed 3, last event"
  "render_sounds_missing|--render-sounds|2|--render-sounds needs a directory"
  "render_sounds_bad_dir|--render-sounds,/dev/null/sounds|2|cannot make the directory '/dev/null/sounds'"
)
foreach(_case IN LISTS _cli_cases)
  string(REPLACE "|" ";" _parts "${_case}")
  list(GET _parts 0 _name)
  list(GET _parts 1 _args)
  list(GET _parts 2 _code)
  list(GET _parts 3 _text)
  add_test(NAME cli.${_name}
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:vetwick> "-DARGS=${_args}" -DCODE=${_code}
            "-DTEXT=${_text}" -P ${CMAKE_CURRENT_LIST_DIR}/expect_exit.cmake)
  set_tests_properties(cli.${_name} PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")
endforeach()

# No game module beside the executable: the failed load is said on standard error.
add_test(NAME cli.module_missing
  COMMAND ${CMAKE_COMMAND} -DGAME=$<TARGET_FILE:vetwick> -DRUNTIME_LIB=$<TARGET_FILE:vetrt>
          -DWORK=${CMAKE_CURRENT_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/module_missing.cmake)
set_tests_properties(cli.module_missing PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy")

# A DISPLAY naming no server (and SDL's drivers that show nothing) is no display: the game
# says so and plays the headless autoplay to the end instead of running in no window.
foreach(_driver IN ITEMS default offscreen)
  add_test(NAME cli.stale_display_${_driver}
    COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:vetwick> "-DARGS=--no-trace" -DCODE=0 "-DTEXT="
            "-DOUT=No display here: playing the headless autoplay instead."
            -P ${CMAKE_CURRENT_LIST_DIR}/expect_exit.cmake)
  if(_driver STREQUAL "default")
    set(_video "SDL_VIDEODRIVER=unset:")
  else()
    set(_video "SDL_VIDEODRIVER=set:${_driver}")
  endif()
  set_tests_properties(cli.stale_display_${_driver} PROPERTIES ENVIRONMENT_MODIFICATION
    "${_video};DISPLAY=set::987;WAYLAND_DISPLAY=unset:;SDL_AUDIODRIVER=set:dummy")
endforeach()

# The link build settings: one place for each host and store id.
add_test(NAME cli.link_settings
  COMMAND ${CMAKE_COMMAND} -DSETTINGS=${CMAKE_SOURCE_DIR}/cmake/Settings.cmake
          -DWORK=${CMAKE_CURRENT_BINARY_DIR} -P ${CMAKE_CURRENT_LIST_DIR}/link_settings.cmake)

# --render-sounds writes every asset of the sound table as a 16-bit WAVE file; the files stay
# for the placeholder tests (the fixture), and go when they are done.
add_test(NAME cli.render_sounds
  COMMAND ${CMAKE_COMMAND} -DEXE=$<TARGET_FILE:vetwick> -DDIR=${VETWICK_RENDERED_SOUNDS}
          -P ${CMAKE_CURRENT_LIST_DIR}/render_sounds.cmake)
vetwick_memory_need(_memory 60 800)
set_tests_properties(cli.render_sounds PROPERTIES ENVIRONMENT "SDL_VIDEODRIVER=dummy;SDL_AUDIODRIVER=dummy"
  FIXTURES_SETUP rendered_sounds RESOURCE_GROUPS ${_memory})
add_test(NAME cli.render_sounds_cleanup COMMAND ${CMAKE_COMMAND} -E rm -rf ${VETWICK_RENDERED_SOUNDS})
set_tests_properties(cli.render_sounds_cleanup PROPERTIES FIXTURES_CLEANUP rendered_sounds)
