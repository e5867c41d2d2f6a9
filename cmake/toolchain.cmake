if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
  message(FATAL_ERROR "KIB! needs clang 19 or newer: g++ 12 frees a temporary inside co_await twice. "
                      "Configure with a preset, such as 'cmake --preset release'.")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY "${PROJECT_BINARY_DIR}/bin")

find_program(KIB_CCACHE ccache)
if(KIB_CCACHE)
  # ccache accepts precompiled headers only with these settings.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime "${KIB_CCACHE}")
endif()

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-missing-designated-field-initializers
                    "SHELL:-Xclang -fno-pch-timestamp")
# libstdc++ 12 trips over its own deprecations in std::stable_sort.
add_compile_options(-Wno-deprecated-declarations)
# Libraries bring these along; the precompiled header needs the same flags in every target.
add_compile_definitions(FMT_SHARED _REENTRANT)
add_compile_options(-pthread)
add_link_options(-fuse-ld=lld-19 -Wl,--as-needed)

if(KIB_WARNINGS_AS_ERRORS)
  add_compile_options(-Werror)
endif()

if(KIB_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_definitions(_GLIBCXX_ASSERTIONS)
  add_link_options(-fsanitize=address,undefined)
endif()

# Gives every program below the folder the leak checker's suppressions. Run at the end, when the programs are known.
function(kib_suppress_foreign_leaks folder)
  if(NOT KIB_SANITIZE)
    return()
  endif()
  get_property(targets DIRECTORY "${folder}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      target_sources(${target} PRIVATE "${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.cpp")
      set_source_files_properties("${PROJECT_SOURCE_DIR}/cmake/leak_suppressions.cpp" TARGET_DIRECTORY ${target}
                                  PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
    endif()
  endforeach()
  get_property(folders DIRECTORY "${folder}" PROPERTY SUBDIRECTORIES)
  foreach(below IN LISTS folders)
    kib_suppress_foreign_leaks("${below}")
  endforeach()
endfunction()
