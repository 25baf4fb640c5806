# Installing the checking library as a package: the public header, one
# static library per protocol, a CMake package (find_package(checklib)) and
# a pkg-config file per protocol. Only the public header is installed
# (checklib/checklib.h and real_literal.h, which its end includes): a
# protocol's library holds the core, platform and arithmetic objects itself,
# so a checker links with that one archive and nothing else.
#
#     <prefix>/include/checklib/checklib.h, real_literal.h
#     <prefix>/share/checklib/checklib.h (the one header), one_file_source.py
#     <prefix>/lib/libchecklib.a, libchecklib_<protocol>.a
#     <prefix>/lib/cmake/checklib/checklibConfig.cmake (+ version, targets, checklib_add_checker.cmake)
#     <prefix>/lib/pkgconfig/checklib.pc, checklib-<protocol>.pc
include_guard(GLOBAL)
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

set(CHECKLIB_PACKAGE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/checklib)

# checklib_install_protocol(name target): exports the protocol library as
# checklib::<name> (the native one as checklib::checklib), installs it and
# writes its pkg-config file (checklib.pc, or checklib-<name>.pc).
function(checklib_install_protocol name target)
  if(name STREQUAL "native")
    set(export_name checklib)
    set(pc_name checklib)
  else()
    set(export_name ${name})
    set(pc_name checklib-${name})
  endif()
  set_target_properties(${target} PROPERTIES EXPORT_NAME ${export_name})
  target_include_directories(${target} INTERFACE $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>
                                                 $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/checklib>)
  target_compile_features(${target} PUBLIC cxx_std_20)
  if(NOT CHECKER_INSTALL)
    return()
  endif()
  install(TARGETS ${target} EXPORT checklibTargets ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})

  # The paths relative to the .pc file's own folder, so that the prefix can
  # be chosen at install time (cmake --install --prefix) or moved after.
  set(pc_prefix "\${pcfiledir}")
  if(NOT IS_ABSOLUTE "${CMAKE_INSTALL_LIBDIR}")
    file(RELATIVE_PATH up "/root/${CMAKE_INSTALL_LIBDIR}/pkgconfig" "/root")
    string(REGEX REPLACE "/$" "" up "${up}")
    set(pc_prefix "\${pcfiledir}/${up}")
  endif()
  foreach(kind INCLUDEDIR LIBDIR)
    if(IS_ABSOLUTE "${CMAKE_INSTALL_${kind}}")
      set(pc_${kind} "${CMAKE_INSTALL_${kind}}")
    else()
      set(pc_${kind} "\${prefix}/${CMAKE_INSTALL_${kind}}")
    endif()
  endforeach()
  get_target_property(pc_library ${target} OUTPUT_NAME)
  if(NOT pc_library)
    set(pc_library ${target})
  endif()
  set(pc_protocol ${name})
  configure_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/checklib.pc.in ${PROJECT_BINARY_DIR}/pkgconfig/${pc_name}.pc @ONLY)
  install(FILES ${PROJECT_BINARY_DIR}/pkgconfig/${pc_name}.pc DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
endfunction()

# checklib_install_package(): the header and the CMake package, once every
# protocol's library is made.
function(checklib_install_package)
  if(NOT CHECKER_INSTALL)
    return()
  endif()
  install(FILES ${PROJECT_SOURCE_DIR}/checklib/checklib.h ${PROJECT_SOURCE_DIR}/checklib/real_literal.h
          DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/checklib)
  # The one header for problem packages, and the tool that writes a
  # checker's one-file sources with it (checklib_add_checker).
  set(CHECKLIB_ONE_HEADER_INSTALLED "")
  if(CHECKLIB_ONE_FILES)
    install(FILES ${CHECKLIB_ONE_HEADER} ${PROJECT_SOURCE_DIR}/tools/one_file_source.py
            DESTINATION ${CMAKE_INSTALL_DATADIR}/checklib)
    set(CHECKLIB_ONE_HEADER_INSTALLED ${CMAKE_INSTALL_DATADIR}/checklib)
  endif()
  # The one list of judges, for checklib_add_checker and the tool.
  install(FILES ${PROJECT_SOURCE_DIR}/protocols/judges.txt DESTINATION ${CHECKLIB_PACKAGE_DIR})
  if(CHECKLIB_ONE_FILES)
    install(FILES ${PROJECT_SOURCE_DIR}/protocols/judges.txt DESTINATION ${CMAKE_INSTALL_DATADIR}/checklib)
    install(FILES ${PROJECT_SOURCE_DIR}/platform/file_offsets.h DESTINATION ${CMAKE_INSTALL_DATADIR}/checklib/platform)
  endif()
  install(EXPORT checklibTargets NAMESPACE checklib:: DESTINATION ${CHECKLIB_PACKAGE_DIR}
          FILE checklibTargets.cmake)
  configure_package_config_file(${CMAKE_CURRENT_FUNCTION_LIST_DIR}/checklibConfig.cmake.in
                                ${PROJECT_BINARY_DIR}/package/checklibConfig.cmake
                                INSTALL_DESTINATION ${CHECKLIB_PACKAGE_DIR}
                                PATH_VARS CHECKLIB_ONE_HEADER_INSTALLED)
  write_basic_package_version_file(${PROJECT_BINARY_DIR}/package/checklibConfigVersion.cmake
                                   VERSION ${PROJECT_VERSION} COMPATIBILITY SameMajorVersion)
  install(FILES ${PROJECT_BINARY_DIR}/package/checklibConfig.cmake
                ${PROJECT_BINARY_DIR}/package/checklibConfigVersion.cmake
                ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/checklib_add_checker.cmake
                ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/checklib_one_file.cmake
                ${CMAKE_CURRENT_FUNCTION_LIST_DIR}/checklib_judges.cmake
          DESTINATION ${CHECKLIB_PACKAGE_DIR})
endfunction()
