# Marks a laid-out site with its build: a mark made from every file's
# content, written into index.html and sw.js in place of the mark they hold
# (sw.js names it in its line `const BUILD = "..."`).  Any change to any file
# gives a new mark, and so a new service worker that replaces the old
# build's files as a whole.
#   cmake -DSITE=folder -P stamp-site.cmake
if(NOT SITE OR NOT EXISTS "${SITE}/sw.js" OR NOT EXISTS "${SITE}/index.html")
  message(FATAL_ERROR "stamp-site: SITE must be a site folder with index.html and sw.js")
endif()
file(READ "${SITE}/sw.js" worker)
if(NOT worker MATCHES "const BUILD = \"([^\"]+)\"")
  message(FATAL_ERROR "stamp-site: ${SITE}/sw.js names no build")
endif()
set(old "${CMAKE_MATCH_1}")

# The files' names and contents, the two marked ones without their mark.
file(GLOB_RECURSE names RELATIVE "${SITE}" "${SITE}/*")
list(SORT names)
set(summary "")
foreach(name IN LISTS names)
  if(name STREQUAL "index.html" OR name STREQUAL "sw.js")
    file(READ "${SITE}/${name}" text)
    string(REPLACE "${old}" "" text "${text}")
    string(SHA256 digest "${text}")
  else()
    file(SHA256 "${SITE}/${name}" digest)
  endif()
  string(APPEND summary "${name} ${digest}\n")
endforeach()
string(SHA256 mark "${summary}")
string(SUBSTRING "${mark}" 0 16 mark)

# The bytes the page's loading line counts: the game's code and the data
# files the page loads (those its worker keeps beside them: .dat, .txt, .tsv).
file(GLOB counted RELATIVE "${SITE}" "${SITE}/*.wasm" "${SITE}/*.dat" "${SITE}/*.txt" "${SITE}/*.tsv")
set(load_bytes 0)
foreach(name IN LISTS counted)
  file(SIZE "${SITE}/${name}" size)
  math(EXPR load_bytes "${load_bytes} + ${size}")
endforeach()

foreach(name index.html sw.js)
  file(READ "${SITE}/${name}" text)
  string(REPLACE "${old}" "${mark}" text "${text}")
  string(REGEX REPLACE "loadBytes: [0-9]+" "loadBytes: ${load_bytes}" text "${text}")
  file(WRITE "${SITE}/${name}" "${text}")
endforeach()
message(STATUS "The site's build: ${mark}")
