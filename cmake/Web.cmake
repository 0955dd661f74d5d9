# The browser build's packages and its site. SDL2 is the static library scripts/build-web.sh builds for the
# web (SDL2_DIR); glm is the host's header-only library, seen alone so no other host header leaks in; the
# level is built on one thread, so nothing links a thread library.
find_package(SDL2 REQUIRED CONFIG)
if(NOT TARGET SDL2::SDL2)
  add_library(SDL2::SDL2 INTERFACE IMPORTED)
  target_link_libraries(SDL2::SDL2 INTERFACE SDL2::SDL2-static)
endif()

find_path(MAZE_GLM_INCLUDE glm/glm.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT MAZE_GLM_INCLUDE)
  message(FATAL_ERROR "The web build needs glm's headers (Debian's libglm-dev).")
endif()
file(MAKE_DIRECTORY ${CMAKE_BINARY_DIR}/glm-include)
file(CREATE_LINK ${MAZE_GLM_INCLUDE}/glm ${CMAKE_BINARY_DIR}/glm-include/glm SYMBOLIC)
add_library(glm::glm INTERFACE IMPORTED)
target_include_directories(glm::glm INTERFACE ${CMAKE_BINARY_DIR}/glm-include)

add_library(Threads::Threads INTERFACE IMPORTED)

# makeassets draws the page's icons. It must run on the build machine: the web build is given the build
# machine's makeassets (scripts/build-web.sh builds it).
set(MAZE_MAKEASSETS "" CACHE FILEPATH "The build machine's makeassets, which draws the page's icons")

# maze_web_site(): the game for the browser, `maze` built from src/programs/web over the page's platform (src/platforms/web), and the
# site in build-web/site/: the page (web/) with its icons, the game's script and WebAssembly, and data/
# preloaded whole; beside them the map editor's WebAssembly (tools/mapedit, over the map checker's rules
# and mapgen's generator).
function(maze_web_site)
  set(site ${CMAKE_BINARY_DIR}/site)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/mapcheck ${CMAKE_BINARY_DIR}/tools/mapcheck)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/mapgen ${CMAKE_BINARY_DIR}/tools/mapgen)
  add_subdirectory(${CMAKE_SOURCE_DIR}/tools/mapedit ${CMAKE_BINARY_DIR}/tools/mapedit)
  maze_layer(maze_platform_web platforms/web maze_platform_sdl)
  # The page's main reads its options as the desktop's does (programs/desktop/CommandLine).
  add_executable(maze ${CMAKE_SOURCE_DIR}/src/programs/web/main.cpp
    ${CMAKE_SOURCE_DIR}/src/programs/desktop/CommandLine.cpp)
  target_link_libraries(maze PRIVATE maze_platform_web)
  target_compile_options(maze PRIVATE ${MAZE_WARNINGS})
  set_target_properties(maze PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${site})
  file(GLOB_RECURSE data CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/*)
  set_property(TARGET maze APPEND PROPERTY LINK_DEPENDS ${data})
  file(WRITE ${CMAKE_BINARY_DIR}/audio-library-functions.json "[\"$autoResumeAudioContext\", \"$dynCall\"]")
  target_link_options(maze PRIVATE
    -sMIN_WEBGL_VERSION=2 -sMAX_WEBGL_VERSION=2
    -sALLOW_MEMORY_GROWTH=1
    -sENVIRONMENT=web
    "-sEXPORTED_RUNTIME_METHODS=['ccall','FS']"
    # SDL's audio for the web, built apart from Emscripten's own ports, calls these from its JavaScript
    # (read from a file: a dollar sign does not pass through the build tools' quoting intact).
    "-sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=@${CMAKE_BINARY_DIR}/audio-library-functions.json"
    --preload-file ${CMAKE_SOURCE_DIR}/data@/)

  if(NOT MAZE_MAKEASSETS)
    message(FATAL_ERROR "The page needs its icons: set MAZE_MAKEASSETS to a makeassets built for this machine")
  endif()
  set(icons ${CMAKE_BINARY_DIR}/icons)
  add_custom_command(OUTPUT ${site}/icon-32.png ${site}/icon-256.png
    COMMAND ${CMAKE_COMMAND} -E rm -rf ${icons}
    COMMAND ${MAZE_MAKEASSETS} --icons ${icons}
    COMMAND ${CMAKE_COMMAND} -E copy ${icons}/hicolor/32x32/apps/maze.png ${site}/icon-32.png
    COMMAND ${CMAKE_COMMAND} -E copy ${icons}/hicolor/256x256/apps/maze.png ${site}/icon-256.png
    DEPENDS ${MAZE_MAKEASSETS} VERBATIM)
  add_custom_target(maze_page_icons ALL DEPENDS ${site}/icon-32.png ${site}/icon-256.png)

  file(GLOB page CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/web/*)
  foreach(file ${page})
    get_filename_component(name ${file} NAME)
    configure_file(${file} ${site}/${name} COPYONLY)
  endforeach()
endfunction()
