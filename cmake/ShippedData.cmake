# The data the game ships with, for the installation and the Windows zip: MAZE_DATA_FILES (full paths)
# and the models and sounds folders. The maps are named one by one: map authors keep their own maps in data/ too,
# and those stay out. A new shipped map is added here.
set(MAZE_DATA_FILES map1.txt map2.txt map3.txt stone_wall.bmp stone_floor.bmp textured-Vertex.glsl
    textured-Fragment.glsl)
list(TRANSFORM MAZE_DATA_FILES PREPEND ${CMAKE_SOURCE_DIR}/data/)
set(MAZE_DATA_MODELS_DIR ${CMAKE_SOURCE_DIR}/data/models)
set(MAZE_DATA_SOUNDS_DIR ${CMAKE_SOURCE_DIR}/data/sounds)
