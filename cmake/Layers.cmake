# Each layer sees only its own folder and those of the layers it links: the include root of a
# layer is a generated folder holding one link to that layer's sources, so an include that
# points upward fails to build.
set(LOCKWYN_WARNINGS -Wall -Wextra)
if(LOCKWYN_WERROR)
  list(APPEND LOCKWYN_WARNINGS -Werror)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # GCC 12's flow warnings give false positives at -O2/-O3 inside the standard library's
    # string and memmove code; they stay warnings there.
    list(APPEND LOCKWYN_WARNINGS -Wno-error=restrict -Wno-error=stringop-overflow -Wno-error=array-bounds)
  endif()
endif()

if(LOCKWYN_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()
if(LOCKWYN_TSAN)
  add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
  add_link_options(-fsanitize=thread)
endif()

function(lockwyn_layer_include target folder)
  set(root "${CMAKE_BINARY_DIR}/include-roots/${folder}")
  file(MAKE_DIRECTORY "${root}")
  if(NOT EXISTS "${root}/${folder}")
    file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${root}/${folder}" SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()

# lockwyn_layer(NAME folder SOURCES_GLOB_ROOT DEPENDS ...)
function(lockwyn_layer name folder)
  cmake_parse_arguments(L "" "" "DEPENDS;PRIVATE_DEPENDS;EXCLUDE" ${ARGN})
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp")
  foreach(ex IN LISTS L_EXCLUDE)
    list(FILTER srcs EXCLUDE REGEX "${ex}")
  endforeach()
  if(NOT srcs)
    # A layer whose sources are still to come still links.
    set(srcs "${CMAKE_BINARY_DIR}/empty-${name}.cpp")
    file(WRITE "${srcs}" "")
  endif()
  add_library(${name} STATIC ${srcs})
  lockwyn_layer_include(${name} ${folder})
  target_compile_options(${name} PRIVATE ${LOCKWYN_WARNINGS})
  target_link_libraries(${name} PUBLIC ${L_DEPENDS} PRIVATE ${L_PRIVATE_DEPENDS})
endfunction()
