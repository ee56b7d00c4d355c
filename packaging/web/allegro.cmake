# Allegro 4.4 for the web edition: the static liballeg.a and its headers,
# built by packaging/web/build-allegro.sh into ALLEGRO_WEB_ROOT, and the
# browser's drivers (src/platform/web/allegro, a file a driver).  Gives the target allegro_web.
set(ALLEGRO_WEB_ROOT "${CMAKE_SOURCE_DIR}/build/web-build/allegro" CACHE PATH
  "Folder with include/ and lib/liballeg.a of Allegro built for the browser")
if(NOT EXISTS "${ALLEGRO_WEB_ROOT}/lib/liballeg.a")
  message(FATAL_ERROR "No ${ALLEGRO_WEB_ROOT}/lib/liballeg.a: "
    "run packaging/web/build-allegro.sh first (make web does)")
endif()

# The drivers are Allegro's own code: its internal headers, its C.
enable_language(C)
add_library(allegro_browser STATIC ${ODGADNIJ_BROWSER_DRIVER_SOURCES})
target_include_directories(allegro_browser SYSTEM PRIVATE "${ALLEGRO_WEB_ROOT}/include")
target_compile_definitions(allegro_browser PRIVATE ALLEGRO_SRC ALLEGRO_STATICLINK ALLEGRO_NO_ASM)

add_library(allegro_web INTERFACE)
target_include_directories(allegro_web SYSTEM INTERFACE "${ALLEGRO_WEB_ROOT}/include")
target_compile_definitions(allegro_web INTERFACE ALLEGRO_STATICLINK)
target_link_libraries(allegro_web INTERFACE allegro_browser "${ALLEGRO_WEB_ROOT}/lib/liballeg.a")
# ASYNCIFY: the library's rest() gives the page its turn and comes back.
# The page (index.html) loads the program; its scripts load the data files
# (game-page.js) and ask the game to check a word list (app.js, answered by
# src/platform/web/page_word_check.cpp).  The functions the page and the
# drivers' own scripts call are named here, and only here: the drivers'
# (src/platform/web/allegro/) and the game's.
target_link_options(allegro_web INTERFACE
  -sASYNCIFY -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1 -sENVIRONMENT=web
  -sFORCE_FILESYSTEM=1
  "-sEXPORTED_FUNCTIONS=_main,_browser_frame,_browser_pause_clock,_browser_mix,_browser_sound_playing,_check_word_list_for_page,_checked_word_list_report,_malloc,_free"
  "-sEXPORTED_RUNTIME_METHODS=FS,addRunDependency,removeRunDependency,UTF8ToString,stringToUTF8,lengthBytesUTF8"
  "SHELL:--post-js ${CMAKE_CURRENT_LIST_DIR}/main-returns.js")
