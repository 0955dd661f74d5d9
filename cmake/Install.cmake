# Installing the game as a desktop game (`cmake --install build --prefix ...`) and its Debian package
# (`cpack -G DEB` in build/). Debian's layout for games: the launcher in games/, the game itself in
# lib/games/maze/, its data in share/games/maze/; the map tools in bin/; the menu entry, icons, manual
# pages and documentation where the desktop and man look for them. Include this after every target.
include(GNUInstallDirs)

set(MAZE_INSTALL_GAMESDIR "games" CACHE STRING "Folder under the prefix for the maze launcher")
set(MAZE_INSTALL_GAMELIBDIR "lib/games/maze" CACHE STRING "Folder under the prefix for the game itself")
set(MAZE_INSTALL_GAMEDATADIR "${CMAKE_INSTALL_DATAROOTDIR}/games/maze" CACHE STRING
    "Folder under the prefix for the game's maps, models, textures, shaders and sounds")
set(MAZE_PACKAGE_DIR ${CMAKE_BINARY_DIR}/packaging)
set(MAZE_PACKAGING ${CMAKE_CURRENT_LIST_DIR}/../packaging)

# The game and the data it ships with.
install(TARGETS maze RUNTIME DESTINATION ${MAZE_INSTALL_GAMELIBDIR})
include(${CMAKE_CURRENT_LIST_DIR}/ShippedData.cmake)
install(FILES ${MAZE_DATA_FILES} DESTINATION ${MAZE_INSTALL_GAMEDATADIR})
install(DIRECTORY ${MAZE_DATA_MODELS_DIR} ${MAZE_DATA_SOUNDS_DIR} DESTINATION ${MAZE_INSTALL_GAMEDATADIR})

# The launcher reaches the game and the data by paths relative to its own folder.
file(RELATIVE_PATH MAZE_LAUNCHER_TO_GAME /prefix/${MAZE_INSTALL_GAMESDIR} /prefix/${MAZE_INSTALL_GAMELIBDIR}/maze)
file(RELATIVE_PATH MAZE_LAUNCHER_TO_DATA /prefix/${MAZE_INSTALL_GAMESDIR} /prefix/${MAZE_INSTALL_GAMEDATADIR})
configure_file(${MAZE_PACKAGING}/maze.in ${MAZE_PACKAGE_DIR}/maze @ONLY)
install(PROGRAMS ${MAZE_PACKAGE_DIR}/maze DESTINATION ${MAZE_INSTALL_GAMESDIR})

# Manual pages, compressed as Debian wants them; the game's in section 6, each tool's in section 1.
# Returns in `out` the compressed page made from packaging/man/`page`.
function(maze_manual_page page out)
  set(gz ${MAZE_PACKAGE_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${MAZE_PACKAGE_DIR}/man
    COMMAND gzip -9n -c ${MAZE_PACKAGING}/man/${page} > ${gz}
    DEPENDS ${MAZE_PACKAGING}/man/${page} VERBATIM)
  set(${out} ${gz} PARENT_SCOPE)
endfunction()

maze_manual_page(maze.6 page)
set(MAZE_MANUAL_PAGES ${page})
install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)

# Every tool whose folder builds an executable of the folder's name goes on the PATH with its manual
# page, except makeassets, which only makes the committed data files and the icons.
file(GLOB MAZE_TOOL_DIRS LIST_DIRECTORIES true ${CMAKE_SOURCE_DIR}/tools/*)
foreach(dir ${MAZE_TOOL_DIRS})
  get_filename_component(tool ${dir} NAME)
  if(NOT TARGET ${tool} OR tool STREQUAL "makeassets")
    continue()
  endif()
  get_target_property(type ${tool} TYPE)
  if(NOT type STREQUAL "EXECUTABLE")
    continue()
  endif()
  install(TARGETS ${tool} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
  if(EXISTS ${MAZE_PACKAGING}/man/${tool}.1)
    maze_manual_page(${tool}.1 page)
    list(APPEND MAZE_MANUAL_PAGES ${page})
    install(FILES ${page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
  else()
    message(AUTHOR_WARNING "The tool ${tool} is installed without a manual page: add packaging/man/${tool}.1")
  endif()
endforeach()
add_custom_target(maze_manual_pages ALL DEPENDS ${MAZE_MANUAL_PAGES})

# The icon in every size of the desktop's icon theme, drawn by makeassets at build time.
if(TARGET makeassets)
  add_custom_command(OUTPUT ${MAZE_PACKAGE_DIR}/icons.stamp
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${MAZE_PACKAGE_DIR}/icons
    COMMAND makeassets --icons ${MAZE_PACKAGE_DIR}/icons
    COMMAND ${CMAKE_COMMAND} -E touch ${MAZE_PACKAGE_DIR}/icons.stamp
    DEPENDS makeassets VERBATIM)
  add_custom_target(maze_icons ALL DEPENDS ${MAZE_PACKAGE_DIR}/icons.stamp)
  install(DIRECTORY ${MAZE_PACKAGE_DIR}/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons)
endif()

# The menu entry names the launcher by its full installed path, known only when installing (the prefix
# may be given then): no reliance on games/ being on the session's PATH.
install(CODE "set(MAZE_DESKTOP_TEMPLATE [[${MAZE_PACKAGING}/maze.desktop.in]])
  set(MAZE_DESKTOP_FILE [[${MAZE_PACKAGE_DIR}/maze.desktop]])
  set(MAZE_LAUNCHER_DIR [[${MAZE_INSTALL_GAMESDIR}]])
  set(MAZE_APPLICATIONS_DIR [[${CMAKE_INSTALL_DATAROOTDIR}/applications]])")
install(SCRIPT ${CMAKE_CURRENT_LIST_DIR}/InstallDesktopEntry.cmake)

install(FILES ${CMAKE_SOURCE_DIR}/README.md ${MAZE_PACKAGING}/copyright DESTINATION ${CMAKE_INSTALL_DOCDIR})

include(${CMAKE_CURRENT_LIST_DIR}/Package.cmake)
