package puzzle.harness;

import android.content.Context;
import android.content.res.AssetManager;
import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.lang.reflect.Modifier;
import java.util.List;

/** Calls a native of a stand-in by simple class name and method name, with JSON arguments. */
public final class Natives {
    private Natives() {}

    public static Method find(String cls, String method) {
        Class<?> c = StandInRegistry.find(cls);
        if (c == null) {
            throw new IllegalArgumentException("no stand-in class " + cls);
        }
        for (Method m : c.getDeclaredMethods()) {
            if (m.getName().equals(method) && Modifier.isNative(m.getModifiers())) {
                return m;
            }
        }
        throw new IllegalArgumentException("no native " + cls + "." + method);
    }

    /** Whether the stand-in class of that simple name is on the class path. */
    public static boolean has(String cls) {
        return StandInRegistry.find(cls) != null;
    }

    public static Object invoke(String cls, String method, List<Object> args) {
        Method m = find(cls, method);
        Class<?>[] types = m.getParameterTypes();
        if (types.length != args.size()) {
            throw new IllegalArgumentException(cls + "." + method + " takes " + types.length + " arguments");
        }
        Object[] values = new Object[types.length];
        for (int i = 0; i < types.length; i++) {
            Object a = args.get(i);
            if (types[i] == Context.class) {
                values[i] = a instanceof Context ? a : Environment.context();
            } else if (types[i] == AssetManager.class) {
                values[i] = a instanceof AssetManager ? a : Environment.assets();
            } else if (a != null && types[i].isInstance(a) && !(a instanceof List)) {
                values[i] = a;
            } else {
                values[i] = Values.convert(a, Values.descriptorOf(types[i]));
            }
        }
        try {
            return m.invoke(null, values);
        } catch (IllegalAccessException e) {
            throw new IllegalStateException(e);
        } catch (InvocationTargetException e) {
            Throwable cause = e.getCause();
            if (cause instanceof RuntimeException) {
                throw(RuntimeException) cause;
            }
            if (cause instanceof Error) {
                throw(Error) cause;
            }
            throw new IllegalStateException(cause);
        }
    }
}
