# Allegro 4.4 for the Windows edition: the static liballeg.a and its headers,
# built by packaging/windows/build-allegro.sh into ALLEGRO_WINDOWS_ROOT, with
# the Windows libraries it calls.  Gives the target allegro_windows.
set(ALLEGRO_WINDOWS_ROOT "${CMAKE_SOURCE_DIR}/build/windows/allegro" CACHE PATH
  "Folder with include/ and lib/liballeg.a of Allegro built for Windows")
if(NOT EXISTS "${ALLEGRO_WINDOWS_ROOT}/lib/liballeg.a")
  message(FATAL_ERROR "No ${ALLEGRO_WINDOWS_ROOT}/lib/liballeg.a: "
    "run packaging/windows/build-allegro.sh first (make windows does)")
endif()

add_library(allegro_windows INTERFACE)
target_include_directories(allegro_windows SYSTEM INTERFACE "${ALLEGRO_WINDOWS_ROOT}/include")
target_compile_definitions(allegro_windows INTERFACE ALLEGRO_STATICLINK)
target_link_libraries(allegro_windows INTERFACE
  "${ALLEGRO_WINDOWS_ROOT}/lib/liballeg.a"
  gdi32 comdlg32 ole32 dinput ddraw dxguid winmm dsound)
# No DLLs to ship: the C and C++ runtimes go into the exe.
target_link_options(allegro_windows INTERFACE -static)

