cmake_minimum_required(VERSION 3.25)
# The symbols of the programs the project builds, read with nm: a program
# holds no part of the C++ runtime that its own source does not ask for.
#
#   cmake -DNM=<nm> -DPROGRAMS=<file or folder>;... -DALLOWED=<name regex>=<group>,...;...
#         [-DGROUPS=<group>;...] -P program_symbols.cmake
#
# A folder stands for every file in it. A symbol counts where the program
# defines it or needs it (nm's U); a weak reference that nothing resolved
# (w, v) does not: the library names std::cout so, without linking it.
# ALLOWED names the programs whose own source uses a group, by a regular
# expression on the file's name.

# The groups refused, each a list of regular expressions on mangled names.
set(exceptions "^__cxa_throw$" "^__cxa_allocate_exception$" "^__gxx_personality_v0$" "emergency_pool" "eh_alloc")
# operator new and delete in every form: plain, array, nothrow, aligned,
# sized; for 32-bit (j) and 64-bit (m) sizes.
set(allocation "^_Zn[wa][jmy]" "^_Zd[la]Pv")
set(streams "^_ZSt4cout$" "^_ZSt4cerr$" "^_ZSt3cin$" "^_ZNSt8ios_base4Init")
# The CPU model that libgcc reads with CPUID in a start-up constructor,
# linked by __builtin_cpu_supports and function multiversioning.
set(cpuid "^__cpu_indicator_init$" "^__cpu_model$" "^__cpu_features2$")
# What a program built from the one header reaches only as a validator: the
# validator's settlement (from its start-up), the recording of the bounds
# reached (from its option reader) and the strict reading of integers past
# their common case (from setStrict and the sequences, which the checkers
# and interactors built so do not call): checked on those
# (GROUPS=validator_settlement), since a program linked with the library's
# archive holds every kind's settlement.
set(validator_settlement "settleValidation" "writeBoundsReached" "_GLOBAL__N_18recordOfE" "_GLOBAL__N_113recordDecimalE"
    "readIntegerOtherwise")
# Code that runs before main: the unit's static constructors, named so by
# GCC and clang, for the objects of a unit that are not laid down at
# compile time.
set(start_up "^_GLOBAL__sub_I_")
set(groups exceptions allocation streams cpuid start_up)
if(DEFINED GROUPS)
  set(groups ${GROUPS})
endif()

set(files)
foreach(entry IN LISTS PROGRAMS)
  if(IS_DIRECTORY ${entry})
    file(GLOB found LIST_DIRECTORIES false ${entry}/*)
    list(APPEND files ${found})
  elseif(EXISTS ${entry})
    list(APPEND files ${entry})
  else()
    message(SEND_ERROR "${entry}: no such program")
  endif()
endforeach()
list(LENGTH files count)
if(count EQUAL 0)
  message(FATAL_ERROR "no programs to look at")
endif()

set(failures 0)
foreach(file IN LISTS files)
  cmake_path(GET file FILENAME name)
  set(allowed)
  foreach(rule IN LISTS ALLOWED)
    string(REGEX MATCH "^([^=]+)=(.*)$" matched "${rule}")
    set(pattern "${CMAKE_MATCH_1}")
    string(REPLACE "," ";" more "${CMAKE_MATCH_2}")
    if(name MATCHES "${pattern}")
      list(APPEND allowed ${more})
    endif()
  endforeach()
  # The C++ runtime's own units bring their static constructors with them.
  if("exceptions" IN_LIST allowed OR "streams" IN_LIST allowed)
    list(APPEND allowed start_up)
  endif()
  execute_process(COMMAND ${NM} ${file} OUTPUT_VARIABLE listing ERROR_VARIABLE errors RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(SEND_ERROR "${name}: ${NM} failed: ${errors}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  string(REPLACE "\n" ";" lines "${listing}")
  set(refused)
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^[0-9a-fA-F]* *([A-Za-z]) ([^ ]+)$")
      continue()
    endif()
    set(type ${CMAKE_MATCH_1})
    set(symbol ${CMAKE_MATCH_2})
    if(type STREQUAL "w" OR type STREQUAL "v")
      continue()
    endif()
    foreach(group IN LISTS groups)
      if(group IN_LIST allowed)
        continue()
      endif()
      foreach(pattern IN LISTS ${group})
        if(symbol MATCHES "${pattern}")
          list(APPEND refused "${group}: ${symbol}")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(refused)
    list(REMOVE_DUPLICATES refused)
    list(JOIN refused "\n  " shown)
    message(SEND_ERROR "${file} holds what its source does not use:\n  ${shown}")
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} of ${count} programs hold refused symbols")
endif()
message(STATUS "${count} programs: no exception runtime, allocation, C++ streams or start-up CPUID beyond their own")
