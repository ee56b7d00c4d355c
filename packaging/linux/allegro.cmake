# Allegro 4.4 for the Linux edition: the static liballeg.a and its headers,
# with the patches of packaging/linux/allegro-patches, and the X11 and ALSA
# libraries it calls.  Gives the target allegro_linux.  The library is built
# once at configure time by packaging/linux/build-allegro.sh (about half a
# minute on two cores), into ODGADNIJ_ALLEGRO_LINUX_CACHE, from the source
# tarball kept in ODGADNIJ_ALLEGRO_SOURCES; a configure with the same
# tarball, patches and compiler reuses it.
set(ODGADNIJ_ALLEGRO_LINUX_CACHE "${CMAKE_BINARY_DIR}/linux" CACHE PATH
  "Folder of the Linux Allegro build (its allegro/ holds include/ and lib/liballeg.a)")
set(ODGADNIJ_ALLEGRO_SOURCES "${CMAKE_BINARY_DIR}/sources" CACHE PATH
  "Folder that keeps the Allegro source tarball, shared by every edition's build")
cmake_host_system_information(RESULT ODGADNIJ_ALLEGRO_JOBS QUERY NUMBER_OF_LOGICAL_CORES)
execute_process(
  COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/build-allegro.sh ${ODGADNIJ_ALLEGRO_LINUX_CACHE}
    ${ODGADNIJ_ALLEGRO_JOBS} ${ODGADNIJ_ALLEGRO_SOURCES}
  RESULT_VARIABLE allegro_status)
if(NOT allegro_status EQUAL 0)
  message(FATAL_ERROR "packaging/linux/build-allegro.sh could not build Allegro")
endif()
set(ALLEGRO_LINUX_ROOT ${ODGADNIJ_ALLEGRO_LINUX_CACHE}/allegro)
# A change to the patches or the script builds the library again.
file(GLOB allegro_patches CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/allegro-patches/*.patch)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
  ${allegro_patches} ${CMAKE_CURRENT_LIST_DIR}/build-allegro.sh
  ${CMAKE_CURRENT_LIST_DIR}/../allegro-source.sh)

find_package(X11 REQUIRED)
find_package(ALSA REQUIRED)
find_package(Threads REQUIRED)
foreach(part Xext Xcursor Xpm Xxf86vm ICE SM)
  if(NOT X11_${part}_FOUND)
    message(FATAL_ERROR "Allegro's X11 driver needs lib${part} (tools/install-deps.sh installs it)")
  endif()
endforeach()

add_library(allegro_linux INTERFACE)
target_include_directories(allegro_linux SYSTEM INTERFACE "${ALLEGRO_LINUX_ROOT}/include")
target_link_libraries(allegro_linux INTERFACE
  "${ALLEGRO_LINUX_ROOT}/lib/liballeg.a"
  X11::X11 X11::Xext X11::Xcursor X11::Xpm X11::Xxf86vm X11::SM X11::ICE
  ALSA::ALSA Threads::Threads ${CMAKE_DL_LIBS} m rt)
