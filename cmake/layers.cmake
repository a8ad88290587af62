# Collects the sources under the given folders, so that a new file needs no build edit.
function(tessara_sources variable)
  list(TRANSFORM ARGN APPEND "/*.cpp" OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
  set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Every target compiles with the same flags, which lets two precompiled headers serve them all. The engine and the
# asset tools are OPTIMISED in debug builds too: they change seldom, and the tests spend most of their time in them.
function(tessara_configure target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "OPTIMISED" "" "")
  target_link_libraries(${target} PRIVATE common)
  if(arg_OPTIMISED)
    target_compile_options(${target} PRIVATE -O2)
    target_precompile_headers(${target} REUSE_FROM pch_optimised)
  else()
    target_precompile_headers(${target} REUSE_FROM pch)
  endif()
endfunction()

file(CONFIGURE OUTPUT pch.cpp CONTENT "")
foreach(target pch pch_optimised)
  add_library(${target} OBJECT ${CMAKE_BINARY_DIR}/pch.cpp)
  target_link_libraries(${target} PRIVATE common)
  target_precompile_headers(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/pch.h)
endforeach()
target_compile_options(pch_optimised PRIVATE -O2)
