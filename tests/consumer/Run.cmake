# cmake -DMODE=subdirectory|package -DSOURCE=<Lockwyn sources> -DMAIN_BUILD=<its build folder>
#       -DWORK=<scratch folder> -DGENERATOR=<generator> [-DSANITIZE=ON] [-DWERROR=ON] [-DJOBS=n]
#       -P Run.cmake
# Builds the consumer project one way and runs it. "package" installs the main build first.
# "subdirectory" only configures here: building the embedded layers is the release check's job
# (scripts/check-release), which embeds the whole project once, so no layer is compiled twice.
foreach(var MODE SOURCE MAIN_BUILD WORK GENERATOR)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "Run.cmake: ${var} is not set")
  endif()
endforeach()
if(NOT DEFINED JOBS)
  set(JOBS 4)
endif()

function(step)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(JOIN ARGN " " line)
    message(FATAL_ERROR "failed (${rc}): ${line}")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK}")
set(build "${WORK}/build")
set(args -S "${SOURCE}/tests/consumer" -B "${build}" -G "${GENERATOR}" -DLOCKWYN_CONSUMER_MODE=${MODE})
if(MODE STREQUAL "package")
  set(prefix "${WORK}/prefix")
  step("${CMAKE_COMMAND}" --install "${MAIN_BUILD}" --prefix "${prefix}")
  list(APPEND args "-DCMAKE_PREFIX_PATH=${prefix}")
else()
  list(APPEND args -DLOCKWYN_SOURCE=${SOURCE} -DCMAKE_BUILD_TYPE= -DLOCKWYN_SANITIZE=OFF
       "-DLOCKWYN_WERROR=${WERROR}")
endif()
step("${CMAKE_COMMAND}" ${args})
if(MODE STREQUAL "subdirectory")
  # The embedded defaults (no game, no tests) are checked by the consumer's configure.
  return()
endif()
step("${CMAKE_COMMAND}" --build "${build}" -j ${JOBS})
step("${build}/consumer")
