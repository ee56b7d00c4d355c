# The Debian package, built by `cpack` in the build folder (`make package`):
# odgadnij_<version>_<arch>.deb, laid out under /usr as `cmake --install` lays
# it out under any prefix, but with the launcher in /usr/games and the word
# list and asset pack in /usr/share/games/odgadnij, where Debian keeps games:
# the common files and the component "deb" (see CMakeLists.txt).

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME odgadnij)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "odgadnij team")
set(CPACK_PACKAGE_CONTACT "odgadnij team <odgadnij@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Polish word-guessing game for children")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};Unspecified;/"
  "${CMAKE_BINARY_DIR};${PROJECT_NAME};deb;/")
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "odgadnij team <odgadnij@example.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Below the one-line summary above; CPack indents the lines and turns an
# empty line into the " ." of a Debian description.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Odgadnij is a hangman-style game with all of its texts in Polish.  A word
is drawn from a list of everyday Polish nouns, its first and last letters
are shown, and the player types letters to uncover the rest before the
gallows is complete or the time runs out.  Solved words earn stars; ten
stars win the game.

A player's own word list can be used in place of the one shipped with the
game.")

# Allegro is in the program (linked statically, with the game's patches):
# the program links the X11 and ALSA libraries besides the C and C++
# runtimes.  With dpkg-shlibdeps at hand the package asks for the lowest
# versions whose symbols the program uses, and without it for the library
# packages by name.
find_program(ODGADNIJ_DPKG_SHLIBDEPS dpkg-shlibdeps)
mark_as_advanced(ODGADNIJ_DPKG_SHLIBDEPS)
if(ODGADNIJ_DPKG_SHLIBDEPS)
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
else()
  set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libx11-6, libxext6, libxcursor1, libxpm4, libxxf86vm1, libsm6, libice6, libasound2, libstdc++6, libgcc-s1, libc6")
endif()

include(CPack)
