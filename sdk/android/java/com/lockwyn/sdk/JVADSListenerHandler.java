package com.lockwyn.sdk;

import java.lang.reflect.InvocationHandler;
import java.lang.reflect.Method;
import java.lang.reflect.Proxy;

/**
 * Lets native code implement a Java interface: the proxy made by {@link #create} sends every
 * interface call to the native {@code dispatch}, on the thread that made the call. Part of the
 * game's Android sources, beside the engine's activity.
 */
public final class JVADSListenerHandler implements InvocationHandler {
    public static Object create(Class<?> iface) {
        return Proxy.newProxyInstance(iface.getClassLoader(), new Class<?>[] {iface}, new JVADSListenerHandler());
    }

    @Override
    public Object invoke(Object proxy, Method method, Object[] args) {
        if (method.getDeclaringClass() == Object.class) {
            switch (method.getName()) {
                case "hashCode": return System.identityHashCode(proxy);
                case "equals": return proxy == args[0];
                case "toString": return "native proxy of " + proxy.getClass().getInterfaces()[0].getName();
                default: return null;
            }
        }
        return dispatch(method.getName(), method.getParameterTypes(), args == null ? new Object[0] : args);
    }

    private static native Object dispatch(String name, Class<?>[] types, Object[] args);
}
