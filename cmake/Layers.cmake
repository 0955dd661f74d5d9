# maze_layer(<target> <folder> <dependencies>...): the static library of one layer of the game, made of
# every source in src/<folder>, linking the layers and packages it stands on.
function(maze_layer target folder)
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/src/${folder}/*.cpp)
  list(REMOVE_ITEM sources ${CMAKE_SOURCE_DIR}/src/programs/desktop/main.cpp)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${target} PUBLIC ${ARGN})
  target_compile_options(${target} PRIVATE ${MAZE_WARNINGS})
endfunction()
