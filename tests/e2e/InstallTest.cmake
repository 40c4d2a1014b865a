cmake_minimum_required(VERSION 3.25)
# Installs the build into a scratch prefix and checks that everything a desktop needs is there and that the
# installed program runs. Called by ctest with BUILD_DIR, PREFIX and ASSET_DIR (the source tree's assets).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} RESULT_VARIABLE rc OUTPUT_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${rc}")
endif()
file(GLOB_RECURSE assets RELATIVE ${ASSET_DIR} ${ASSET_DIR}/*)
list(TRANSFORM assets PREPEND share/numbrook/assets/)
set(icons)
foreach(size 16 32 48 64 128 256 512)
  list(APPEND icons share/icons/hicolor/${size}x${size}/apps/numbrook.png)
endforeach()
foreach(f bin/numbrook share/applications/numbrook.desktop share/metainfo/com.ostrane.numbrook.metainfo.xml
          share/numbrook/postgres/schema.sql ${icons}
          ${assets})
  if(NOT EXISTS ${PREFIX}/${f})
    message(FATAL_ERROR "not installed: ${f}")
  endif()
endforeach()
file(STRINGS ${PREFIX}/share/applications/numbrook.desktop entry)
# One main category only, or menus list the program twice.
foreach(line "Exec=numbrook" "Icon=numbrook" "Type=Application" "Categories=Game;LogicGame;")
  if(NOT line IN_LIST entry)
    message(FATAL_ERROR "the desktop entry lacks ${line}")
  endif()
endforeach()
execute_process(COMMAND ${PREFIX}/bin/numbrook --headless --frames 3 --prefs ${PREFIX}/settings
                        --screenshot ${PREFIX}/shot.png RESULT_VARIABLE rc)
if(NOT rc EQUAL 0 OR NOT EXISTS ${PREFIX}/shot.png)
  message(FATAL_ERROR "the installed program did not run: ${rc}")
endif()
file(REMOVE_RECURSE ${PREFIX})
