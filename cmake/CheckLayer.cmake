# Run by the build before a library compiles (see Layers.cmake): fails when one of its files includes a
# folder under src/ that the library does not reach through its links.
include(${CONFIG})

# Sets `reached` when `included` lies in one of the folders of `folders`.
function(_reaches included folders)
  foreach(folder ${folders})
    string(FIND "${included}" "${folder}/" at)
    if(at EQUAL 0)
      set(reached TRUE PARENT_SCOPE)
      return()
    endif()
  endforeach()
  set(reached FALSE PARENT_SCOPE)
endfunction()

set(wrong "")
foreach(file ${FILES})
  if(NOT EXISTS ${file})
    continue()
  endif()
  set(reach ${ALLOWED})
  if(file MATCHES "\\.h$")
    set(reach ${EXPORTS})
  endif()
  file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[^\"]+/[^\"]+\"")
  file(RELATIVE_PATH shown ${SOURCE_ROOT} ${file})
  foreach(line ${lines})
    string(REGEX REPLACE "^[^\"]*\"([^\"]+)\".*$" "\\1" included "${line}")
    string(REGEX MATCH "^[^/]+" top "${included}")
    if(NOT IS_DIRECTORY ${SOURCE_ROOT}/${top})
      continue()  # not one of ours
    endif()
    _reaches("${included}" "${reach}")
    if(NOT reached)
      string(APPEND wrong "\n  src/${shown} includes \"${included}\"")
    endif()
  endforeach()
endforeach()

if(wrong)
  string(REPLACE ";" " " shownAllowed "${ALLOWED}")
  string(REPLACE ";" " " shownExports "${EXPORTS}")
  message(FATAL_ERROR "${LIBRARY} includes folders it does not link (a wrong-way include?):${wrong}\n"
                      "Its sources may include: ${shownAllowed}\n"
                      "Its headers may include: ${shownExports}")
endif()
file(TOUCH ${STAMP})
