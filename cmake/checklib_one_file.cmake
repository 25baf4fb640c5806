# One-file sources: the library as one header (checklib.h) and a program as
# one C++ file, for judges that build a checker from source. Both are made
# by one_file_source.py with Python 3; without it they are skipped with a
# message, and nothing else of the build needs them.
#
# In the library's build (and through add_subdirectory):
#   checklib_one_header(<output>)
#       the header, from its recipe checklib/one_header.cpp (which lists
#       every part under its condition), made by the target
#       checklib_one_header.
# Wherever the library is used, in its build or installed:
#   checklib_one_file_program(<program> PROTOCOL <protocol> DIRECTORY <dir>
#                             SOURCES <file>... [ROOTS <dir>...] [DEFINES <definition>...])
#       <dir>/<program>.cpp: the sources with the header written out where
#       they include it, and the protocol's macro; headers under the
#       library, the calling project or ROOTS are written out too.
include_guard(GLOBAL)

# Where the tool and the header are: beside this file in the installed
# package (checklibConfig.cmake sets both first), else in the source tree
# and the build.
# In the tree they are cached, so that the functions find them when a
# project that took the library in by add_subdirectory calls them.
if(NOT CHECKLIB_ONE_FILE_TOOL)
  set(tool ${CMAKE_CURRENT_LIST_DIR}/../tools/one_file_source.py)
  cmake_path(NORMAL_PATH tool)
  set(CHECKLIB_ONE_FILE_TOOL ${tool} CACHE INTERNAL "The tool that writes the one-file sources")
endif()
if(NOT CHECKLIB_ONE_FILE_ROOT)
  # The folder from which the library's own quoted includes resolve.
  set(root ${CMAKE_CURRENT_LIST_DIR}/..)
  cmake_path(NORMAL_PATH root)
  set(CHECKLIB_ONE_FILE_ROOT ${root} CACHE INTERNAL "The folder of the library's own headers")
endif()

if(NOT DEFINED CHECKLIB_ONE_FILES)
  if(CMAKE_HOST_WIN32)
    set(CHECKLIB_ONE_FILES OFF)
    message(STATUS "One-file sources: not made on a Windows host")
  else()
    find_package(Python3 COMPONENTS Interpreter QUIET)
    if(Python3_Interpreter_FOUND)
      set(CHECKLIB_ONE_FILES ON)
    else()
      set(CHECKLIB_ONE_FILES OFF)
      message(STATUS "One-file sources: skipped, Python 3 not found")
    endif()
  endif()
  set(CHECKLIB_ONE_FILES ${CHECKLIB_ONE_FILES} CACHE INTERNAL "One-file sources are made")
  set(CHECKLIB_PYTHON "${Python3_EXECUTABLE}" CACHE INTERNAL "The Python 3 that makes the one-file sources")
endif()

function(checklib_one_header output)
  if(NOT CHECKLIB_ONE_FILES)
    return()
  endif()
  set(recipe ${CHECKLIB_ONE_FILE_ROOT}/checklib/one_header.cpp)
  set(depfile ${CMAKE_CURRENT_BINARY_DIR}/checklib.h.d)
  add_custom_command(OUTPUT ${output}
    COMMAND ${CHECKLIB_PYTHON} ${CHECKLIB_ONE_FILE_TOOL} library ${recipe} --output=${output} --depfile=${depfile}
    DEPENDS ${CHECKLIB_ONE_FILE_TOOL} ${recipe}
    DEPFILE ${depfile}
    COMMENT "One header checklib.h"
    VERBATIM)
  add_custom_target(checklib_one_header ALL DEPENDS ${output})
  set(CHECKLIB_ONE_HEADER ${output} CACHE INTERNAL "The library in one header")
endfunction()

function(checklib_one_file_program program)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "PROTOCOL;DIRECTORY" "SOURCES;ROOTS;DEFINES")
  if(NOT CHECKLIB_ONE_FILES OR NOT CHECKLIB_ONE_HEADER)
    return()
  endif()
  set(roots --root=${CHECKLIB_ONE_FILE_ROOT} --root=${CMAKE_SOURCE_DIR})
  foreach(root IN LISTS arg_ROOTS)
    list(APPEND roots --root=${root})
  endforeach()
  set(sources)
  foreach(source IN LISTS arg_SOURCES)
    cmake_path(ABSOLUTE_PATH source BASE_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR} NORMALIZE OUTPUT_VARIABLE path)
    list(APPEND sources ${path})
  endforeach()
  set(defines ${arg_DEFINES})
  list(REMOVE_DUPLICATES defines)
  list(TRANSFORM defines PREPEND --define=)
  set(output ${arg_DIRECTORY}/${program}.cpp)
  set(depfile ${CMAKE_CURRENT_BINARY_DIR}/${program}.one-file.d)
  set(header_target)
  if(TARGET checklib_one_header)
    set(header_target checklib_one_header)
  endif()
  add_custom_command(OUTPUT ${output}
    COMMAND ${CHECKLIB_PYTHON} ${CHECKLIB_ONE_FILE_TOOL} program
      ${roots} --output=${output} --depfile=${depfile} --program=${program}
      --protocol=${arg_PROTOCOL} --library=${CHECKLIB_ONE_HEADER}
      ${defines} ${sources}
    DEPENDS ${CHECKLIB_ONE_FILE_TOOL} ${CHECKLIB_ONE_HEADER} ${header_target} ${sources}
    DEPFILE ${depfile}
    COMMENT "One-file source ${program}.cpp"
    VERBATIM)
  add_custom_target(${program}-one-file ALL DEPENDS ${output})
endfunction()
