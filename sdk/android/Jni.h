#pragma once
// The engine holds the Java VM and the string conversion for every native part; the bridge's
// own JNI helpers (JavaMethod, JavaMethodCache) sit beside them in Jova::jni.
#include "engine/platform/jni/JniContext.h"
#include "engine/platform/jni/JniString.h"

namespace Jova::jni {
using namespace ::engine::jni;
}  // namespace Jova::jni
