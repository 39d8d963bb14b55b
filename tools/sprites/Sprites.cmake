# The game's own sprites, drawn as SVG and rasterised at build time by svg-raster into the
# built-in resources: the spinner frames "Sprites/Loading/load1" ... "load100" (the ring turns
# 18 degrees a frame) and the logo.
set(sprite_svg_dir ${CMAKE_BINARY_DIR}/sprites)
set(sprite_out_dir ${CMAKE_SOURCE_DIR}/resources/Resources/Sprites/Loading)
file(MAKE_DIRECTORY ${sprite_svg_dir})
file(READ ${CMAKE_CURRENT_LIST_DIR}/spinner.svg.in spinner_template)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/spinner.svg.in)
set(frame_args)
set(frame_outputs)
foreach(i RANGE 1 100)
  math(EXPR angle "((${i} - 1) * 18) % 360")
  string(REPLACE "@ANGLE@" "${angle}" frame "${spinner_template}")
  file(CONFIGURE OUTPUT ${sprite_svg_dir}/load${i}.svg CONTENT "${frame}")
  list(APPEND frame_args ${sprite_svg_dir}/load${i}.svg ${sprite_out_dir}/load${i}.png)
  list(APPEND frame_outputs ${sprite_out_dir}/load${i}.png)
endforeach()
add_custom_command(
  OUTPUT ${frame_outputs}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sprite_out_dir}
  COMMAND svg-raster 128 ${frame_args}
  DEPENDS svg-raster ${CMAKE_CURRENT_LIST_DIR}/spinner.svg.in
  COMMENT "Drawing the spinner frames"
  VERBATIM)
add_custom_command(
  OUTPUT ${sprite_out_dir}/logo.png
  COMMAND ${CMAKE_COMMAND} -E make_directory ${sprite_out_dir}
  COMMAND svg-raster 512 ${CMAKE_CURRENT_LIST_DIR}/logo.svg ${sprite_out_dir}/logo.png
  DEPENDS svg-raster ${CMAKE_CURRENT_LIST_DIR}/logo.svg
  COMMENT "Drawing the logo"
  VERBATIM)
add_custom_target(sprites ALL DEPENDS ${frame_outputs} ${sprite_out_dir}/logo.png)
