# The built-in sprite atlases ("Atlas/Loading", "Atlas/UICommon", "Atlas/EnCommon",
# "Atlas/Achievement", "Atlas/Banner") and the unpainted-area patterns ("Msk/msk0", ...):
# drawn as SVG here, rasterised with rsvg-convert and packed by make-atlas into
# resources/Resources at build time.
# Without rsvg-convert the game starts without them (each missing atlas is an empty entry).
find_program(RSVG_CONVERT rsvg-convert)
set(atlas_src ${CMAKE_CURRENT_LIST_DIR})
set(atlas_work ${CMAKE_BINARY_DIR}/atlases)
set(resources ${CMAKE_SOURCE_DIR}/resources/Resources)
if(NOT RSVG_CONVERT)
  message(WARNING "rsvg-convert not found (scripts/deps installs librsvg2-bin): "
                  "the built-in atlases are not made")
  return()
endif()

add_executable(make-atlas ${CMAKE_CURRENT_LIST_DIR}/../make-atlas/main.cpp)
target_link_libraries(make-atlas PRIVATE engine_bundle engine_storage)

# Generated drawings: the 100 frames of the loading spinner (the logo is drawn by hand), a badge per achievement and the
# English text sprites of the settings rows.
set(generated ${atlas_work}/svg)
file(READ ${atlas_src}/templates/load.svg.in load_template)
# The spinner's ring of dots turns 18 degrees a frame.
foreach(i RANGE 1 100)
  math(EXPR ANGLE "((${i} - 1) * 18) % 360")
  string(CONFIGURE "${load_template}" body @ONLY)
  file(CONFIGURE OUTPUT ${generated}/Loading/load${i}.svg CONTENT "${body}" @ONLY)
endforeach()

file(READ ${atlas_src}/templates/badge.svg.in badge_template)
set(achievement_table ${CMAKE_SOURCE_DIR}/resources/Resources/Configure/AchievementConfigure.csv)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${achievement_table}
             ${atlas_src}/templates/load.svg.in ${atlas_src}/templates/badge.svg.in
             ${atlas_src}/templates/label.svg.in)
file(STRINGS ${achievement_table} achievement_rows)
set(colours "#ef5350" "#ab47bc" "#5c6bc0" "#29b6f6" "#26a69a" "#9ccc65" "#ffca28" "#ff7043")
set(n 0)
foreach(row IN LISTS achievement_rows)
  string(REGEX MATCH "^achievement__([A-Za-z]+)" found "${row}")
  if(NOT found)
    continue()
  endif()
  string(SUBSTRING ${CMAKE_MATCH_1} 0 1 GLYPH)
  string(TOUPPER ${GLYPH} GLYPH)
  math(EXPR k "${n} % 8")
  list(GET colours ${k} COLOUR)
  math(EXPR n "${n} + 1")
  string(CONFIGURE "${badge_template}" body @ONLY)
  file(CONFIGURE OUTPUT ${generated}/Achievement/${found}.svg CONTENT "${body}" @ONLY)
endforeach()

file(READ ${atlas_src}/templates/label.svg.in label_template)
foreach(pair "set_music|Sound" "set_vibrate|Vibration" "set_autocolor|Next colour by itself"
             "set_layercolor|Colours by layer" "set_store|Shop" "set_daily|Daily gift"
             "set_follow|Follow us" "set_privacy|Privacy policy" "set_terms|Terms of use"
             "set_copyright|Rights notice")
  string(REPLACE "|" ";" fields "${pair}")
  list(GET fields 0 name)
  list(GET fields 1 TEXT)
  string(CONFIGURE "${label_template}" body @ONLY)
  file(CONFIGURE OUTPUT ${generated}/EnCommon/${name}.svg CONTENT "${body}" @ONLY)
endforeach()

# The top banners of the built-in pictures: a picture's artwork on a coloured page. librsvg
# reads an image only from the drawing's folder or below, so the artwork is copied beside it.
file(READ ${atlas_src}/templates/banner.svg.in banner_template)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${atlas_src}/templates/banner.svg.in)
foreach(row "banner_tiger|#f6c453|animals/mammals/big_cats/tigre03_architetto_franc_01.svg"
            "banner_garden|#9ccc65|plants/flowers/geranium_ganson.svg")
  string(REPLACE "|" ";" fields "${row}")
  list(GET fields 0 NAME)
  list(GET fields 1 COLOUR)
  list(GET fields 2 artwork)
  set(art /usr/share/openclipart/svg/${artwork})
  if(NOT EXISTS ${art})
    continue()
  endif()
  configure_file(${art} ${generated}/Banner/art/${NAME}.svg COPYONLY)
  string(CONFIGURE "${banner_template}" body @ONLY)
  file(CONFIGURE OUTPUT ${generated}/Banner/${NAME}.svg CONTENT "${body}" @ONLY)
endforeach()

# Rasterises every SVG of `folders` into PNGs under the work folder; the PNG list in `out`.
function(rasterise out subdir)
  set(pngs)
  foreach(folder ${ARGN})
    file(GLOB svgs CONFIGURE_DEPENDS ${folder}/*.svg)
    foreach(svg IN LISTS svgs)
      get_filename_component(stem ${svg} NAME_WE)
      set(png ${atlas_work}/png/${subdir}/${stem}.png)
      add_custom_command(OUTPUT ${png}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${atlas_work}/png/${subdir}
        COMMAND ${RSVG_CONVERT} ${svg} -o ${png}
        DEPENDS ${svg}
        VERBATIM)
      list(APPEND pngs ${png})
    endforeach()
  endforeach()
  set(${out} ${pngs} PARENT_SCOPE)
endfunction()

set(outputs)
foreach(atlas Loading UICommon EnCommon Achievement Banner)
  rasterise(pngs ${atlas} ${atlas_src}/${atlas} ${generated}/${atlas})
  set(bundle ${resources}/Atlas/${atlas}.bundle)
  add_custom_command(OUTPUT ${bundle}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${resources}/Atlas
    COMMAND make-atlas ${bundle} ${pngs}
    DEPENDS make-atlas ${pngs}
    COMMENT "Packing the sprite atlas ${atlas}"
    VERBATIM)
  list(APPEND outputs ${bundle})
endforeach()

rasterise(patterns Msk ${atlas_src}/Msk)
foreach(png IN LISTS patterns)
  get_filename_component(name ${png} NAME)
  add_custom_command(OUTPUT ${resources}/Msk/${name}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${resources}/Msk
    COMMAND ${CMAKE_COMMAND} -E copy ${png} ${resources}/Msk/${name}
    DEPENDS ${png}
    VERBATIM)
  list(APPEND outputs ${resources}/Msk/${name})
endforeach()
add_custom_target(atlases ALL DEPENDS ${outputs})
# The shell's screenshot tests draw the spinner frames and the logo of "Atlas/Loading".
if(TARGET shell_tests)
  add_dependencies(shell_tests atlases)
endif()
