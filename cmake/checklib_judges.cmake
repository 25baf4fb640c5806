# The judges, from their one list (protocols/judges.txt; installed beside
# this file): CHECKLIB_JUDGES, their names, native first, and
# CHECKLIB_JUDGE_KINDS_<name>, the kinds of program each runs.
#
#   checklib_judges_of(<variable> <kind>)
#       the judges that run programs of the kind (checker, validator,
#       interactor, answer_validator).
#   checklib_program_name(<variable> <name> <judge>)
#       a program's name for the judge: <name> for native, else
#       <name>-<judge>.
include_guard(GLOBAL)

if(EXISTS ${CMAKE_CURRENT_LIST_DIR}/judges.txt)
  set(CHECKLIB_JUDGES_FILE ${CMAKE_CURRENT_LIST_DIR}/judges.txt)
else()
  set(CHECKLIB_JUDGES_FILE ${CMAKE_CURRENT_LIST_DIR}/../protocols/judges.txt)
endif()
cmake_path(NORMAL_PATH CHECKLIB_JUDGES_FILE)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${CHECKLIB_JUDGES_FILE})
file(STRINGS ${CHECKLIB_JUDGES_FILE} checklib_judge_lines REGEX "^[a-z]")
# Cached, so that every scope that uses the functions below sees them; the
# including scope keeps none of the working names.
set(checklib_judge_names)
foreach(checklib_judge_line IN LISTS checklib_judge_lines)
  string(REGEX REPLACE "[ \t]+" ";" checklib_judge_fields "${checklib_judge_line}")
  list(POP_FRONT checklib_judge_fields checklib_judge)
  list(APPEND checklib_judge_names ${checklib_judge})
  set(CHECKLIB_JUDGE_KINDS_${checklib_judge} ${checklib_judge_fields} CACHE INTERNAL
      "The kinds of program that ${checklib_judge} runs")
endforeach()
set(CHECKLIB_JUDGES ${checklib_judge_names} CACHE INTERNAL "The judges that the library speaks to")
unset(checklib_judge_names)
unset(checklib_judge_lines)
unset(checklib_judge_line)
unset(checklib_judge_fields)
unset(checklib_judge)

function(checklib_judges_of variable kind)
  set(judges)
  foreach(judge IN LISTS CHECKLIB_JUDGES)
    if(kind IN_LIST CHECKLIB_JUDGE_KINDS_${judge})
      list(APPEND judges ${judge})
    endif()
  endforeach()
  set(${variable} ${judges} PARENT_SCOPE)
endfunction()

function(checklib_program_name variable name judge)
  if(judge STREQUAL "native")
    set(${variable} ${name} PARENT_SCOPE)
  else()
    set(${variable} ${name}-${judge} PARENT_SCOPE)
  endif()
endfunction()
