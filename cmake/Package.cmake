# The Debian package: `cpack -G DEB` in the build folder makes build/maze_<version>_<arch>.deb from the
# install rules, with the prefix /usr. Its dependencies come from the programs' shared libraries, plus
# the OpenGL runtime, which SDL opens while running and no program links.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME maze)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the maze developers")
# A placeholder address until the project has one of its own.
set(MAZE_PACKAGE_MAINTAINER "the maze developers <maze@example.org>" CACHE STRING
    "Maintainer field of the Debian package")
set(CPACK_PACKAGE_CONTACT "${MAZE_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "first-person 3D maze game")
# CPack indents these lines and marks the empty one itself.
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Walk through a maze, pick up lettered keys, carry each to the door of its
letter to open it, and reach the golden crystal to win. Comes with three
mazes, from a short first corridor to a large 65 by 65 maze.

Map authors write their own mazes as plain text; mapcheck checks a map and
works out whether it can be solved, and mapgen generates new mazes.")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libgl1")
# Started from the menu, the game shows how it ended in a message box: SDL draws it with the X server's
# core fonts, or has zenity show it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xfonts-base | zenity")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# A native package's change log and the note for lintian, in the documentation and lintian's folders.
configure_file(${MAZE_PACKAGING}/changelog.in ${MAZE_PACKAGE_DIR}/changelog @ONLY)
add_custom_command(OUTPUT ${MAZE_PACKAGE_DIR}/changelog.gz
  COMMAND gzip -9n -c ${MAZE_PACKAGE_DIR}/changelog > ${MAZE_PACKAGE_DIR}/changelog.gz
  DEPENDS ${MAZE_PACKAGE_DIR}/changelog VERBATIM)
add_custom_target(maze_changelog ALL DEPENDS ${MAZE_PACKAGE_DIR}/changelog.gz)
install(FILES ${MAZE_PACKAGE_DIR}/changelog.gz DESTINATION ${CMAKE_INSTALL_DOCDIR})
install(FILES ${MAZE_PACKAGING}/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides
  RENAME maze)

include(CPack)
