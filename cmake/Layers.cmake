# Each layer sees only its own folder and those of the layers it links: the include root of a
# layer is a generated folder holding one link to that layer's sources, so an include that
# points upward fails to build. Paths are the project's own (PROJECT_*), so the layers build
# the same inside another project's tree.
include(GNUInstallDirs)

# The layers another project may embed or install (the game is this project's own).
set(LOCKWYN_EMBEDDABLE_LAYERS engine framework sdk)

set(LOCKWYN_WARNINGS -Wall -Wextra)
if(LOCKWYN_WERROR)
  list(APPEND LOCKWYN_WARNINGS -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12's flow warnings give false positives at -O2/-O3 inside the standard library's
    # string and memmove code; they stay warnings there.
    list(APPEND LOCKWYN_WARNINGS -Wno-error=restrict -Wno-error=stringop-overflow -Wno-error=array-bounds)
  endif()
endif()

# What every user of the layers must compile and link with: the standard, and the sanitizers
# the layers were built with (a program linking sanitized libraries needs their runtimes).
add_library(lockwyn_options INTERFACE)
set_target_properties(lockwyn_options PROPERTIES EXPORT_NAME options)
add_library(Lockwyn::options ALIAS lockwyn_options)
target_compile_features(lockwyn_options INTERFACE cxx_std_20)
if(LOCKWYN_SANITIZE)
  set(LOCKWYN_SANITIZE_FLAGS -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_compile_options(${LOCKWYN_SANITIZE_FLAGS})
  add_link_options(-fsanitize=address,undefined)
  target_compile_options(lockwyn_options INTERFACE ${LOCKWYN_SANITIZE_FLAGS})
  target_link_options(lockwyn_options INTERFACE -fsanitize=address,undefined)
endif()
if(LOCKWYN_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
  target_compile_options(lockwyn_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(lockwyn_options INTERFACE -fsanitize=thread)
endif()

function(lockwyn_layer_include target folder)
  set(root "${PROJECT_BINARY_DIR}/include-roots/${folder}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${PROJECT_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC
    "$<BUILD_INTERFACE:${root}>"
    "$<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}/lockwyn>")
endfunction()

# lockwyn_layer(NAME folder DEPENDS ... PRIVATE_DEPENDS ... EXCLUDE regex...)
# Also known as Lockwyn::NAME, the name it has for a project that embeds or installs it.
function(lockwyn_layer name folder)
  cmake_parse_arguments(L "" "" "DEPENDS;PRIVATE_DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${folder}/*.cpp")
  foreach(ex IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(NOT srcs)
    # A layer whose sources are still to come still links.
    set(srcs "${PROJECT_BINARY_DIR}/empty-${name}.cpp")
    file(WRITE "${srcs}" "")
  endif()
  add_library(${name} STATIC ${srcs})
  add_library(Lockwyn::${name} ALIAS ${name})
  lockwyn_layer_include(${name} ${folder})
  if(NOT LOCKWYN_UNITY_LAYERS AND name IN_LIST LOCKWYN_EMBEDDABLE_LAYERS)
    set_target_properties(${name} PROPERTIES UNITY_BUILD OFF)
  endif()
  target_compile_options(${name} PRIVATE ${LOCKWYN_WARNINGS})
  target_link_libraries(${name} PUBLIC lockwyn_options ${L_DEPENDS} PRIVATE ${L_PRIVATE_DEPENDS})
endfunction()
