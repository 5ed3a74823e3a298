# The layers of src/ as libraries the compiler keeps apart (src/layers.txt, src/README.md).
#
# A link order alone would not stop an include that points up: every library used to compile with
# the source tree's root on its include path, where any header of any layer can be found. So each
# layer compiles with an include root of its own under the build tree that holds only its own and
# the lower layers' folders, as links to the source folders:
#
#   build/include-layers/engine/engine             -> engine/
#   build/include-layers/state/src/core            -> src/core/
#   build/include-layers/services/src/{core,services}
#   ...
#   build/include-layers/tools/{engine,src/core,tools}   (what tools/ stands on)
#
# and `#include "src/screens/x.h"` in a file of core/ is "No such file or directory". Targets that
# stand on everything (app/, tests, benchmarks, fuzz targets) keep the source root.

set(WW_INCLUDE_LAYERS_DIR ${PROJECT_BINARY_DIR}/include-layers)

# ww_include_root(NAME FOLDER...): the include root NAME, holding the given folders of the source
# tree (relative to it: "engine", "src/core"); its path in WW_INCLUDE_ROOT_<NAME>. Made again at
# every configure, so a folder taken off a layer leaves no link behind.
function(ww_include_root name)
  set(root ${WW_INCLUDE_LAYERS_DIR}/${name})
  file(REMOVE_RECURSE ${root})  # removes the links, not what they point to
  set(folders ${ARGN})
  list(SORT folders)  # a folder before its sub-folders, which its link already shows
  foreach(folder ${folders})
    if(EXISTS ${root}/${folder})
      continue()
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  set(WW_INCLUDE_ROOT_${name} ${root} PARENT_SCOPE)
endfunction()

# The table: WW_LAYERS (names, lowest first) and WW_LAYER_FOLDERS_<name> (folders under src/).
function(ww_read_layer_table file)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${file})
  file(STRINGS ${file} lines)
  set(layers)
  foreach(line ${lines})
    string(REGEX REPLACE "#.*" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    string(REGEX REPLACE "[ \t]+" ";" words "${line}")
    list(POP_FRONT words name)
    if(NOT words)
      message(FATAL_ERROR "${file}: layer ${name} names no folder")
    endif()
    list(TRANSFORM words REPLACE "/+$" "")
    list(APPEND layers ${name})
    set(WW_LAYER_FOLDERS_${name} ${words} PARENT_SCOPE)
  endforeach()
  set(WW_LAYERS ${layers} PARENT_SCOPE)
endfunction()

# ww_game_layers(): one static library game_<layer> per line of src/layers.txt, each linking the
# layer below it, and `game`, the whole game (what app/, tests and benchmarks link). The libraries
# with sources are listed, lowest first, in the global property WW_GAME_LAYER_LIBRARIES.
function(ww_game_layers)
  ww_read_layer_table(${PROJECT_SOURCE_DIR}/src/layers.txt)

  # A file belongs to the longest listed folder that holds it; one in no listed folder is left for
  # the layers test to name.
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/src/*.cpp)
  foreach(source ${sources})
    set(owner "")
    set(longest 0)
    foreach(layer ${WW_LAYERS})
      foreach(folder ${WW_LAYER_FOLDERS_${layer}})
        string(LENGTH "${folder}/" length)
        string(SUBSTRING "${source}" 0 ${length} head)
        if(head STREQUAL "${folder}/" AND length GREATER longest)
          set(owner ${layer})
          set(longest ${length})
        endif()
      endforeach()
    endforeach()
    if(owner)
      list(APPEND sources_${owner} ${PROJECT_SOURCE_DIR}/src/${source})
    endif()
  endforeach()

  set(below engine nlohmann_json::nlohmann_json)
  set(visible engine)
  set(libraries)
  foreach(layer ${WW_LAYERS})
    foreach(folder ${WW_LAYER_FOLDERS_${layer}})
      # A link to a folder shows all of it, so a sub-folder of a lower layer's folder cannot be
      # placed higher without those layers seeing it.
      foreach(lower ${visible})
        string(FIND "src/${folder}/" "${lower}/" at)
        if(at EQUAL 0)
          message(FATAL_ERROR "src/layers.txt: ${folder} lies in ${lower}, a lower layer's folder; the include roots cannot hide it")
        endif()
      endforeach()
      list(APPEND visible src/${folder})
    endforeach()
    ww_include_root(${layer} ${visible})
    set_property(GLOBAL PROPERTY WW_INCLUDE_FOLDERS_${layer} ${visible})
    if(sources_${layer})
      add_library(game_${layer} STATIC ${sources_${layer}})
      target_include_directories(game_${layer} PUBLIC ${WW_INCLUDE_ROOT_${layer}})
      target_link_libraries(game_${layer} PUBLIC ${below})
      list(APPEND libraries game_${layer})
    else()  # headers only, so far
      add_library(game_${layer} INTERFACE)
      target_include_directories(game_${layer} INTERFACE ${WW_INCLUDE_ROOT_${layer}})
      target_link_libraries(game_${layer} INTERFACE ${below})
    endif()
    set(below game_${layer})
  endforeach()
  set_property(GLOBAL PROPERTY WW_GAME_LAYER_LIBRARIES ${libraries})
  add_library(game INTERFACE)
  target_link_libraries(game INTERFACE ${below})
endfunction()
