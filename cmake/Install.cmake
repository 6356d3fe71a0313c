# `cmake --install` puts the engine, framework and sdk layers, their headers and a package
# config under the prefix, so that another project finds them with
#   find_package(Lockwyn CONFIG REQUIRED)
#   target_link_libraries(app PRIVATE Lockwyn::sdk)   # or Lockwyn::framework, Lockwyn::engine
include(CMakePackageConfigHelpers)

set(LOCKWYN_CMAKE_DIR "${CMAKE_INSTALL_LIBDIR}/cmake/Lockwyn")

install(TARGETS lockwyn_options engine framework sdk EXPORT LockwynTargets
  ARCHIVE DESTINATION "${CMAKE_INSTALL_LIBDIR}"
  INCLUDES DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/lockwyn")
# The headers keep their layer folder, as the sources include them ("engine/core/Log.h").
foreach(layer engine framework sdk)
  install(DIRECTORY "${PROJECT_SOURCE_DIR}/${layer}/"
    DESTINATION "${CMAKE_INSTALL_INCLUDEDIR}/lockwyn/${layer}"
    FILES_MATCHING PATTERN "*.h"
    PATTERN "android" EXCLUDE
    PATTERN "jni" EXCLUDE)
endforeach()

install(EXPORT LockwynTargets NAMESPACE Lockwyn:: DESTINATION "${LOCKWYN_CMAKE_DIR}")
configure_package_config_file("${CMAKE_CURRENT_LIST_DIR}/LockwynConfig.cmake.in"
  "${PROJECT_BINARY_DIR}/LockwynConfig.cmake" INSTALL_DESTINATION "${LOCKWYN_CMAKE_DIR}")
write_basic_package_version_file("${PROJECT_BINARY_DIR}/LockwynConfigVersion.cmake"
  COMPATIBILITY SameMinorVersion)
install(FILES "${PROJECT_BINARY_DIR}/LockwynConfig.cmake" "${PROJECT_BINARY_DIR}/LockwynConfigVersion.cmake"
  DESTINATION "${LOCKWYN_CMAKE_DIR}")
