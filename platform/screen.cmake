# The screen: pages, primitives, text, the standard font, numbers, read-back, PNG.

set(TAVEMONT_CONSOLE_FONT /usr/share/consolefonts/Uni2-VGA8.psf.gz
    CACHE FILEPATH "Console font (PSF1 with a Unicode table) the 8x8 glyphs are taken from")

# The font generator runs on the build machine; its output lives only in the build tree.
add_executable(tavemont_fontgen ${CMAKE_CURRENT_SOURCE_DIR}/fontgen/fontgen.cpp)
target_link_libraries(tavemont_fontgen PRIVATE ZLIB::ZLIB)
tavemont_warnings(tavemont_fontgen)
set_target_properties(tavemont_fontgen PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tools)

set(TAVEMONT_FONT_DATA ${CMAKE_CURRENT_BINARY_DIR}/generated/font_data.cpp)
add_custom_command(
  OUTPUT ${TAVEMONT_FONT_DATA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND tavemont_fontgen ${TAVEMONT_CONSOLE_FONT} ${TAVEMONT_FONT_DATA}
  DEPENDS tavemont_fontgen ${TAVEMONT_CONSOLE_FONT}
  COMMENT "Generating the code-page 437 glyphs from ${TAVEMONT_CONSOLE_FONT}"
  VERBATIM)

set(_screen ${CMAKE_CURRENT_SOURCE_DIR})
tavemont_library(platform_screen
  SOURCES ${_screen}/screen.cpp ${_screen}/screen_draw.cpp ${_screen}/numbers.cpp ${_screen}/font.cpp
          ${_screen}/readback.cpp ${_screen}/png.cpp ${_screen}/pointer.cpp ${TAVEMONT_FONT_DATA}
  LIBS ZLIB::ZLIB)

foreach(t screen_test screen_draw_test numbers_test font_test readback_test png_test pointer_test)
  tavemont_test(${t} SOURCES ${_screen}/${t}.cpp LIBS platform_screen)
endforeach()
