package puzzle.harness;

import java.util.ArrayList;
import java.util.LinkedHashMap;
import java.util.List;
import java.util.Map;

/** Conversions between Java values and their JSON forms in call records, answers and fired calls. */
final class Values {
    private Values() {}

    static String returnType(String desc) {
        return desc.substring(desc.indexOf(')') + 1);
    }

    /** Arguments as recorded: floating-point values keep their raw bits, strings stay null or text. */
    static List<Object> record(Object[] args) {
        List<Object> out = new ArrayList<>();
        for (Object a : args) {
            out.add(recordOne(a));
        }
        return out;
    }

    private static Object recordOne(Object a) {
        if (a == null || a instanceof String || a instanceof Boolean || a instanceof Long) {
            return a;
        }
        if (a instanceof Integer || a instanceof Short || a instanceof Byte) {
            return ((Number) a).longValue();
        }
        if (a instanceof Character) {
            return (long) (Character) a;
        }
        if (a instanceof Float) {
            Map<String, Object> m = new LinkedHashMap<>();
            m.put("f", (long) Float.floatToRawIntBits((Float) a));
            m.put("v", (double) (Float) a);
            return m;
        }
        if (a instanceof Double) {
            Map<String, Object> m = new LinkedHashMap<>();
            m.put("d", Double.doubleToRawLongBits((Double) a));
            m.put("v", a);
            return m;
        }
        if (a instanceof Object[]) {
            List<Object> out = new ArrayList<>();
            for (Object o : (Object[]) a) {
                out.add(recordOne(o));
            }
            return out;
        }
        if (a instanceof int[]) {
            List<Object> out = new ArrayList<>();
            for (int v : (int[]) a) {
                out.add((long) v);
            }
            return out;
        }
        Map<String, Object> m = new LinkedHashMap<>();
        m.put("object", a.getClass().getName());
        return m;
    }

    @SuppressWarnings("unchecked")
    private static Map<String, Object> asMap(Object v) {
        return v instanceof Map ? (Map<String, Object>) v : null;
    }

    /** A JSON value (or a Java value a behaviour returned) as a value of the JNI type t. */
    @SuppressWarnings("unchecked")
    static Object convert(Object v, String t) {
        Map<String, Object> m = asMap(v);
        switch (t) {
            case "Z":
                if (v instanceof Boolean) {
                    return v;
                }
                return v instanceof Number && ((Number) v).longValue() != 0;
            case "I":
                return v instanceof Number ? ((Number) v).intValue() : 0;
            case "J":
                return v instanceof Number ? ((Number) v).longValue() : 0L;
            case "F":
                if (m != null && m.get("f") instanceof Number) {
                    return Float.intBitsToFloat(((Number) m.get("f")).intValue());
                }
                return v instanceof Number ? ((Number) v).floatValue() : 0.0f;
            case "D":
                if (m != null && m.get("d") instanceof Number) {
                    return Double.longBitsToDouble(((Number) m.get("d")).longValue());
                }
                return v instanceof Number ? ((Number) v).doubleValue() : 0.0;
            case "Ljava/lang/String;":
                return Json.toText(v);
            case "[Ljava/lang/String;": {
                List<Object> list = (List<Object>) v;
                if (list == null) {
                    return null;
                }
                String[] out = new String[list.size()];
                for (int i = 0; i < out.length; i++) {
                    out[i] = Json.toText(list.get(i));
                }
                return out;
            }
            case "[I": {
                List<Object> list = (List<Object>) v;
                if (list == null) {
                    return null;
                }
                int[] out = new int[list.size()];
                for (int i = 0; i < out.length; i++) {
                    out[i] = ((Number) list.get(i)).intValue();
                }
                return out;
            }
            default:
                return v;
        }
    }

    /** The neutral value of a result type: false, 0, 0.0 or "". */
    static Object neutral(String t) {
        switch (t) {
            case "Z":
                return false;
            case "I":
                return 0;
            case "J":
                return 0L;
            case "F":
                return 0.0f;
            case "D":
                return 0.0;
            case "Ljava/lang/String;":
                return "";
            default:
                return null;
        }
    }

    /** The JNI type of a Java class, for descriptors built by reflection. */
    static String descriptorOf(Class<?> c) {
        if (c.isArray()) {
            return "[" + descriptorOf(c.getComponentType());
        }
        if (c == void.class) {
            return "V";
        }
        if (c == boolean.class) {
            return "Z";
        }
        if (c == byte.class) {
            return "B";
        }
        if (c == char.class) {
            return "C";
        }
        if (c == short.class) {
            return "S";
        }
        if (c == int.class) {
            return "I";
        }
        if (c == long.class) {
            return "J";
        }
        if (c == float.class) {
            return "F";
        }
        if (c == double.class) {
            return "D";
        }
        return "L" + c.getName().replace('.', '/') + ";";
    }
}
