# The web edition (included by the top-level CMakeLists.txt in a build with
# Emscripten's toolchain; `make web` runs it all).  Lays out the site in
# ODGADNIJ_WEB_OUT: index.html and its game-page.js, odgadnij.js, odgadnij.wasm, the data files as
# data/ has them, the page's own list and service worker (app.js, app.css,
# sw.js), its manifest and icons, and licencje/; marks it with its build
# (stamp-site.cmake); and packs it into
# ODGADNIJ_WEB_ZIP_DIR/odgadnij-<version>-web.zip, whose files unpack into a
# web server's folder as they are.
set(ODGADNIJ_WEB_OUT "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the site is laid out")
set(ODGADNIJ_WEB_ZIP_DIR "${CMAKE_BINARY_DIR}" CACHE PATH "Where the zipped site is written")
set(ODGADNIJ_WEB_ZIP "${ODGADNIJ_WEB_ZIP_DIR}/odgadnij-${PROJECT_VERSION}-web.zip")
# The icons are the ones the Linux build's asset generator draws (tools/).
set(ODGADNIJ_WEB_ICONS "" CACHE PATH "Folder with odgadnij-192.png and odgadnij-512.png")
if(NOT EXISTS "${ODGADNIJ_WEB_ICONS}/odgadnij-192.png" OR NOT EXISTS "${ODGADNIJ_WEB_ICONS}/odgadnij-512.png")
  message(FATAL_ERROR "No icons in ODGADNIJ_WEB_ICONS (\"${ODGADNIJ_WEB_ICONS}\"): "
    "build the Linux build's assets first (make web does)")
endif()
find_program(ODGADNIJ_ZIP zip REQUIRED)

set_target_properties(odgadnij PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${ODGADNIJ_WEB_OUT}"
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/packaging/web/main-returns.js")

# The address's options are passed only when the game knows them, with a
# value where the game's option takes one: the names and values of its table
# of options (OPTIONS in src/options.cpp, an entry a name, its short name and
# what the help calls its value: {"words", 'w', "PLIK", ... or
# {"mute", 0, nullptr, ...), as {"words": "PLIK", "mute": null, ...}.
file(READ "${CMAKE_SOURCE_DIR}/src/options.cpp" options_source)
string(REGEX MATCHALL "{\"[a-z-]+\",[ \n]*('.'|0),[ \n]*(\"[^\"]*\"|nullptr)," option_entries
  "${options_source}")
set(ODGADNIJ_WEB_OPTIONS "")
foreach(entry IN LISTS option_entries)
  string(REGEX REPLACE "^{\"([a-z-]+)\".*" "\\1" name "${entry}")
  string(REGEX REPLACE "^.*,[ \n]*(\"[^\"]*\"|nullptr),$" "\\1" value "${entry}")
  if(value STREQUAL "nullptr")
    set(value "null")
  endif()
  list(APPEND ODGADNIJ_WEB_OPTIONS "\"${name}\": ${value}")
endforeach()
list(LENGTH ODGADNIJ_WEB_OPTIONS option_count)
if(option_count LESS 5)
  message(FATAL_ERROR "src/options.cpp: its table of options was not found (${option_count} entries)")
endif()
list(JOIN ODGADNIJ_WEB_OPTIONS ", " ODGADNIJ_WEB_OPTIONS)
# The bounds of the seconds per word, which the page names to a player whose
# address gives another: the game's own constants.
file(READ "${CMAKE_SOURCE_DIR}/src/options.h" options_header)
foreach(bound MIN MAX)
  if(NOT options_header MATCHES "constexpr int ${bound}_TIME_LIMIT = ([0-9]+);")
    message(FATAL_ERROR "src/options.h names no ${bound}_TIME_LIMIT")
  endif()
  set(ODGADNIJ_WEB_${bound}_TIME "${CMAKE_MATCH_1}")
endforeach()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/options.cpp" "${CMAKE_SOURCE_DIR}/src/options.h" "${CMAKE_SOURCE_DIR}/packaging/web/index.html")
# The data files, as data/ has them; the page loads them into the game's folder.
set(ODGADNIJ_WEB_DATA ${ODGADNIJ_DATA_FILES})
list(JOIN ODGADNIJ_WEB_DATA "\", \"" ODGADNIJ_WEB_DATA_LIST)
set(ODGADNIJ_WEB_DATA_LIST "\"${ODGADNIJ_WEB_DATA_LIST}\"")
# The files the service worker keeps, asked for with the build's mark.
set(ODGADNIJ_WEB_CACHED odgadnij.js odgadnij.wasm ${ODGADNIJ_WEB_DATA} game-page.js app.js app.css)
list(JOIN ODGADNIJ_WEB_CACHED "', '" ODGADNIJ_WEB_CACHED)
set(ODGADNIJ_WEB_CACHED "'${ODGADNIJ_WEB_CACHED}'")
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
             "odgadnij-192.png=${ODGADNIJ_WEB_ICONS}/odgadnij-192.png"
             "odgadnij-512.png=${ODGADNIJ_WEB_ICONS}/odgadnij-512.png"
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
