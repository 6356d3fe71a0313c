#pragma once

namespace Jova {

// Java class names of the native SDK and of the Android side of the engine.
struct Utils {
    static constexpr const char* JVPluginSDKClassName = "com.jova.jvpluginsdk.JVPluginSDK";
    static constexpr const char* JVADSListenerClassName = "com.jova.jvpluginsdk.JVADSListener";
    // The engine's player activity on Android (SDL's); kept for reference.
    static constexpr const char* PlayerActivityClassName = "org.libsdl.app.SDLActivity";
    // Our Java class that routes a proxy's interface calls into native code (sdk/android/java).
    static constexpr const char* ListenerHandlerClassName = "com.lockwyn.sdk.JVADSListenerHandler";
};

}  // namespace Jova
