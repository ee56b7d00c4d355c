# The platform layer's files for the edition being built, a folder an
# edition: posix/ (Linux and the page), linux/, windows/, web/, and
# unhooked/ (the library hooks where the library needs none: Windows and
# the page).  Included by the game's CMakeLists.txt and by the fuzz build.
#   ODGADNIJ_PLATFORM_SOURCES       what the game asks of the system (platform.h)
#   ODGADNIJ_LIBRARY_HOOK_SOURCES   the hooks into the library (library_hooks.h)
#   ODGADNIJ_PAGE_SOURCES           the game's functions that only the page calls
#   ODGADNIJ_BROWSER_DRIVER_SOURCES the page's Allegro drivers (C, Allegro's own code)
set(ODGADNIJ_PLATFORM_DIR ${CMAKE_CURRENT_LIST_DIR})
set(ODGADNIJ_PAGE_SOURCES)
set(ODGADNIJ_BROWSER_DRIVER_SOURCES)
if(EMSCRIPTEN)
  set(ODGADNIJ_PLATFORM_SOURCES posix/files.cpp web/system.cpp)
  set(ODGADNIJ_LIBRARY_HOOK_SOURCES unhooked/library_hooks.cpp)
  set(ODGADNIJ_PAGE_SOURCES web/page_word_check.cpp)
  set(ODGADNIJ_BROWSER_DRIVER_SOURCES
    web/allegro/system.c web/allegro/timer.c web/allegro/graphics.c
    web/allegro/keyboard.c web/allegro/mouse.c web/allegro/sound.c)
elseif(WIN32)
  set(ODGADNIJ_PLATFORM_SOURCES windows/system.cpp)
  set(ODGADNIJ_LIBRARY_HOOK_SOURCES unhooked/library_hooks.cpp)
else()
  set(ODGADNIJ_PLATFORM_SOURCES posix/files.cpp linux/system.cpp)
  set(ODGADNIJ_LIBRARY_HOOK_SOURCES linux/library_hooks.cpp linux/library_threads.cpp)
endif()
list(PREPEND ODGADNIJ_PLATFORM_SOURCES platform.cpp)
foreach(list PLATFORM LIBRARY_HOOK PAGE BROWSER_DRIVER)
  list(TRANSFORM ODGADNIJ_${list}_SOURCES PREPEND ${ODGADNIJ_PLATFORM_DIR}/)
endforeach()
