# The game for Windows: the icon inside maze.exe, and the zip players unpack (`cpack` in the build
# folder makes maze-<version>-windows-x64.zip). The zip holds one folder with maze.exe, the data beside
# it (a double-click plays the default maze in that folder), the map tools built here, a text for
# Windows players and the licence, both with Windows line ends. Include this after every target.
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

set(CPACK_GENERATOR ZIP)
set(CPACK_PACKAGE_NAME maze)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the maze developers")
set(CPACK_PACKAGE_FILE_NAME maze-${PROJECT_VERSION}-windows-x64)
set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY ON)
set(CPACK_STRIP_FILES ON)
include(CPack)
