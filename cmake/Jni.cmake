# On the desktop, the layers' JNI parts as libraries of their own for the JVM tests: the
# engine's Java VM and strings (engine_jni) and the Android dialog host (framework_jni). They
# need a JDK's <jni.h>; on Android they are part of the engine and framework layers.
if(TARGET engine_jni)
  return()
endif()
# FindJNI needs the JDK's folder; without JAVA_HOME take the one of the javac on the path.
if(NOT JAVA_HOME AND NOT DEFINED ENV{JAVA_HOME})
  find_package(Java 17 REQUIRED COMPONENTS Development)
  file(REAL_PATH "${Java_JAVAC_EXECUTABLE}" javac_path)
  cmake_path(GET javac_path PARENT_PATH javac_bin)
  cmake_path(GET javac_bin PARENT_PATH jdk_home)
  set(JAVA_HOME "${jdk_home}" CACHE PATH "JDK used for the JNI headers and tests")
endif()
find_package(JNI REQUIRED COMPONENTS JVM)

file(GLOB engine_jni_srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/engine/platform/jni/*.cpp")
add_library(engine_jni STATIC ${engine_jni_srcs})
target_compile_options(engine_jni PRIVATE ${LOCKWYN_WARNINGS})
target_include_directories(engine_jni SYSTEM PUBLIC ${JNI_INCLUDE_DIRS})
target_link_libraries(engine_jni PUBLIC engine)

file(GLOB framework_jni_srcs CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/framework/ui/dialog/android/*.cpp")
add_library(framework_jni STATIC ${framework_jni_srcs})
target_compile_options(framework_jni PRIVATE ${LOCKWYN_WARNINGS})
target_link_libraries(framework_jni PUBLIC framework engine_jni)
