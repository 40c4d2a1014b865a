# Adds every subfolder of the current source folder that has a CMakeLists.txt: a new test, benchmark or
# fuzz folder needs no line elsewhere.
function(numbrook_add_child_directories)
  file(GLOB children LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(child ${children})
    if(IS_DIRECTORY ${child} AND EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    endif()
  endforeach()
endfunction()
