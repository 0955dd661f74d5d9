# The game for Windows: the icon, version information and manifest inside maze.exe (and the last two in
# the map tools), the zip players unpack and the installer (`cpack` in the build folder makes
# maze-<version>-windows-x64.zip and maze-<version>-windows-x64-setup.exe). The zip holds one folder with
# maze.exe, the data beside it (a double-click plays the default maze in that folder), the map tools built
# here, a text for Windows players and the licence, both with Windows line ends; the installer puts the
# same files into Program Files, with a Start-menu entry and an uninstaller. Include this after every
# target.
set(MAZE_WINDOWS_DIR ${CMAKE_BINARY_DIR}/windows)

# makeassets draws the icon and writes the resource script naming it. It must run on the build machine:
# a cross build is given the build machine's makeassets.
set(MAZE_MAKEASSETS "" CACHE FILEPATH "The build machine's makeassets, which writes the icon of maze.exe")
if(MAZE_MAKEASSETS)
  set(makeassets ${MAZE_MAKEASSETS})
elseif(TARGET makeassets AND NOT CMAKE_CROSSCOMPILING)
  set(makeassets makeassets)
else()
  message(FATAL_ERROR "maze.exe needs its icon: set MAZE_MAKEASSETS to a makeassets built for this machine")
endif()
add_custom_command(OUTPUT ${MAZE_WINDOWS_DIR}/maze.rc ${MAZE_WINDOWS_DIR}/maze.ico
  COMMAND ${makeassets} --windows-icon ${MAZE_WINDOWS_DIR}
  DEPENDS ${makeassets} VERBATIM)
set_source_files_properties(${MAZE_WINDOWS_DIR}/maze.rc PROPERTIES OBJECT_DEPENDS ${MAZE_WINDOWS_DIR}/maze.ico)
target_sources(maze PRIVATE ${MAZE_WINDOWS_DIR}/maze.rc)
# The resource compiler finds the icon the script names through the include folders.
target_include_directories(maze PRIVATE ${MAZE_WINDOWS_DIR})

# Every program says what it is (Explorer's Properties, Details) and carries the manifest: aware of each
# monitor's scale, UTF-8 as its code page, the Windows versions it was written for.
set(MAZE_MANIFEST ${MAZE_WINDOWS_DIR}/maze.manifest)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/maze.manifest.in ${MAZE_MANIFEST} @ONLY)
function(maze_windows_version target description)
  set(MAZE_FILE_STEM ${target})
  set(MAZE_FILE_NAME ${target}.exe)
  set(MAZE_FILE_DESCRIPTION "${description}")
  set(rc ${MAZE_WINDOWS_DIR}/${target}-version.rc)
  configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/version.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} TARGET_DIRECTORY ${target} PROPERTIES OBJECT_DEPENDS ${MAZE_MANIFEST})
endfunction()
maze_windows_version(maze "Maze, a first-person 3D maze game")
if(TARGET mapcheck)
  maze_windows_version(mapcheck "Maze map checker")
endif()
if(TARGET mapgen)
  maze_windows_version(mapgen "Maze map generator")
endif()
if(TARGET autoplay)
  maze_windows_version(autoplay "Maze map autoplayer")
endif()

include(${CMAKE_CURRENT_LIST_DIR}/ShippedData.cmake)
install(TARGETS maze RUNTIME DESTINATION .)
foreach(tool mapcheck mapgen autoplay)
  if(TARGET ${tool})
    install(TARGETS ${tool} RUNTIME DESTINATION .)
  endif()
endforeach()
install(FILES ${MAZE_DATA_FILES} DESTINATION .)
install(DIRECTORY ${MAZE_DATA_MODELS_DIR} ${MAZE_DATA_SOUNDS_DIR} DESTINATION .)
configure_file(${CMAKE_SOURCE_DIR}/packaging/windows/README.txt ${MAZE_WINDOWS_DIR}/README.txt @ONLY
  NEWLINE_STYLE CRLF)
configure_file(${CMAKE_SOURCE_DIR}/LICENSE ${MAZE_WINDOWS_DIR}/LICENSE.txt @ONLY NEWLINE_STYLE CRLF)
install(FILES ${MAZE_WINDOWS_DIR}/README.txt ${MAZE_WINDOWS_DIR}/LICENSE.txt DESTINATION .)

set(CPACK_GENERATOR ZIP NSIS64)
set(CPACK_PACKAGE_NAME maze)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the maze developers")
set(CPACK_PACKAGE_FILE_NAME maze-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
# The values below reach the installer's script as written here.
set(CPACK_VERBATIM_VARIABLES ON)

# The installer (Debian's makensis writes it): into Program Files\Maze, with a Start-menu folder Maze
# whose entry starts the game in the installed folder, where its data lies; an uninstaller that removes
# every file it installed, the entry and the folders.
set(CPACK_PACKAGE_INSTALL_DIRECTORY Maze)
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY Maze)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_PACKAGE_NAME Maze)
set(CPACK_NSIS_DISPLAY_NAME "Maze ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON ${MAZE_WINDOWS_DIR}/maze.ico)
set(CPACK_NSIS_MUI_UNIICON ${MAZE_WINDOWS_DIR}/maze.ico)
set(CPACK_NSIS_INSTALLED_ICON_NAME maze.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer, as the game is: it needs no 32-bit Windows layer (nor, under Wine, wine32).
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_RESOURCE_FILE_LICENSE ${MAZE_WINDOWS_DIR}/LICENSE.txt)
# A shortcut starts its program in the output folder of the moment: the installed folder.
set(CPACK_NSIS_CREATE_ICONS_EXTRA "  SetOutPath \"$INSTDIR\"
  CreateShortCut \"$SMPROGRAMS\\$STARTMENU_FOLDER\\Maze.lnk\" \"$INSTDIR\\maze.exe\"")
# Run with $MUI_TEMP naming the Start-menu folder.
set(CPACK_NSIS_DELETE_ICONS_EXTRA "  Delete \"$SMPROGRAMS\\$MUI_TEMP\\Maze.lnk\"")
# The installer's own name, maze-<version>-windows-x64-setup.exe, is set while packaging.
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_SOURCE_DIR}/packaging/windows/CPackOptions.cmake)
include(CPack)
