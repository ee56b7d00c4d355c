# The web edition (included by the top-level CMakeLists.txt in a build with
# Emscripten's toolchain; `make web` runs it all).  Lays out the site in
# ODGADNIJ_WEB_OUT: index.html and its game-page.js, odgadnij.js, odgadnij.wasm, the data files as
# data/ has them, the page's own list and service worker (app.js, app.css,
# sw.js), its manifest and icons (data/ has them), and licencje/; marks it with its build
# (stamp-site.cmake); and packs it into
# ODGADNIJ_WEB_ZIP_DIR/odgadnij-<version>-web.zip, whose files unpack into a
# web server's folder as they are.
set(ODGADNIJ_WEB_OUT "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the site is laid out")
set(ODGADNIJ_WEB_ZIP_DIR "${CMAKE_BINARY_DIR}" CACHE PATH "Where the zipped site is written")
set(ODGADNIJ_WEB_ZIP "${ODGADNIJ_WEB_ZIP_DIR}/odgadnij-${PROJECT_VERSION}-web.zip")
find_program(ODGADNIJ_ZIP zip REQUIRED)

set_target_properties(odgadnij PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${ODGADNIJ_WEB_OUT}"
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/packaging/web/main-returns.js")

# What the game and the page both know, from the game's X-macro files
# (src/options/options.def, src/view/picture.def), read here as data: each entry is one
# macro whose first arguments are on the line it starts.
set(def_options "${CMAKE_SOURCE_DIR}/src/options/options.def")
set(def_picture "${CMAKE_SOURCE_DIR}/src/view/picture.def")
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${def_options}" "${def_picture}"
  "${CMAKE_SOURCE_DIR}/packaging/web/index.html")
foreach(def "${def_options}" "${def_picture}")
  file(STRINGS "${def}" indented REGEX "^[ \t]+ODGADNIJ_[A-Z]+\\(")
  if(indented)
    message(FATAL_ERROR "${def}: an entry the page would miss, not at the start of its line: ${indented}")
  endif()
