# Imports the built-in pictures listed in builtin-pictures.txt into resources/StreamingAssets
# (bundles and previews in the packaged layout), their catalogue entries into
# <build>/pictures, and writes the credits file. A picture is imported again only when its
# artwork or the importer changed.
set(TESSERA_ARTWORK_DIR /usr/share/openclipart/svg CACHE PATH
    "Where Debian's openclipart-svg keeps its artwork")
set(streaming ${CMAKE_SOURCE_DIR}/resources/StreamingAssets)
set(entries ${CMAKE_BINARY_DIR}/pictures)
file(MAKE_DIRECTORY ${entries})

set(have_clip_art TRUE)
if(NOT EXISTS ${TESSERA_ARTWORK_DIR})
  message(WARNING "No artwork in ${TESSERA_ARTWORK_DIR} (scripts/deps installs openclipart-svg): "
                  "only the generated built-in pictures are imported")
  set(have_clip_art FALSE)
endif()

set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_CURRENT_LIST_DIR}/builtin-pictures.txt)
file(STRINGS ${CMAKE_CURRENT_LIST_DIR}/builtin-pictures.txt lines)
set(outputs)
set(entry_files)
set(credits "Built-in pictures and where their artwork comes from\n\n")
foreach(line IN LISTS lines)
  if(line MATCHES "^#" OR line STREQUAL "")
    continue()
  endif()
  string(REPLACE "|" ";" fields "${line}")
  list(LENGTH fields count)
  if(NOT count EQUAL 4)
    message(FATAL_ERROR "builtin-pictures.txt: a line needs 4 fields: ${line}")
  endif()
  list(GET fields 0 id)
  list(GET fields 1 artwork)
  list(GET fields 2 categories)
  list(GET fields 3 credit)
  if(artwork MATCHES "^generated:(mandala|mosaic):([0-9]+)$")
    # The project's own artwork, drawn from a seed by generate-artwork.
    set(source ${entries}/${id}.svg)
    add_custom_command(
      OUTPUT ${source}
      COMMAND generate-artwork ${CMAKE_MATCH_1} ${CMAKE_MATCH_2} ${source}
      DEPENDS generate-artwork
      COMMENT "Generating artwork ${id}"
      VERBATIM)
  else()
    if(NOT have_clip_art)
      continue()
    endif()
    set(source ${TESSERA_ARTWORK_DIR}/${artwork})
    if(NOT EXISTS ${source})
      message(FATAL_ERROR "builtin-pictures.txt: ${id}: no artwork ${source}")
    endif()
  endif()
  separate_arguments(categories UNIX_COMMAND "${categories}")
  set(args)
  foreach(c IN LISTS categories)
    list(APPEND args --category ${c})
  endforeach()
  # A picture can carry a full-colour background picture of its own size.
  set(background ${CMAKE_CURRENT_LIST_DIR}/backgrounds/${id}.svg)
  if(EXISTS ${background})
    list(APPEND args --background ${background})
  else()
    set(background)
  endif()
  set(files ${streaming}/android/svg/svg/${id}s ${streaming}/android/svg/sprite/${id}@512
            ${streaming}/android/svg/sprite/${id} ${entries}/${id}.json)
  add_custom_command(
    OUTPUT ${files}
    COMMAND picture-import ${source} --id ${id} --out ${streaming} --entry ${entries}/${id}.json
            ${args}
    DEPENDS picture-import ${source} ${background}
    COMMENT "Importing picture ${id}"
    VERBATIM)
  list(APPEND outputs ${files})
  list(APPEND entry_files ${entries}/${id}.json)
  string(APPEND credits "${id}: ${credit} (${artwork})\n")
endforeach()
file(CONFIGURE OUTPUT ${streaming}/credits.txt CONTENT "${credits}" @ONLY)

# The built-in default catalogue lists every imported picture.
set(catalogue ${CMAKE_SOURCE_DIR}/resources/Resources/Configure/DefaultVersion.json)
list(JOIN entry_files "\n" entry_lines)
file(CONFIGURE OUTPUT ${entries}/catalogue-entries.txt CONTENT "${entry_lines}\n" @ONLY)
add_custom_command(
  OUTPUT ${catalogue}
  COMMAND ${CMAKE_COMMAND} -DLIST=${entries}/catalogue-entries.txt -DOUT=${catalogue} -P
          ${CMAKE_CURRENT_LIST_DIR}/WriteCatalogue.cmake
  DEPENDS ${entry_files} ${entries}/catalogue-entries.txt ${CMAKE_CURRENT_LIST_DIR}/WriteCatalogue.cmake
  COMMENT "Writing the built-in catalogue"
  VERBATIM)

