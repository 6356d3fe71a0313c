/*
 * Takes the VM, the environment and the activity from SDL and passes the VM on to SetJavaVM,
 * together with the activity's class loader. Local references are released by hand, since the
 * calling thread may not return to Java soon.
 */
#ifdef __ANDROID__
#include <SDL.h>
#include <SDL_system.h>

#include "engine/core/Log.h"
#include "engine/platform/jni/JniContext.h"

namespace engine::jni {

void SetJavaVMFromSdl() {
    auto* env = static_cast<JNIEnv*>(SDL_AndroidGetJNIEnv());
    auto activity = static_cast<jobject>(SDL_AndroidGetActivity());
    JavaVM* vm = nullptr;
    if (!env || !activity || env->GetJavaVM(&vm) != JNI_OK || !vm) {
        Log::Error("JNI: SDL gives no Java VM; the SDK and the native dialogs stay silent");
        if (activity) env->DeleteLocalRef(activity);
        return;
    }
    // The activity's loader finds the application's classes from any thread, where FindClass
    // would only see the system's.
    jclass activityClass = env->GetObjectClass(activity);
    jmethodID getClassLoader = env->GetMethodID(activityClass, "getClassLoader", "()Ljava/lang/ClassLoader;");
    jobject loader = getClassLoader ? env->CallObjectMethod(activity, getClassLoader) : nullptr;
    // Covers both a missing method and a throwing call. The VM is still set with a null loader, so
    // only lookup through the application's loader is lost.
    if (CatchException(env, "Activity.getClassLoader")) loader = nullptr;
    SetJavaVM(vm, loader);
    if (loader) env->DeleteLocalRef(loader);
    env->DeleteLocalRef(activityClass);
    env->DeleteLocalRef(activity);
}

}  // namespace engine::jni
#endif
