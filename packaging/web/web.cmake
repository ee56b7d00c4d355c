# The web edition (included by the top-level CMakeLists.txt in a build with
# Emscripten's toolchain; `make web` runs it all).  Lays out the site in
# ODGADNIJ_WEB_OUT: index.html and its game-page.js, odgadnij.js, odgadnij.wasm, the data files as
# data/ has them, and licencje/; and packs it into ODGADNIJ_WEB_ZIP_DIR/odgadnij-<version>-web.zip, whose
# files unpack into a web server's folder as they are.
set(ODGADNIJ_WEB_OUT "${CMAKE_BINARY_DIR}/site" CACHE PATH "Where the site is laid out")
set(ODGADNIJ_WEB_ZIP_DIR "${CMAKE_BINARY_DIR}" CACHE PATH "Where the zipped site is written")
set(ODGADNIJ_WEB_ZIP "${ODGADNIJ_WEB_ZIP_DIR}/odgadnij-${PROJECT_VERSION}-web.zip")
find_program(ODGADNIJ_ZIP zip REQUIRED)

set_target_properties(odgadnij PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY "${ODGADNIJ_WEB_OUT}"
  LINK_DEPENDS "${CMAKE_SOURCE_DIR}/packaging/web/main-returns.js")

# The address's options are passed only when the game knows them: the names
# of its table of options (OPTIONS in src/options.cpp, an entry a name and
# its short name: {"words", 'w', ...).
file(READ "${CMAKE_SOURCE_DIR}/src/options.cpp" options_source)
string(REGEX MATCHALL "{\"[a-z-]+\", ('.'|0)," option_entries "${options_source}")
set(ODGADNIJ_WEB_OPTIONS "")
foreach(entry IN LISTS option_entries)
  string(REGEX REPLACE "^{\"([a-z-]+)\".*" "\\1" name "${entry}")
  list(APPEND ODGADNIJ_WEB_OPTIONS "\"${name}\"")
endforeach()
list(JOIN ODGADNIJ_WEB_OPTIONS ", " ODGADNIJ_WEB_OPTIONS)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  "${CMAKE_SOURCE_DIR}/src/options.cpp" "${CMAKE_SOURCE_DIR}/packaging/web/index.html")
# The data files, as data/ has them; the page loads them into the game's folder.
set(ODGADNIJ_WEB_DATA ${ODGADNIJ_DATA_FILES})
list(JOIN ODGADNIJ_WEB_DATA "\", \"" ODGADNIJ_WEB_DATA_LIST)
set(ODGADNIJ_WEB_DATA_LIST "\"${ODGADNIJ_WEB_DATA_LIST}\"")
configure_file("${CMAKE_SOURCE_DIR}/packaging/web/index.html" "${ODGADNIJ_WEB_OUT}/index.html" @ONLY)

set(site_files "${ODGADNIJ_WEB_OUT}/index.html" "${ODGADNIJ_WEB_OUT}/game-page.js")
add_custom_command(OUTPUT "${ODGADNIJ_WEB_OUT}/game-page.js"
  COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_SOURCE_DIR}/packaging/web/game-page.js" "${ODGADNIJ_WEB_OUT}/game-page.js"
  DEPENDS "${CMAKE_SOURCE_DIR}/packaging/web/game-page.js" VERBATIM)
foreach(name IN LISTS ODGADNIJ_WEB_DATA)
  add_custom_command(OUTPUT "${ODGADNIJ_WEB_OUT}/${name}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${CMAKE_SOURCE_DIR}/data/${name}" "${ODGADNIJ_WEB_OUT}/${name}"
    DEPENDS "${CMAKE_SOURCE_DIR}/data/${name}" VERBATIM)
  list(APPEND site_files "${ODGADNIJ_WEB_OUT}/${name}")
endforeach()
foreach(pair "odgadnij.txt=packaging/copyright" "DejaVu.txt=data/DejaVu-LICENSE.txt"
             "Allegro.txt=${ALLEGRO_WEB_ROOT}/LICENSE.txt")
  string(REPLACE "=" ";" pair "${pair}")
  list(GET pair 0 name)
  list(GET pair 1 from)
  get_filename_component(from "${from}" ABSOLUTE BASE_DIR "${CMAKE_SOURCE_DIR}")
  add_custom_command(OUTPUT "${ODGADNIJ_WEB_OUT}/licencje/${name}"
    COMMAND "${CMAKE_COMMAND}" -E copy "${from}" "${ODGADNIJ_WEB_OUT}/licencje/${name}"
    DEPENDS "${from}" VERBATIM)
  list(APPEND site_files "${ODGADNIJ_WEB_OUT}/licencje/${name}")
endforeach()

add_custom_command(OUTPUT "${ODGADNIJ_WEB_ZIP}"
  COMMAND "${CMAKE_COMMAND}" -E rm -f "${ODGADNIJ_WEB_ZIP}"
  COMMAND "${ODGADNIJ_ZIP}" -X -q -9 -r "${ODGADNIJ_WEB_ZIP}" .
  WORKING_DIRECTORY "${ODGADNIJ_WEB_OUT}"
  DEPENDS odgadnij ${site_files}
  COMMENT "Packing odgadnij-${PROJECT_VERSION}-web.zip"
  VERBATIM)
add_custom_target(web_site ALL DEPENDS ${site_files} "${ODGADNIJ_WEB_ZIP}")
