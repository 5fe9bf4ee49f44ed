# The interface's DejaVu fonts come from Debian's fonts-dejavu-core and fonts-dejavu-extra and are
# copied into the asset root (assets/Fonts, not tracked) at configure time and again by every build,
# so the game reads them as resources and never from a system path.
set(ZENKEL_SYSTEM_FONT_DIR "/usr/share/fonts/truetype/dejavu" CACHE PATH "Where the DejaVu fonts are installed")
set(_font_files DejaVuSans.ttf DejaVuSans-Bold.ttf DejaVuSans-Oblique.ttf DejaVuSans-BoldOblique.ttf)
set(_font_target "${ZENKEL_ASSETS_DIR}/Fonts")
set(_font_sources "")
file(MAKE_DIRECTORY "${_font_target}")
foreach(_font IN LISTS _font_files)
  if(NOT EXISTS "${ZENKEL_SYSTEM_FONT_DIR}/${_font}")
    message(FATAL_ERROR "Font ${ZENKEL_SYSTEM_FONT_DIR}/${_font} is missing: run scripts/install-deps "
                        "(packages fonts-dejavu-core and fonts-dejavu-extra) or set ZENKEL_SYSTEM_FONT_DIR.")
  endif()
  list(APPEND _font_sources "${ZENKEL_SYSTEM_FONT_DIR}/${_font}")
  file(COPY_FILE "${ZENKEL_SYSTEM_FONT_DIR}/${_font}" "${_font_target}/${_font}" ONLY_IF_DIFFERENT)
endforeach()
add_custom_target(zenkel_fonts ALL
  COMMAND ${CMAKE_COMMAND} -E make_directory "${_font_target}"
  COMMAND ${CMAKE_COMMAND} -E copy_if_different ${_font_sources} "${_font_target}"
  COMMENT "Copying the DejaVu fonts into assets/Fonts")
add_dependencies(zenkel_engine zenkel_fonts)