endforeach()
# The numbers, each as ODGADNIJ_<NAME>: the bounds of the seconds per word,
# which the page names to a player whose address gives another, and the
# picture's size, which sizes the canvas.
file(STRINGS "${def_options}" numbers REGEX "^ODGADNIJ_NUMBER\\(")
file(STRINGS "${def_picture}" picture_numbers REGEX "^ODGADNIJ_NUMBER\\(")
foreach(entry IN LISTS numbers picture_numbers)
  if(NOT entry MATCHES "^ODGADNIJ_NUMBER\\(([A-Z_]+), ([0-9]+)\\)$")
    message(FATAL_ERROR "src/*/*.def: a number the page cannot read: ${entry}")
  endif()
  set(ODGADNIJ_${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
endforeach()
foreach(name MIN_TIME_LIMIT MAX_TIME_LIMIT SCREEN_WIDTH SCREEN_HEIGHT)
  if(NOT DEFINED ODGADNIJ_${name})
    message(FATAL_ERROR "src/options/options.def or src/view/picture.def names no ${name}")
  endif()
endforeach()
# The address's options are passed only when the game knows them, with a
# value where the game's option takes one: each option's name and what the
# help calls its value, as {"words": "PLIK", "mute": null, ...}.
file(STRINGS "${def_options}" options REGEX "^ODGADNIJ_OPTION\\(")
set(ODGADNIJ_WEB_OPTIONS "")
foreach(entry IN LISTS options)
  if(NOT entry MATCHES "^ODGADNIJ_OPTION\\(\"([a-z-]+)\", ('.'|0), (\"[^\"]*\"|nullptr),")
    message(FATAL_ERROR "src/options/options.def: an option the page cannot read: ${entry}")
  endif()
  set(value "${CMAKE_MATCH_3}")
  if(value STREQUAL "nullptr")
    set(value "null")
  endif()
  list(APPEND ODGADNIJ_WEB_OPTIONS "\"${CMAKE_MATCH_1}\": ${value}")
endforeach()
list(LENGTH ODGADNIJ_WEB_OPTIONS option_count)
if(option_count LESS 5)
  message(FATAL_ERROR "src/options/options.def: its table of options was not found (${option_count} entries)")
endif()
list(JOIN ODGADNIJ_WEB_OPTIONS ", " ODGADNIJ_WEB_OPTIONS)
# The game's own keys by their roles, as the browser names them: each as
# ODGADNIJ_<ROLE>_KEY for the page's line, and together as
# {"sound": "F2", ...} for its script.
file(STRINGS "${def_options}" keys REGEX "^ODGADNIJ_KEY\\(")
set(ODGADNIJ_WEB_KEYS "")
foreach(entry IN LISTS keys)
  if(NOT entry MATCHES "^ODGADNIJ_KEY\\(([A-Z]+)_KEY, ([A-Za-z0-9]+),")
    message(FATAL_ERROR "src/options/options.def: a key the page cannot read: ${entry}")
  endif()
  set(ODGADNIJ_${CMAKE_MATCH_1}_KEY "${CMAKE_MATCH_2}")
  string(TOLOWER "${CMAKE_MATCH_1}" role)
  list(APPEND ODGADNIJ_WEB_KEYS "\"${role}\": \"${CMAKE_MATCH_2}\"")
endforeach()
foreach(role SOUND SCALE)
  if(NOT DEFINED ODGADNIJ_${role}_KEY)
    message(FATAL_ERROR "src/options/options.def names no ${role}_KEY")
  endif()
endforeach()
list(JOIN ODGADNIJ_WEB_KEYS ", " ODGADNIJ_WEB_KEYS)
# The data files, as data/ has them; the page loads them into the game's folder.
set(ODGADNIJ_WEB_DATA ${ODGADNIJ_DATA_FILES})
list(JOIN ODGADNIJ_WEB_DATA "\", \"" ODGADNIJ_WEB_DATA_LIST)
set(ODGADNIJ_WEB_DATA_LIST "\"${ODGADNIJ_WEB_DATA_LIST}\"")
# The files the service worker keeps, asked for with the build's mark.
set(ODGADNIJ_WEB_CACHED odgadnij.js odgadnij.wasm ${ODGADNIJ_WEB_DATA} game-page.js app.js app.css)
list(JOIN ODGADNIJ_WEB_CACHED "', '" ODGADNIJ_WEB_CACHED)
set(ODGADNIJ_WEB_CACHED "'${ODGADNIJ_WEB_CACHED}'")
# Of those, the word files, which a teacher may replace beside the page: the
# worker asks the server for them first.
set(ODGADNIJ_WEB_FRESH ${ODGADNIJ_WEB_DATA})
list(FILTER ODGADNIJ_WEB_FRESH INCLUDE REGEX "\\.(txt|tsv)$")
list(JOIN ODGADNIJ_WEB_FRESH "', '" ODGADNIJ_WEB_FRESH)
set(ODGADNIJ_WEB_FRESH "'${ODGADNIJ_WEB_FRESH}'")
# The licences the page links to, kept too, asked for as the links name them.
set(ODGADNIJ_WEB_LICENCES licencje/odgadnij.txt licencje/DejaVu.txt licencje/Allegro.txt)
list(JOIN ODGADNIJ_WEB_LICENCES "', '" ODGADNIJ_WEB_PLAIN)
set(ODGADNIJ_WEB_PLAIN "'${ODGADNIJ_WEB_PLAIN}'")
# The page and the worker hold the build's mark, written once every other
# file is laid out: configured with a stand-in for it here.
set(ODGADNIJ_BUILD "@ODGADNIJ_BUILD@")
set(page_dir "${CMAKE_CURRENT_BINARY_DIR}/page")
configure_file("${CMAKE_SOURCE_DIR}/packaging/web/index.html" "${page_dir}/index.html" @ONLY)
configure_file("${CMAKE_SOURCE_DIR}/packaging/web/sw.js" "${page_dir}/sw.js" @ONLY)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/packaging/web/sw.js")

set(site_files "")
# Copies FROM (relative to the source tree, or absolute) to NAME in the
# site, as one of the site's files.
function(copy_to_site name from)
  get_filename_component(from "${from}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
  add_custom_command(OUTPUT "${ODGADNIJ_WEB_OUT}/${name}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${from}" "${ODGADNIJ_WEB_OUT}/${name}"
    DEPENDS "${from}" VERBATIM)
  set(site_files ${site_files} "${ODGADNIJ_WEB_OUT}/${name}" PARENT_SCOPE)
endfunction()
foreach(pair "game-page.js=packaging/web/game-page.js" "app.js=packaging/web/app.js" "app.css=packaging/web/app.css"
             "odgadnij.webmanifest=packaging/web/odgadnij.webmanifest"
             "odgadnij-192.png=data/odgadnij-192.png" "odgadnij-512.png=data/odgadnij-512.png"
             "odgadnij-maskable-192.png=data/odgadnij-maskable-192.png"
             "odgadnij-maskable-512.png=data/odgadnij-maskable-512.png"
             "licencje/odgadnij.txt=packaging/copyright" "licencje/DejaVu.txt=data/DejaVu-LICENSE.txt"
             "licencje/Allegro.txt=${ALLEGRO_WEB_ROOT}/LICENSE.txt")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 from)
  copy_to_site("${name}" "${from}")
endforeach()
foreach(name IN LISTS ODGADNIJ_WEB_DATA)
  copy_to_site("${name}" "data/${name}")
endforeach()

# The page and the worker, marked with the build of every other file.
add_custom_command(OUTPUT "${ODGADNIJ_WEB_OUT}/index.html" "${ODGADNIJ_WEB_OUT}/sw.js"
  COMMAND "${CMAKE_COMMAND}" -E copy "${page_dir}/index.html" "${page_dir}/sw.js" "${ODGADNIJ_WEB_OUT}"
  COMMAND "${CMAKE_COMMAND}" "-DSITE=${ODGADNIJ_WEB_OUT}" -P "${CMAKE_SOURCE_DIR}/packaging/web/stamp-site.cmake"
  DEPENDS odgadnij "$<TARGET_FILE:odgadnij>" ${site_files} "${page_dir}/index.html" "${page_dir}/sw.js"
    "${CMAKE_SOURCE_DIR}/packaging/web/stamp-site.cmake"
  COMMENT "Marking the site with its build"
  VERBATIM)
list(APPEND site_files "${ODGADNIJ_WEB_OUT}/index.html" "${ODGADNIJ_WEB_OUT}/sw.js")

add_custom_command(OUTPUT "${ODGADNIJ_WEB_ZIP}"
  COMMAND "${CMAKE_COMMAND}" -E rm -f "${ODGADNIJ_WEB_ZIP}"
  COMMAND "${ODGADNIJ_ZIP}" -X -q -9 -r "${ODGADNIJ_WEB_ZIP}" .
  WORKING_DIRECTORY "${ODGADNIJ_WEB_OUT}"
  DEPENDS odgadnij ${site_files}
  COMMENT "Packing odgadnij-${PROJECT_VERSION}-web.zip"
  VERBATIM)
add_custom_target(web_site ALL DEPENDS ${site_files} "${ODGADNIJ_WEB_ZIP}")