# The theme table names its pictures by id; their entries come from the import.
set(themes ${CMAKE_SOURCE_DIR}/resources/Resources/Configure/DefaultTheme.json)
add_custom_command(
  OUTPUT ${themes}
  COMMAND ${CMAKE_COMMAND} -DENTRIES=${entries} -DIN=${CMAKE_CURRENT_LIST_DIR}/DefaultTheme.json.in
          -DOUT=${themes} -P ${CMAKE_CURRENT_LIST_DIR}/WriteTheme.cmake
  DEPENDS ${entry_files} ${CMAKE_CURRENT_LIST_DIR}/DefaultTheme.json.in
          ${CMAKE_CURRENT_LIST_DIR}/WriteTheme.cmake
  COMMENT "Writing the built-in themes"
  VERBATIM)

# A theme's cover is fetched like a picture's preview, under the theme's id: the preview of one
# of its pictures.
set(covers)
foreach(pair IN ITEMS theme_garden:builtin_flower_butterfly theme_patterns:builtin_mandala_12)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 theme)
  list(GET pair 1 picture)
  set(preview ${streaming}/android/svg/sprite/${picture})
  if(NOT preview IN_LIST outputs)
    continue()
  endif()
  set(cover ${streaming}/android/svg/sprite/${theme})
  add_custom_command(
    OUTPUT ${cover}
    COMMAND ${CMAKE_COMMAND} -E copy ${preview} ${cover}
    DEPENDS ${preview}
    COMMENT "Theme cover ${theme}"
    VERBATIM)
  list(APPEND covers ${cover})
endforeach()

# The covers of the interest choice's tiles, "android/guide/<cover id>": the preview of a
# picture of the tile's category.
set(guide_covers)
foreach(pair IN ITEMS guide_animals:builtin_tiger guide_birds:builtin_owl
                      guide_butterfiles:builtin_butterfly guide_marine:builtin_goldfish
                      guide_landscapes:builtin_country_house guide_flowers:builtin_sunflower
                      guide_colorful:builtin_mandala_7 guide_food:builtin_cupcake)
  string(REPLACE ":" ";" pair "${pair}")
  list(GET pair 0 cover_id)
  list(GET pair 1 picture)
  set(preview ${streaming}/android/svg/sprite/${picture})
  if(NOT preview IN_LIST outputs)
    continue()
  endif()
  set(cover ${streaming}/android/guide/${cover_id})
  add_custom_command(
    OUTPUT ${cover}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${streaming}/android/guide
    COMMAND ${CMAKE_COMMAND} -E copy ${preview} ${cover}
    DEPENDS ${preview}
    COMMENT "Interest cover ${cover_id}"
    VERBATIM)
  list(APPEND guide_covers ${cover})
endforeach()

# The built-in calendar of daily pictures, for the years the game is expected to be played
# before the content server sends its own.
set(TESSERA_DAILY_YEARS 2026 2027 CACHE STRING "Years of the built-in daily pictures")
set(daily ${CMAKE_SOURCE_DIR}/resources/Resources/Configure/DefaultMonthDaily.json)
add_custom_command(
  OUTPUT ${daily}
  COMMAND ${CMAKE_COMMAND} -DLIST=${entries}/catalogue-entries.txt -DSTREAMING=${streaming}
          "-DYEARS=${TESSERA_DAILY_YEARS}" -DOUT=${daily} -P ${CMAKE_CURRENT_LIST_DIR}/WriteDaily.cmake
  DEPENDS ${entry_files} ${entries}/catalogue-entries.txt ${CMAKE_CURRENT_LIST_DIR}/WriteDaily.cmake
  COMMENT "Writing the built-in daily pictures"
  VERBATIM)
add_custom_target(builtin_pictures ALL DEPENDS ${outputs} ${catalogue} ${themes} ${covers}
                                                ${guide_covers} ${daily})
