# The Windows edition (included by the top-level CMakeLists.txt in a build
# with packaging/windows/mingw-w64.cmake; `make windows` runs it all):
#   odgadnij.exe: static, GUI subsystem, the game's icon and a version resource;
#   ODGADNIJ_WINDOWS_OUT/odgadnij-<version>-windows.zip: the portable game;
#   ODGADNIJ_WINDOWS_OUT/odgadnij-<version>-setup.exe: the NSIS installer.
# The data files are data/ as it is: the Windows build never regenerates them.
enable_language(RC)

# The 128x128 icon, drawn with the asset pack (tools/) and kept beside it.
set(ODGADNIJ_ICON_PNG "${CMAKE_SOURCE_DIR}/data/odgadnij.png")
set(ODGADNIJ_WINDOWS_OUT "${CMAKE_BINARY_DIR}" CACHE PATH
  "Where the zip and the installer are written")
find_program(ODGADNIJ_CONVERT convert REQUIRED)
find_program(ODGADNIJ_MAKENSIS makensis REQUIRED)
find_program(ODGADNIJ_ZIP zip REQUIRED)

# The icon at the sizes Windows shows (menus, the taskbar, Explorer).
set(ODGADNIJ_ICO "${CMAKE_BINARY_DIR}/odgadnij.ico")
add_custom_command(
  OUTPUT "${ODGADNIJ_ICO}"
  COMMAND "${ODGADNIJ_CONVERT}" "${ODGADNIJ_ICON_PNG}"
    -define icon:auto-resize=128,64,48,32,24,16 "${ODGADNIJ_ICO}"
  DEPENDS "${ODGADNIJ_ICON_PNG}"
  COMMENT "Making odgadnij.ico from the game's icon"
  VERBATIM)

# The icon, the manifest and the version resource, the version being the project's.
set(ODGADNIJ_MANIFEST "${CMAKE_BINARY_DIR}/odgadnij.manifest")
configure_file("${CMAKE_SOURCE_DIR}/packaging/windows/odgadnij.manifest" "${ODGADNIJ_MANIFEST}" @ONLY)
set(ODGADNIJ_RC "${CMAKE_BINARY_DIR}/odgadnij.rc")
configure_file("${CMAKE_SOURCE_DIR}/packaging/windows/odgadnij.rc.in" "${ODGADNIJ_RC}" @ONLY)
set_source_files_properties("${ODGADNIJ_RC}" PROPERTIES
  OBJECT_DEPENDS "${ODGADNIJ_ICO};${ODGADNIJ_MANIFEST}")
target_sources(odgadnij PRIVATE "${ODGADNIJ_RC}")
set_target_properties(odgadnij PROPERTIES WIN32_EXECUTABLE ON)
set(CMAKE_RC_FLAGS "${CMAKE_RC_FLAGS} -c 65001")

# The folder both packages are made from: the files a player gets.
set(ODGADNIJ_NAME "odgadnij-${PROJECT_VERSION}")
set(ODGADNIJ_STAGE "${CMAKE_BINARY_DIR}/stage/${ODGADNIJ_NAME}")
set(ODGADNIJ_ZIP_FILE "${ODGADNIJ_WINDOWS_OUT}/${ODGADNIJ_NAME}-windows.zip")
set(ODGADNIJ_SETUP_FILE "${ODGADNIJ_WINDOWS_OUT}/${ODGADNIJ_NAME}-setup.exe")
set(ODGADNIJ_TEXTS
  "${CMAKE_SOURCE_DIR}/packaging/windows/CZYTAJ.txt"
  "${CMAKE_SOURCE_DIR}/LICENSE"
  "${CMAKE_SOURCE_DIR}/data/DejaVu-LICENSE.txt"
  "${ALLEGRO_WINDOWS_ROOT}/LICENSE.txt")
set(ODGADNIJ_DATA ${ODGADNIJ_DATA_PATHS})
# The installer's lines for the data files, which it copies and takes away.
set(ODGADNIJ_DATA_NSH "${CMAKE_BINARY_DIR}/data-files.nsh")
set(nsh "; Written by windows.cmake from the game's list of data files.\n")
string(APPEND nsh "!macro INSTALL_DATA_FILES\n")
foreach(name IN LISTS ODGADNIJ_DATA_FILES)
  string(APPEND nsh "  File \"\${STAGE}\\${name}\"\n")
