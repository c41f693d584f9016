# `cmake --install BUILD --prefix DIR` puts the game where a Linux desktop finds it:
#   DIR/lib/vetwick/       the executable with Vetwick.so and the runtime beside it (the host
#                          loads its module from its own folder only), and any sounds or fonts
#                          in assets/ and fonts/, which the game looks for beside itself
#   DIR/bin/vetwick        the launcher on the PATH
#   DIR/share/applications/vetwick.desktop, DIR/share/icons/hicolor/.../vetwick.{svg,png}
set(VETWICK_PRIVATE_DIR lib/vetwick)

install(TARGETS vetwick RUNTIME DESTINATION ${VETWICK_PRIVATE_DIR})
install(TARGETS Vetwick vetrt LIBRARY DESTINATION ${VETWICK_PRIVATE_DIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/ DESTINATION ${VETWICK_PRIVATE_DIR}/assets OPTIONAL)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/fonts/ DESTINATION ${VETWICK_PRIVATE_DIR}/fonts OPTIONAL)
install(PROGRAMS ${CMAKE_CURRENT_LIST_DIR}/vetwick-launcher.sh DESTINATION bin RENAME vetwick)
install(FILES ${CMAKE_CURRENT_LIST_DIR}/vetwick.svg DESTINATION share/icons/hicolor/scalable/apps)

# The bitmap icon, drawn from the SVG with SDL_image at build time (with the game, so that
# whatever builds the game can install it).
if(VETWICK_SDL)
  add_executable(render_icon ${CMAKE_CURRENT_LIST_DIR}/render_icon.cpp)
  target_link_libraries(render_icon PRIVATE PkgConfig::SDL2)
  set(_icon_png ${CMAKE_BINARY_DIR}/desktop/vetwick.png)
  add_custom_command(OUTPUT ${_icon_png}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/desktop
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            $<TARGET_FILE:render_icon> ${CMAKE_CURRENT_LIST_DIR}/vetwick.svg ${_icon_png} 256
    DEPENDS render_icon ${CMAKE_CURRENT_LIST_DIR}/vetwick.svg
    COMMENT "Drawing the 256-pixel icon")
  add_custom_target(vetwick_icon DEPENDS ${_icon_png})
  add_dependencies(vetwick vetwick_icon)
  install(FILES ${_icon_png} DESTINATION share/icons/hicolor/256x256/apps)
endif()

# The desktop entry names the launcher by its installed path, so that it starts from a
# menu whether or not DIR/bin is on the PATH. Written at install time: --prefix is known then.
install(CODE "set(_desktop_in \"${CMAKE_CURRENT_LIST_DIR}/vetwick.desktop.in\")")
install(CODE [[
  # Quoted as desktop entries want it: \ " ` $ escaped inside the quotes, and every
  # backslash doubled once more for the entry's string value.
  set(_exec "${CMAKE_INSTALL_PREFIX}/bin/vetwick")
  string(REPLACE "\\" "\\\\\\\\" _exec "${_exec}")
  foreach(_c "\"" "`" "$")
    string(REPLACE "${_c}" "\\\\${_c}" _exec "${_exec}")
  endforeach()
  set(VETWICK_EXEC "\"${_exec}\"")
  set(_dir "$ENV{DESTDIR}${CMAKE_INSTALL_PREFIX}/share/applications")
  message(STATUS "Installing: ${_dir}/vetwick.desktop")
  file(MAKE_DIRECTORY "${_dir}")
  configure_file("${_desktop_in}" "${_dir}/vetwick.desktop" @ONLY)
]])
