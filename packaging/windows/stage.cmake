# Lays out the files a Windows player gets, in STAGE (a fresh folder):
#   odgadnij.exe (stripped), the data files (byte for byte),
#   CZYTAJ.txt and licencje\*.txt (UTF-8 with a byte-order mark, CR LF, as
#   Notepad on every Windows reads them).
# cmake -DSTAGE=... -DEXE=... -DSTRIP=... -DDATA=file|file|...
#       -DREADME=...
#       -DLICENSE=... -DDEJAVU_LICENSE=... -DALLEGRO_LICENSE=... -DVERSION=...
#       -P stage.cmake
cmake_minimum_required(VERSION 3.16)
file(REMOVE_RECURSE "${STAGE}")
file(MAKE_DIRECTORY "${STAGE}/licencje")

string(REPLACE "|" ";" data_files "${DATA}")
file(COPY ${data_files} DESTINATION "${STAGE}")

# A text file for Windows: byte-order mark, CR LF, @VERSION@ filled in.
string(ASCII 239 187 191 bom)
function(windows_text from to)
  file(READ "${from}" text)
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\n" "\r\n" text "${text}")
  string(REPLACE "@VERSION@" "${VERSION}" text "${text}")
  file(WRITE "${to}" "${bom}${text}")
endfunction()
windows_text("${README}" "${STAGE}/CZYTAJ.txt")
# The game's own licence, the MIT text a Windows player expects on the
# installer's licence page (the fonts' and the library's stand beside it).
windows_text("${LICENSE}" "${STAGE}/licencje/odgadnij.txt")
windows_text("${DEJAVU_LICENSE}" "${STAGE}/licencje/DejaVu.txt")
windows_text("${ALLEGRO_LICENSE}" "${STAGE}/licencje/Allegro.txt")

# The exe last: the build's rules take it as the sign that the folder is whole.
execute_process(COMMAND "${STRIP}" -o "${STAGE}/odgadnij.exe" "${EXE}" RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "could not strip ${EXE} into ${STAGE}")
endif()