endforeach()
string(APPEND nsh "!macroend\n!macro DELETE_DATA_FILES\n")
foreach(name IN LISTS ODGADNIJ_DATA_FILES)
  string(APPEND nsh "  Delete \"$INSTDIR\\${name}\"\n")
endforeach()
string(APPEND nsh "!macroend\n")
file(WRITE "${ODGADNIJ_DATA_NSH}" "${nsh}")
# A list in one argument of the staging script.
string(REPLACE ";" "|" ODGADNIJ_DATA_ARGUMENT "${ODGADNIJ_DATA}")

add_custom_command(
  OUTPUT "${ODGADNIJ_STAGE}/odgadnij.exe"
  COMMAND "${CMAKE_COMMAND}"
    -DSTAGE=${ODGADNIJ_STAGE}
    -DEXE=$<TARGET_FILE:odgadnij>
    -DSTRIP=${CMAKE_STRIP}
    -DVERSION=${PROJECT_VERSION}
    -DDATA=${ODGADNIJ_DATA_ARGUMENT}
    -DREADME=${CMAKE_SOURCE_DIR}/packaging/windows/CZYTAJ.txt
    -DLICENSE=${CMAKE_SOURCE_DIR}/LICENSE
    -DDEJAVU_LICENSE=${CMAKE_SOURCE_DIR}/data/DejaVu-LICENSE.txt
    -DALLEGRO_LICENSE=${ALLEGRO_WINDOWS_ROOT}/LICENSE.txt
    -P "${CMAKE_SOURCE_DIR}/packaging/windows/stage.cmake"
  DEPENDS odgadnij ${ODGADNIJ_DATA} ${ODGADNIJ_TEXTS}
    "${CMAKE_SOURCE_DIR}/packaging/windows/stage.cmake"
  COMMENT "Laying out ${ODGADNIJ_NAME} for the zip and the installer"
  VERBATIM)

add_custom_command(
  OUTPUT "${ODGADNIJ_ZIP_FILE}"
  COMMAND "${CMAKE_COMMAND}" -E rm -f "${ODGADNIJ_ZIP_FILE}"
  COMMAND "${ODGADNIJ_ZIP}" -X -q -9 -r "${ODGADNIJ_ZIP_FILE}" "${ODGADNIJ_NAME}"
  WORKING_DIRECTORY "${CMAKE_BINARY_DIR}/stage"
  DEPENDS "${ODGADNIJ_STAGE}/odgadnij.exe"
  COMMENT "Packing ${ODGADNIJ_NAME}-windows.zip"
  VERBATIM)

add_custom_command(
  OUTPUT "${ODGADNIJ_SETUP_FILE}"
  COMMAND "${ODGADNIJ_MAKENSIS}" -V2 -INPUTCHARSET UTF8
    "-DVERSION=${PROJECT_VERSION}"
    "-DVERSION_MAJOR=${PROJECT_VERSION_MAJOR}"
    "-DVERSION_MINOR=${PROJECT_VERSION_MINOR}"
    "-DVERSION_PATCH=${PROJECT_VERSION_PATCH}"
    "-DSTAGE=${ODGADNIJ_STAGE}"
    "-DICON=${ODGADNIJ_ICO}"
    "-DOUTFILE=${ODGADNIJ_SETUP_FILE}"
    "-DDATA_FILES=${ODGADNIJ_DATA_NSH}"
    "${CMAKE_SOURCE_DIR}/packaging/windows/odgadnij.nsi"
  DEPENDS "${ODGADNIJ_STAGE}/odgadnij.exe" "${ODGADNIJ_ICO}" "${ODGADNIJ_DATA_NSH}"
    "${CMAKE_SOURCE_DIR}/packaging/windows/odgadnij.nsi"
  COMMENT "Making ${ODGADNIJ_NAME}-setup.exe"
  VERBATIM)

add_custom_target(windows_packages ALL DEPENDS "${ODGADNIJ_ZIP_FILE}" "${ODGADNIJ_SETUP_FILE}")

# A helper of the Wine tests (tests/wine/): it reads and answers the game's
# message boxes and measures the window's client area from inside Wine.
# Not part of either package.
if(ODGADNIJ_TESTS)
  add_executable(wine_probe "${CMAKE_SOURCE_DIR}/tests/wine/wine_probe.cpp")
  target_link_options(wine_probe PRIVATE -municode -static)
endif()
