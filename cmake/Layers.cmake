# One library per source folder (or per group of engine folders), linked only downward.
#
#   numbrook_library(NAME FOLDERS dir... [EXCLUDE file...] [PUBLIC lib...] [PRIVATE lib...])
#
# builds the folders' sources into NAME and links it as given. A library may link only libraries defined
# before it, so the links cannot form a circle. Before NAME compiles, every `#include "folder/..."` in its
# files is checked against what it links: its own folders, the folders of the libraries it links, and those
# they pass on PUBLIC. Its headers may only include what it passes on itself (a library whose header needs
# another must link it PUBLIC). Any other folder under src/ stops the build, naming the file.

set(NUMBROOK_LAYER_CHECK ${CMAKE_CURRENT_LIST_DIR}/CheckLayer.cmake)

# The folders a library passes on to whoever links it: its own and its PUBLIC libraries' exports.
function(_numbrook_exports out lib)
  set(folders "")
  if(TARGET ${lib})
    get_target_property(folders ${lib} NUMBROOK_EXPORTS)
    if(NOT folders)
      set(folders "")
    endif()
  endif()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

function(_numbrook_require_defined name libs)
  foreach(lib ${libs})
    if(NOT TARGET ${lib})
      message(FATAL_ERROR "${name} links ${lib}, which is not defined yet: a library links only lower layers")
    endif()
  endforeach()
endfunction()

function(_numbrook_layer_check name files exports allowed)
  set(config ${CMAKE_CURRENT_BINARY_DIR}/${name}-layer.cmake)
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}-layer.stamp)
  file(CONFIGURE OUTPUT ${config} CONTENT
       "set(LIBRARY ${name})\nset(SOURCE_ROOT \"${PROJECT_SOURCE_DIR}/src\")\nset(FILES \"${files}\")\nset(EXPORTS \"${exports}\")\nset(ALLOWED \"${allowed}\")\n")
  add_custom_command(OUTPUT ${stamp}
                     COMMAND ${CMAKE_COMMAND} -DCONFIG=${config} -DSTAMP=${stamp} -P ${NUMBROOK_LAYER_CHECK}
                     DEPENDS ${files} ${config} ${NUMBROOK_LAYER_CHECK}
                     COMMENT "Checking the includes of ${name} against its layer" VERBATIM)
  add_custom_target(${name}_layer DEPENDS ${stamp})
  add_dependencies(${name} ${name}_layer)
endfunction()

function(numbrook_library name)
  cmake_parse_arguments(L "" "" "FOLDERS;EXCLUDE;PUBLIC;PRIVATE" ${ARGN})
  _numbrook_require_defined(${name} "${L_PUBLIC};${L_PRIVATE}")
  set(sources "")
  set(files "")
  foreach(folder ${L_FOLDERS})
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.h)
    list(APPEND sources ${found})
    list(APPEND files ${found} ${headers})
  endforeach()
  foreach(excluded ${L_EXCLUDE})
    list(REMOVE_ITEM sources ${excluded})
  endforeach()

  if(sources)
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC ${L_PUBLIC} PRIVATE ${L_PRIVATE})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE ${L_PUBLIC} ${L_PRIVATE})
  endif()

  set(exports ${L_FOLDERS})
  foreach(lib ${L_PUBLIC})
    _numbrook_exports(passed ${lib})
    list(APPEND exports ${passed})
  endforeach()
  set(allowed ${exports})
  foreach(lib ${L_PRIVATE})
    _numbrook_exports(passed ${lib})
    list(APPEND allowed ${passed})
  endforeach()
  list(REMOVE_DUPLICATES exports)
  list(REMOVE_DUPLICATES allowed)
  set_target_properties(${name} PROPERTIES NUMBROOK_EXPORTS "${exports}")
  _numbrook_layer_check(${name} "${files}" "${exports}" "${allowed}")
endfunction()

# A game's library, declared in the CMakeLists.txt of the game's own folder:
#
#   numbrook_game(NAME [PUBLIC lib...] [PRIVATE lib...])
#
# is numbrook_library over that folder. numbrook_add_games(VAR) takes every folder of the current source folder
# whose CMakeLists.txt declares a game and sets VAR to their libraries, which the program and the tests link:
# a new game's folder needs no line elsewhere in the build.
function(numbrook_game name)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  numbrook_library(${name} FOLDERS ${folder} ${ARGN})
  set_property(GLOBAL APPEND PROPERTY NUMBROOK_GAMES ${name})
endfunction()

function(numbrook_add_games out)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      file(STRINGS ${child}/CMakeLists.txt declares REGEX "^numbrook_game\\(")
      if(declares)
        add_subdirectory(${child})
      endif()
    endif()
  endforeach()
  get_property(games GLOBAL PROPERTY NUMBROOK_GAMES)
  set(${out} ${games} PARENT_SCOPE)
endfunction()
