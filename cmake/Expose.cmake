# ms_expose(target folder...): what a library shows to the code that links it.
# Sources include headers by their path under src/ ("quiz/bar.hpp"), but src/
# itself is on no include path: each library puts links to its own folders
# under <build>/include/<target>/ and only that tree is on its include path, so
# a file sees the headers of its own target and of what the target links, and
# an include of an undeclared folder fails to compile (docs/architecture.md).
function(ms_expose target)
  set(root ${PROJECT_BINARY_DIR}/include/${target})
  foreach(folder ${ARGN})
    if(NOT IS_DIRECTORY ${PROJECT_SOURCE_DIR}/src/${folder})
      message(FATAL_ERROR "ms_expose(${target}): src/${folder} is no folder")
    endif()
    get_filename_component(parent ${root}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${root}/${folder} SYMBOLIC)
  endforeach()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${target} INTERFACE ${root})
  else()
    target_include_directories(${target} PUBLIC ${root})
  endif()
endfunction()
