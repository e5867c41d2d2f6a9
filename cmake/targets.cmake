# Programs look for their data in ../share, in the build tree as in an installed copy.
set(KIB_SHARE_DIR "${PROJECT_BINARY_DIR}/share")

file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/precompiled.cpp" CONTENT "")
add_library(kib_precompiled OBJECT "${PROJECT_BINARY_DIR}/precompiled.cpp")
target_precompile_headers(kib_precompiled PRIVATE
  <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <functional> <map> <memory> <optional> <set> <span>
  <stdexcept> <string> <string_view> <unordered_map> <utility> <variant> <vector> <fmt/format.h>)

# Gives a target every source file below the current folder, except a program's main.cpp.
function(kib_add_sources target)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  target_sources(${target} PRIVATE "${PROJECT_BINARY_DIR}/precompiled.cpp" ${sources})
endfunction()

# kib_library(<target> [PUBLIC <target>...] [PRIVATE <target>...]) makes a library of the current folder.
function(kib_library target)
  add_library(${target} STATIC)
  kib_add_sources(${target})
  target_precompile_headers(${target} REUSE_FROM kib_precompiled)
  target_link_libraries(${target} ${ARGN})
endfunction()

# The same, for a folder whose files register themselves (templates, scenes, gallery entries). Nothing names
# those files, so they are linked whole.
function(kib_whole_library target)
  kib_library(${target}_archive ${ARGN})
  add_library(${target} INTERFACE)
  target_link_libraries(${target} INTERFACE "$<LINK_LIBRARY:WHOLE_ARCHIVE,${target}_archive>")
endfunction()

# kib_program(<name> <target>...) makes a program of the current folder's main.cpp.
function(kib_program name)
  add_executable(${name} main.cpp)
  target_link_libraries(${name} PRIVATE ${ARGN})
endfunction()

# kib_copy_data(<target> <folder in share>) keeps a copy of the current folder's data files in the build tree.
function(kib_copy_data target destination)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS RELATIVE "${CMAKE_CURRENT_SOURCE_DIR}" *)
  list(REMOVE_ITEM files CMakeLists.txt)
  foreach(file IN LISTS files)
    set(copy "${KIB_SHARE_DIR}/${destination}/${file}")
    add_custom_command(OUTPUT "${copy}" DEPENDS "${file}" COMMENT "Copying ${file}"
                       COMMAND install -D -m 644 "${CMAKE_CURRENT_SOURCE_DIR}/${file}" "${copy}")
    list(APPEND copies "${copy}")
  endforeach()
  add_custom_target(${target} ALL DEPENDS ${copies})

  # A deleted file would otherwise still be found by the game, and installed.
  foreach(copy IN LISTS KIB_COPIES_OF_${target})
    if(NOT copy IN_LIST copies)
      file(REMOVE "${copy}")
    endif()
  endforeach()
  set(KIB_COPIES_OF_${target} "${copies}" CACHE INTERNAL "")
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(kib_add_folders)
  file(GLOB lists CONFIGURE_DEPENDS */CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory("${folder}")
  endforeach()
endfunction()

install(DIRECTORY "${KIB_SHARE_DIR}" DESTINATION .)
