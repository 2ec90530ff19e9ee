#!/usr/bin/env python3
"""Generates both sides of the JNI boundary from the two boundary tables.

Reads Classes/bridge/java_boundary.tsv and sdk/android/java_boundary.tsv (the row format is described at
the top of each table) and the Java package settings, and writes into the output folder:

  java/<package>/<Class>.java            the recording Java stand-ins of every class of the tables
  java/puzzle/harness/hollow/<Class>.java  their hollow twins: the same method names, other descriptors
  java/puzzle/harness/older/<Class>.java   older twins of the classes some of whose methods a later
                                         release added: the stand-in without those methods
  java/puzzle/harness/StandIns.java      the registry of stand-ins and their default answers
  java-sources.txt                       the list of generated Java sources, for javac
  java-sources.stamp                     a digest of them, changed whenever one changes
  include/sdk/android/JavaBoundary.h     SDK: class, method and descriptor constants, symbol macros,
                                         prototypes of the SDK natives
  include/bridge/JavaBoundary.h          bridge: the same, plus the prototypes of the wrappers
  bridge_wrappers.cpp                    bridge: the bodies of the wrappers, on bridge::WrapperCall
  include/harness/BridgeWrapperCases.h   one case per wrapper for the table-driven wrapper tests:
                                         sample arguments, the Java arguments they become, a scripted
                                         answer and the native result it gives, the fallback
  include/harness/JavaBoundaryTable.h    every row as data, for the harness and the boundary tests
  jni_native_stubs.cpp                   no definitions: every native's entry point is written by hand
  jni_exports.txt                        the exported native symbol names, one a line
  jni_exports.map                        the product library's version script: those natives and
                                         JNI_OnLoad are its whole export list, every other symbol is local

Any malformed row stops the build with the table's file name and line number.
"""

import argparse
import hashlib
import os
import re
import struct
import sys

ROLES = {
    "bridge": "javaPackageBridge",
    "gameServices": "javaPackageGameServices",
    "billing": "javaPackageBilling",
    "analytics": "javaPackageAnalytics",
    "remoteConfig": "javaPackageRemoteConfig",
    "hostApp": "javaPackageHostApp",
    "sdk": "javaPackageSdk",
}
# Settings that feed the stand-ins' default answers ("@name" in a default column).
FACT_SETTINGS = ("appPackageName", "appVersionName", "appVersionCode")
# Defaults answered by a behaviour of the Java harness rather than by a fixed value.
BEHAVIOURS = {"writablePath", "timeZoneOffset", "metaData", "localizedString", "userDefault",
              "secureUserDefault", "installedApps"}
HARNESS_PACKAGE = "puzzle.harness"
JAVA_KEYWORDS = set(
    """abstract assert boolean break byte case catch char class const continue default do double else enum
    extends final finally float for goto if implements import instanceof int interface long native new
    package private protected public return short static strictfp super switch synchronized this throw
    throws transient try void volatile true false null var record yield sealed permits""".split())
CPP_KEYWORDS = {"default", "delete", "new", "class", "template", "this", "operator", "register", "union",
                "namespace", "typename", "auto", "int", "float", "double", "bool", "char", "long"}
STRING = "Ljava/lang/String;"


class TableError(Exception):
    pass


# ---------------------------------------------------------------------------------------------------
# Descriptors

def parse_type(desc, i):
    """One field type of a descriptor starting at i; returns (type, next index)."""
    start = i
    while i < len(desc) and desc[i] == "[":
        i += 1
    if i >= len(desc):
        raise ValueError("truncated type")
    c = desc[i]
    if c in "ZBCSIJFD":
        return desc[start:i + 1], i + 1
    if c == "L":
        end = desc.find(";", i)
        if end < 0 or end == i + 1:
            raise ValueError("unterminated class type")
        name = desc[i + 1:end]
        if not all(re.fullmatch(r"[A-Za-z_$][A-Za-z0-9_$]*", part) for part in name.split("/")):
            raise ValueError("bad class name " + name)
        return desc[start:end + 1], end + 1
    raise ValueError("bad type letter " + c)


def parse_descriptor(desc):
    """Returns (parameter types, return type) of a method descriptor, or raises ValueError."""
    if not desc.startswith("("):
        raise ValueError("must start with (")
    i = 1
    params = []
    while i < len(desc) and desc[i] != ")":
        t, i = parse_type(desc, i)
        params.append(t)
    if i >= len(desc):
        raise ValueError("missing )")
    i += 1
    if desc[i:] == "V":
        return params, "V"
    ret, end = parse_type(desc, i)
    if end != len(desc):
        raise ValueError("junk after the return type")
    return params, ret


def java_type(t):
    dims = len(t) - len(t.lstrip("["))
    base = t[dims:]
    names = {"Z": "boolean", "B": "byte", "C": "char", "S": "short", "I": "int", "J": "long", "F": "float",
             "D": "double", "V": "void"}
    name = names.get(base) or base[1:-1].replace("/", ".")
    if name == "java.lang.String":
        name = "String"
    return name + "[]" * dims


def jni_type(t):
    if t.startswith("["):
        return {"[Z": "jbooleanArray", "[I": "jintArray", "[J": "jlongArray", "[F": "jfloatArray",
                "[D": "jdoubleArray", "[B": "jbyteArray"}.get(t, "jobjectArray")
    return {"Z": "jboolean", "B": "jbyte", "C": "jchar", "S": "jshort", "I": "jint", "J": "jlong",
            "F": "jfloat", "D": "jdouble", "V": "void", STRING: "jstring",
            "Ljava/lang/Class;": "jclass"}.get(t, "jobject")


def mangle(text):
    """The JNI short-name mangling of a class path or a method name."""
    out = []
    for ch in text:
        if ch == "/":
            out.append("_")
        elif ch == "_":
            out.append("_1")
        elif ch == ";":
            out.append("_2")
        elif ch == "[":
            out.append("_3")
        elif ch.isascii() and ch.isalnum():
            out.append(ch)
        else:
            units = ch.encode("utf-16-be")
            for k in range(0, len(units), 2):
                out.append("_0" + units[k:k + 2].hex())
    return "".join(out)


def cpp_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def java_string(text):
    return cpp_string(text)


# ---------------------------------------------------------------------------------------------------
# Rows

class Row:
    def __init__(self, table, line, cells):
        self.table = table
        self.line = line
        self.kind = cells[0]
        self.cells = cells

    def where(self):
        return "%s:%d" % (self.table, self.line)


FALLBACKS = {
    "V": {"-"},
    "Z": {"false", "true", "default", "visible"},
    "I": {"default"},
    "J": {"default"},
    "F": {"default"},
    "D": {"default"},
    STRING: {"default"},
}


def check_fallback(row, fallback, ret):
    if ret == "V":
        if fallback != "-":
            raise TableError("%s: a void call has no fallback, got %s" % (row.where(), fallback))
        return
    if fallback in FALLBACKS.get(ret, set()):
        return
    ok = False
    if ret in ("I", "J"):
        ok = re.fullmatch(r"-?[0-9]+", fallback) is not None
    elif ret in ("F", "D"):
        ok = re.fullmatch(r"-?[0-9]+\.[0-9]+", fallback) is not None
    elif ret == STRING:
        ok = len(fallback) >= 2 and fallback[0] == '"' and fallback[-1] == '"'
    if not ok:
        raise TableError("%s: fallback %s does not fit the result type %s" % (row.where(), fallback, ret))


def parse_args(row, text, params):
    """The Java argument expressions of a call row, checked against the descriptor's parameters."""
    if text == "-":
        exprs = []
    else:
        exprs = [e.strip() for e in text.split(",")]
    if len(exprs) != len(params):
        raise TableError("%s: %d Java arguments for a descriptor with %d parameters"
                         % (row.where(), len(exprs), len(params)))
    args = []
    for expr, t in zip(exprs, params):
        if expr.startswith('"'):
            if t != STRING or not expr.endswith('"') or len(expr) < 2:
                raise TableError("%s: fixed text %s for a parameter of type %s" % (row.where(), expr, t))
            args.append(("fixed", expr, t, None))
        elif expr in ("true", "false"):
            if t != "Z":
                raise TableError("%s: %s for a parameter of type %s" % (row.where(), expr, t))
            args.append(("fixed", expr, t, None))
        elif re.fullmatch(r"-?[0-9]+", expr):
            if t not in ("I", "J"):
                raise TableError("%s: %s for a parameter of type %s" % (row.where(), expr, t))
            args.append(("fixed", expr, t, None))
        else:
            m = re.fullmatch(r"([a-z][A-Za-z0-9]*)(?::(u32|adtype|secret))?", expr)
            if not m or m.group(1) in CPP_KEYWORDS:
                raise TableError("%s: bad argument %s" % (row.where(), expr))
            if m.group(2) == "secret" and t != STRING:
                raise TableError("%s: %s applies only to a text parameter" % (row.where(), expr))
            if m.group(2) in ("u32", "adtype") and t != "J":
                raise TableError("%s: %s applies only to a long parameter" % (row.where(), expr))
            args.append(("param", m.group(1), t, m.group(2)))
    names = [a[1] for a in args if a[0] == "param"]
    if len(set(names)) != len(names):
        raise TableError("%s: an argument name is used twice" % row.where())
    return args


def check_default(row, default, ret, settings):
    if default.startswith("@"):
        name = default[1:]
        if name in FACT_SETTINGS:
            value = settings.get(name)
            if value is None:
                raise TableError("%s: default %s needs the setting %s" % (row.where(), default, name))
            return java_string(value)
        if name not in BEHAVIOURS:
            raise TableError("%s: unknown harness behaviour %s" % (row.where(), default))
        return default
    if ret == "V":
        if default != "-":
            raise TableError("%s: a void method has no default answer" % row.where())
        return None
    ok = {
        "Z": default in ("true", "false"),
        "I": re.fullmatch(r"-?[0-9]+", default) is not None,
        "J": re.fullmatch(r"-?[0-9]+", default) is not None,
        "F": re.fullmatch(r"-?[0-9]+(\.[0-9]+)?", default) is not None,
        "D": re.fullmatch(r"-?[0-9]+(\.[0-9]+)?", default) is not None,
        STRING: default == "null" or (len(default) >= 2 and default[0] == '"' and default[-1] == '"'),
    }.get(ret, False)
    if not ok:
        raise TableError("%s: default answer %s does not fit the result type %s" % (row.where(), default, ret))
    return default


class Call:
    pass


class Native:
    pass


class NoCall:
    pass


def read_table(path, settings, label):
    calls, natives, nocalls = [], [], []
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            cells = line.split("\t")
            row = Row(label, number, cells)
            expected = {"call": 10, "native": 7, "nocall": 10}.get(row.kind)
            if expected is None:
                raise TableError("%s: unknown row kind %r" % (row.where(), row.kind))
            added = None
            if row.kind == "call" and len(cells) == expected + 1:
                added = cells.pop()
                if not re.fullmatch(r"[a-z][a-z0-9-]*", added):
                    raise TableError("%s: bad release name %s" % (row.where(), added))
            if len(cells) != expected:
                raise TableError("%s: %d columns, a %s row has %d" % (row.where(), len(cells), row.kind, expected))
            if row.kind == "nocall":
                _, _, _, _, desc, caller, _, fallback, _, _ = cells
                try:
                    params, ret = parse_descriptor(desc)
                except ValueError as e:
                    raise TableError("%s: malformed descriptor %s: %s" % (row.where(), desc, e))
                check_fallback(row, fallback, ret)
                n = NoCall()
                n.row, n.desc, n.caller, n.params, n.ret, n.fallback = row, desc, caller, params, ret, fallback
                nocalls.append(n)
                continue
            role, cls, method, desc = cells[1:5]
            if role not in ROLES:
                raise TableError("%s: unknown role %s" % (row.where(), role))
            if not re.fullmatch(r"[A-Z][A-Za-z0-9]*", cls):
                raise TableError("%s: bad class name %s" % (row.where(), cls))
            if not re.fullmatch(r"[a-z][A-Za-z0-9]*", method) or method in JAVA_KEYWORDS:
                raise TableError("%s: bad method name %s" % (row.where(), method))
            try:
                params, ret = parse_descriptor(desc)
            except ValueError as e:
                raise TableError("%s: malformed descriptor %s: %s" % (row.where(), desc, e))
            if row.kind == "call":
                caller, args, fallback, log, default = cells[5:10]
                c = Call()
                c.row, c.role, c.cls, c.method, c.desc, c.caller = row, role, cls, method, desc, caller
                c.params, c.ret = params, ret
                c.args = parse_args(row, args, params)
                check_fallback(row, fallback, ret)
                c.fallback = fallback
                if log not in ("log", "nolog", "console") and not (len(log) > 2 and log[0] == '"' and log[-1] == '"'):
                    raise TableError("%s: bad log mode %s" % (row.where(), log))
                c.log = log
                c.default = check_default(row, default, ret, settings)
                c.added = added
                calls.append(c)
            else:
                target, thread = cells[5:7]
                if thread not in ("engine", "calling", "post-sdk"):
                    raise TableError("%s: bad thread policy %s" % (row.where(), thread))
                n = Native()
                n.row, n.role, n.cls, n.method, n.desc, n.target, n.thread = row, role, cls, method, desc, target, thread
                n.params, n.ret = params, ret
                natives.append(n)
    return calls, natives, nocalls


def check_package(setting, value):
    parts = value.split("/")
    for part in parts:
        if not re.fullmatch(r"[A-Za-z_][A-Za-z0-9_]*", part) or part in JAVA_KEYWORDS:
            raise TableError("setting %s: %r is not a valid Java package in slash form" % (setting, value))


class Boundary:
    def __init__(self, settings, tables):
        self.settings = settings
        self.packages = {}
        for role, setting in ROLES.items():
            if setting not in settings:
                raise TableError("missing setting " + setting)
            check_package(setting, settings[setting])
            self.packages[role] = settings[setting]
        self.calls, self.natives, self.nocalls = [], [], []
        self.sides = {}
        for side, path in tables:
            c, n, x = read_table(path, settings, os.path.relpath(path))
            for item in c + n + x:
                item.side = side
            self.calls += c
            self.natives += n
            self.nocalls += x
        self.check()

    def check(self):
        roles = {}
        methods = {}  # (class, method) -> descriptor
        natives = set()
        for item in self.calls + self.natives:
            if roles.setdefault(item.cls, item.role) != item.role:
                raise TableError("%s: class %s is in two roles" % (item.row.where(), item.cls))
            key = (item.cls, item.method)
            if isinstance(item, Native):
                if key in natives:
                    raise TableError("%s: overloaded native %s.%s" % (item.row.where(), item.cls, item.method))
                natives.add(key)
            if methods.setdefault(key, item.desc) != item.desc:
                raise TableError("%s: %s.%s has two descriptors, %s and %s"
                                 % (item.row.where(), item.cls, item.method, methods[key], item.desc))
        self.classes = sorted(roles)
        self.roles = roles
        # One Java method, called by one or more callers, becomes one stand-in method.
        self.methods = {}
        for c in self.calls:
            first = self.methods.setdefault((c.cls, c.method), c)
            if first.default != c.default:
                raise TableError("%s: %s.%s has two default answers" % (c.row.where(), c.cls, c.method))
            if first.added != c.added:
                raise TableError("%s: %s.%s is added by two releases" % (c.row.where(), c.cls, c.method))
        seen = {}
        for item in [c for c in self.calls if c.side == "bridge"] + self.nocalls:
            if not re.fullmatch(r"[A-Za-z][A-Za-z0-9]*", item.caller):
                raise TableError("%s: bad wrapper name %s" % (item.row.where(), item.caller))
            if item.caller in seen:
                raise TableError("%s: wrapper %s appears twice (first at %s)"
                                 % (item.row.where(), item.caller, seen[item.caller]))
            seen[item.caller] = item.row.where()

    def class_path(self, cls):
        return self.packages[self.roles[cls]] + "/" + cls

    def symbol(self, n):
        return "Java_" + mangle(self.class_path(n.cls)) + "_" + mangle(n.method)

    def macro(self, cls):
        prefix = "NIMBO_JNI_" if self.roles[cls] == "sdk" else "BRIDGE_JNI_"
        return prefix + cls


# ---------------------------------------------------------------------------------------------------
# Java

JAVA_HEADER = "// Generated by tools/gen_java_boundary.py from the JNI boundary tables; do not edit.\n"
HOST_CALL = {"V": "callVoid", "Z": "callBoolean", "I": "callInt", "J": "callLong", "F": "callFloat",
             "D": "callDouble", STRING: "callString"}


def write_if_changed(path, text):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    if os.path.exists(path):
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def java_params(params):
    return ", ".join("%s a%d" % (java_type(t), i) for i, t in enumerate(params))


def stand_in(b, cls, older=False):
    """The recording stand-in; `older`: its twin as a Java side before the later releases, without the
    methods they added and without natives."""
    pkg = b.class_path(cls).rsplit("/", 1)[0].replace("/", ".")
    head = [JAVA_HEADER, "package %s;\n\n" % pkg, "import %s.Host;\n\n" % HARNESS_PACKAGE]
    if older:
        head = [JAVA_HEADER, "package %s.older;\n\n" % HARNESS_PACKAGE, "import %s.Host;\n\n" % HARNESS_PACKAGE,
                "// Older twin of %s: the methods of later releases are missing.\n" % b.class_path(cls)]
    out = head + ["public final class %s {\n" % cls, "    private %s() {}\n" % cls]
    for (c_cls, method), c in sorted(b.methods.items(), key=lambda kv: kv[1].row.line):
        if c_cls != cls or (older and c.added):
            continue
        helper = HOST_CALL.get(c.ret)
        if helper is None:
            raise TableError("%s: no stand-in helper for result type %s" % (c.row.where(), c.ret))
        args = ", ".join("a%d" % i for i in range(len(c.params)))
        call = 'Host.%s("%s", "%s", "%s", new Object[] {%s})' % (helper, cls, method, c.desc, args)
        out.append("\n    public static %s %s(%s) {\n" % (java_type(c.ret), method, java_params(c.params)))
        out.append("        %s%s;\n    }\n" % ("" if c.ret == "V" else "return ", call))
    natives = [] if older else [n for n in b.natives if n.cls == cls]
    if natives:
        out.append("\n")
    for n in natives:
        out.append("    public static native %s %s(%s);\n" % (java_type(n.ret), n.method, java_params(n.params)))
    out.append("}\n")
    return "".join(out)


def hollow_twin(b, cls):
    """Every called method under its name with another result type, so that each lookup misses."""
    out = [JAVA_HEADER, "package %s.hollow;\n\n" % HARNESS_PACKAGE,
           "// Hollow twin of %s: a lookup by name and descriptor finds nothing here.\n" % b.class_path(cls),
           "public final class %s {\n" % cls, "    private %s() {}\n" % cls]
    for (c_cls, method), c in sorted(b.methods.items(), key=lambda kv: kv[1].row.line):
        if c_cls != cls:
            continue
        if c.ret == "V":
            out.append("\n    public static int %s(%s) {\n        return 0;\n    }\n" % (method, java_params(c.params)))
        else:
            out.append("\n    public static void %s(%s) {}\n" % (method, java_params(c.params)))
    out.append("}\n")
    return "".join(out)


def registry(b):
    out = [JAVA_HEADER, "package %s;\n\n" % HARNESS_PACKAGE,
           "/** The stand-in classes of the boundary tables and the default answer of each called method. */\n",
           "public final class StandIns {\n    private StandIns() {}\n\n",
           "    /** Simple name, binary name, role. */\n", "    public static final String[][] CLASSES = {\n"]
    for cls in b.classes:
        out.append('        {"%s", "%s", "%s"},\n' % (cls, b.class_path(cls).replace("/", "."), b.roles[cls]))
    out.append("    };\n\n    /** Class, method, descriptor, default answer (JSON, or @behaviour). */\n")
    out.append("    public static final String[][] DEFAULTS = {\n")
    for (cls, method), c in sorted(b.methods.items()):
        if c.default is not None:
            out.append("        {%s, %s, %s, %s},\n" % (java_string(cls), java_string(method), java_string(c.desc),
                                                       java_string(c.default)))
    out.append("    };\n\n    /** Class, method, index of an argument whose value the records mask. */\n")
    out.append("    public static final String[][] SECRETS = {\n")
    for (cls, method), c in sorted(b.methods.items()):
        for index, (_, _, _, qual) in enumerate(c.args):
            if qual == "secret":
                out.append("        {%s, %s, \"%d\"},\n" % (java_string(cls), java_string(method), index))
    out.append("    };\n}\n")
    return "".join(out)


# ---------------------------------------------------------------------------------------------------
# C++

CPP_HEADER = "// Generated by tools/gen_java_boundary.py from the JNI boundary tables; do not edit.\n#pragma once\n"


def native_prototype(b, n, name=None):
    params = ["JNIEnv*", "jclass"] + [jni_type(t) for t in n.params]
    head = "JNIEXPORT %s JNICALL" % jni_type(n.ret)
    return "%s %s(%s)" % (head, name or "%s(%s)" % (b.macro(n.cls), n.method), ", ".join(params))


def native_block(b, side):
    out = []
    classes = [cls for cls in b.classes if any(n.cls == cls and n.side == side for n in b.natives)]
    out.append("// Exported name of a native: the macro of its class applied to the method name.\n")
    for cls in classes:
        out.append("#define %s(method) Java_%s_##method\n" % (b.macro(cls), mangle(b.class_path(cls))))
    out.append("\n// Every native of the Java classes; the entry files define them under these names.\nextern \"C\" {\n")
    for cls in classes:
        for n in b.natives:
            if n.cls == cls:
                out.append("%s;\n" % native_prototype(b, n))
    out.append("}\n")
    return "".join(out)


def constants_block(b, side, namespace):
    out = ["\nnamespace %s {\n\n" % namespace,
           "// A static method of the Java side, as a lookup names it.\n",
           "struct StaticMethod {\n    const char* className;\n    const char* name;\n    const char* signature;\n};\n"]
    classes = [cls for cls in b.classes if b.roles[cls] != "sdk" or side == "sdk"]
    classes = [cls for cls in classes if (b.roles[cls] == "sdk") == (side == "sdk")]
    for cls in classes:
        out.append("\nnamespace %s {\ninline constexpr char kClassName[] = %s;\n" % (cls, cpp_string(b.class_path(cls))))
        for (c_cls, method), c in sorted(b.methods.items(), key=lambda kv: kv[1].row.line):
            if c_cls == cls:
                out.append("inline constexpr StaticMethod %s{kClassName, %s, %s};\n"
                           % (method, cpp_string(method), cpp_string(c.desc)))
        out.append("}  // namespace %s\n" % cls)
    out.append("\n}  // namespace %s\n" % namespace)
    return "".join(out)


CPP_RESULT = {"V": "void", "Z": "bool", "I": "int", "J": "std::int64_t", "F": "float", "D": "double",
              STRING: "std::string"}
CPP_PARAM = {"Z": "bool", "I": "int", "J": "std::int64_t", "F": "float", "D": "double", STRING: "const char*"}


def wrapper_params(c):
    out = []
    for kind, name, t, qual in c.args:
        if kind != "param":
            continue
        if t == "J" and qual == "u32":
            ctype = "std::uint32_t"
        elif t == "J" and qual == "adtype":
            ctype = "int"
        else:
            ctype = CPP_PARAM[t]
        out.append("%s %s" % (ctype, name))
    return ", ".join(out)


def failure_line(c):
    if c.log == "log":
        return cpp_string("JNI CALL FAILED: %s !!!" % c.caller)
    if c.log.startswith('"'):
        return c.log
    return "nullptr"


def text_arguments(c):
    return sum(1 for _, _, t, _ in c.args if t == STRING)


def bridge_header(b):
    out = [CPP_HEADER, "\n#include <jni.h>\n\n#include <cstddef>\n#include <cstdint>\n#include <string>\n"]
    out.append(constants_block(b, "bridge", "bridge::java"))
    out.append("\nnamespace bridge::java {\n\n")
    most = max([text_arguments(c) for c in b.calls if c.side == "bridge"] + [0])
    out.append("// The most text arguments of one wrapper's Java method: the texts a call makes room for.\n")
    out.append("inline constexpr std::size_t kMostTextArguments = %d;\n\n" % most)
    out.append("// One wrapper: the Java method it calls, and the line it logs when the lookup fails (or none).\n")
    out.append("struct Wrapper {\n    const char* name;\n    StaticMethod method;\n    const char* failureLog;\n};\n\n")
    out.append("inline constexpr Wrapper kWrappers[] = {\n")
    for c in b.calls:
        if c.side == "bridge":
            out.append("    {%s, %s::%s, %s},\n" % (cpp_string(c.caller), c.cls, c.method, failure_line(c)))
    out.append("};\n\n}  // namespace bridge::java\n\n")
    out.append("// The wrappers: one free function per row, calling Java on the engine thread.\n")
    for c in b.calls:
        if c.side == "bridge":
            out.append("%s %s(%s);\n" % (CPP_RESULT[c.ret], c.caller, wrapper_params(c)))
    out.append("// Wrappers that make no Java call.\n")
    for x in b.nocalls:
        out.append("%s %s();\n" % (CPP_RESULT[x.ret], x.caller))
    out.append("\n")
    out.append(native_block(b, "bridge"))
    return "".join(out)


def sdk_header(b):
    out = [CPP_HEADER, "\n#include <jni.h>\n"]
    out.append(constants_block(b, "sdk", "nimbo::java"))
    out.append("\n")
    out.append(native_block(b, "sdk"))
    return "".join(out)


def table_header(b):
    out = [CPP_HEADER, "\n#include <cstddef>\n\nnamespace harness {\n\n",
           "enum class BoundaryKind { Call, Native };\n\n",
           "// One Java method of the boundary tables: a static method the native side calls, or a native.\n",
           "struct BoundaryEntry {\n    BoundaryKind kind;\n    const char* role;\n    const char* simpleName;\n",
           "    const char* className;\n    const char* method;\n    const char* signature;\n",
           "    const char* symbol;  // natives only\n};\n\n", "inline constexpr BoundaryEntry kBoundary[] = {\n"]
    for (cls, method), c in sorted(b.methods.items()):
        out.append("    {BoundaryKind::Call, %s, %s, %s, %s, %s, nullptr},\n" % tuple(
            cpp_string(v) for v in (c.role, cls, b.class_path(cls), method, c.desc)))
    for n in b.natives:
        out.append("    {BoundaryKind::Native, %s, %s, %s, %s, %s, %s},\n" % tuple(
            cpp_string(v) for v in (n.role, n.cls, b.class_path(n.cls), n.method, n.desc, b.symbol(n))))
    out.append("};\n\n}  // namespace harness\n")
    return "".join(out)


def stubs(b):
    # Every native has its entry point now: no stub stands in for a missing one, so a native without a
    # body is simply not exported, which the export test reports.
    return ("// Generated by tools/gen_java_boundary.py from the JNI boundary tables; do not edit.\n"
            "// No native has a stand-in definition: each one's entry point is written by hand.\n")


# ---------------------------------------------------------------------------------------------------
# Bridge wrapper bodies and their test cases

JVALUE_MEMBER = {"Z": "z", "I": "i", "J": "j", "F": "f", "D": "d", STRING: "l"}
CALL_KIND = {"V": "callVoid", "Z": "callBoolean", "I": "callInt", "J": "callLong", "F": "callFloat",
             "D": "callDouble", STRING: "callString"}


def cpp_literal(text):
    """A C++ string literal of the text's UTF-8 bytes; other than printable ASCII as 3-digit octal."""
    out = ['"']
    for byte in text.encode("utf-8"):
        ch = chr(byte)
        if ch in '\\"':
            out.append("\\" + ch)
        elif 0x20 <= byte < 0x7F:
            out.append(ch)
        else:
            out.append("\\%03o" % byte)
    out.append('"')
    return "".join(out)


def bridge_calls(b):
    calls = [c for c in b.calls if c.side == "bridge"]
    for c in calls:
        if c.ret not in CALL_KIND:
            raise TableError("%s: a wrapper cannot return %s" % (c.row.where(), c.ret))
        if c.fallback in ("default", "visible"):
            raise TableError("%s: a wrapper's fallback is a fixed value, got %s" % (c.row.where(), c.fallback))
        for _, _, t, _ in c.args:
            if t not in JVALUE_MEMBER:
                raise TableError("%s: a wrapper cannot pass %s" % (c.row.where(), t))
    return calls


def cpp_fallback(ret, fallback):
    if ret == "F":
        return fallback + "f"
    if ret == "J":
        return "INT64_C(%s)" % fallback
    if ret == STRING:
        return cpp_literal(fallback[1:-1])
    return fallback


def jvalue_expression(kind, value, t, qual):
    if t == STRING:
        return "call.text(%s)" % (cpp_literal(value[1:-1]) if kind == "fixed" else value)
    if t == "Z":
        if kind == "fixed":
            return "JNI_TRUE" if value == "true" else "JNI_FALSE"
        return "%s ? JNI_TRUE : JNI_FALSE" % value
    if t == "J":
        # From std::uint32_t a mask is zero-extended, from int an ad type sign-extended.
        return "static_cast<jlong>(%s)" % value
    return value


def wrapper_bodies(b):
    out = ["// Generated by tools/gen_java_boundary.py from the JNI boundary tables; do not edit.\n",
           "// The wrappers: each looks its Java static method up, converts its arguments, calls, and\n",
           "// turns a failed lookup or a Java exception into its fallback.\n",
           '#include "bridge/JavaBoundary.h"\n#include "bridge/WrapperCall.h"\n']
    for c in bridge_calls(b):
        fail = failure_line(c)
        fallback = "" if c.ret == "V" else " " + cpp_fallback(c.ret, c.fallback)
        out.append("\n%s %s(%s) {\n" % (CPP_RESULT[c.ret], c.caller, wrapper_params(c)))
        out.append("    bridge::WrapperCall call(bridge::java::%s::%s, %s);\n" % (c.cls, c.method, fail))
        out.append("    if (!call) {\n        return%s;\n    }\n" % fallback)
        if c.args:
            out.append("    jvalue args[%d];\n" % len(c.args))
            for i, (kind, value, t, qual) in enumerate(c.args):
                out.append("    args[%d].%s = %s;\n" % (i, JVALUE_MEMBER[t], jvalue_expression(kind, value, t, qual)))
        argv = "args" if c.args else "nullptr"
        if c.ret == "V":
            out.append("    call.callVoid(%s);\n}\n" % argv)
        else:
            out.append("    return call.%s(%s,%s);\n}\n" % (CALL_KIND[c.ret], argv, fallback))
    for x in b.nocalls:
        if x.ret == "V":
            out.append("\nvoid %s() {}\n" % x.caller)
        else:
            out.append("\n%s %s() {\n    return %s;\n}\n" % (CPP_RESULT[x.ret], x.caller, cpp_fallback(x.ret, x.fallback)))
    return "".join(out)


SAMPLE_TEXT = "-\u00e9\u4e2d\U0001F600"  # 2-, 3- and 4-byte UTF-8
ANSWERS = {"Z": ("true", "resultBool(true)"), "I": ("-123456", "resultInt(-123456)"),
           "J": ("1099511627779", "resultLong(INT64_C(1099511627779))"), "F": ("100.5", "resultFloat(100.5f)"),
           "D": ("2.75", "resultDouble(2.75)"),
           STRING: ('"ans' + SAMPLE_TEXT + '"', "resultString(%s)" % cpp_literal("ans" + SAMPLE_TEXT))}
RESULT_OF = {"V": "resultVoid", "Z": "resultBool", "I": "resultInt", "J": "resultLong", "F": "resultFloat",
             "D": "resultDouble", STRING: "resultString"}


def json_text(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


def sample(k, t, qual):
    """(C++ argument, JSON of the Java value it becomes) for the k-th parameter of a wrapper."""
    if t == STRING:
        text = "t%d%s" % (k, SAMPLE_TEXT)
        return cpp_literal(text), json_text(text)
    if t == "Z":
        return "true", "true"
    if t == "I":
        value = -(7 + k) if k % 2 == 0 else 300 + k
        return str(value), str(value)
    if t == "J":
        if qual == "u32":
            return "0x80000001u", "2147483649"
        if qual == "adtype":
            return "-16", "-16"
        return "INT64_C(1250999896491)", "1250999896491"
    if t == "F":
        value = (k + 1) * 10.375 * (-1 if k % 2 else 1)
        bits = struct.unpack("<I", struct.pack("<f", value))[0]
        return repr(value) + "f", '{"f":%d}' % bits
    if t == "D":
        value = 2.25 + k
        bits = struct.unpack("<q", struct.pack("<d", value))[0]
        return repr(value), '{"d":%d}' % bits
    raise TableError("no sample for " + t)


def fixed_json(value, t):
    if t == STRING:
        return json_text(value[1:-1])
    return value


def wrapper_cases(b):
    out = [CPP_HEADER, "\n#include <cstdint>\n#include <ostream>\n#include <string>\n\n#include \"bridge/JavaBoundary.h\"\n\n",
           "namespace harness {\n\n",
           "// A wrapper's native result: its kind (the descriptor letter of the Java result, 'V' for none,\n",
           "// 'S' for a text) and its value.\n",
           "struct WrapperResult {\n    char kind = 'V';\n    std::int64_t i = 0;  // bool, int and long\n",
           "    double d = 0.0;      // float and double (a float converts exactly)\n    std::string s;\n\n",
           "    bool operator==(const WrapperResult& o) const {\n",
           "        return kind == o.kind && i == o.i && d == o.d && s == o.s;\n    }\n};\n\n",
           "inline std::ostream& operator<<(std::ostream& os, const WrapperResult& r) {\n",
           "    return os << r.kind << \"(\" << r.i << \", \" << r.d << \", \\\"\" << r.s << \"\\\")\";\n}\n\n",
           "inline WrapperResult resultVoid() {\n    return WrapperResult{};\n}\n",
           "inline WrapperResult resultBool(bool v) {\n    return WrapperResult{'Z', v ? 1 : 0, 0.0, {}};\n}\n",
           "inline WrapperResult resultInt(int v) {\n    return WrapperResult{'I', v, 0.0, {}};\n}\n",
           "inline WrapperResult resultLong(std::int64_t v) {\n    return WrapperResult{'J', v, 0.0, {}};\n}\n",
           "inline WrapperResult resultFloat(float v) {\n    return WrapperResult{'F', 0, v, {}};\n}\n",
           "inline WrapperResult resultDouble(double v) {\n    return WrapperResult{'D', 0, v, {}};\n}\n",
           "inline WrapperResult resultString(std::string v) {\n    return WrapperResult{'S', 0, 0.0, std::move(v)};\n}\n\n",
           "// One wrapper of the bridge table. simpleName is nullptr for a wrapper without a Java call.\n",
           "struct WrapperCase {\n    const char* wrapper;\n    const char* simpleName;\n    const char* method;\n",
           "    const char* signature;\n    const char* failureLog;  // nullptr: a failed lookup logs nothing\n",
           "    const char* answer;      // JSON answer scripted for the Java method; nullptr for void\n",
           "    const char* javaArgs;    // JSON array: what the sample arguments reach Java as\n",
           "    WrapperResult answered;  // the native result of the scripted answer\n",
           "    WrapperResult fallback;\n    WrapperResult (*invoke)();  // the wrapper with the sample arguments\n};\n\n",
           "inline const WrapperCase kWrapperCases[] = {\n"]
    for c in bridge_calls(b):
        cpp_args, java_args = [], []
        k = 0
        for kind, value, t, qual in c.args:
            if kind == "fixed":
                java_args.append(fixed_json(value, t))
                continue
            arg, js = sample(k, t, qual)
            k += 1
            cpp_args.append(arg)
            java_args.append(js)
        call = "%s(%s)" % (c.caller, ", ".join(cpp_args))
        if c.ret == "V":
            invoke = "[] {\n         %s;\n         return resultVoid();\n     }" % call
            answer, answered, fallback = "nullptr", "resultVoid()", "resultVoid()"
        else:
            invoke = "[] { return %s(%s); }" % (RESULT_OF[c.ret], call)
            answer, answered = cpp_literal(ANSWERS[c.ret][0]), ANSWERS[c.ret][1]
            fallback = "%s(%s)" % (RESULT_OF[c.ret], cpp_fallback(c.ret, c.fallback))
        out.append("    {%s, %s, %s, %s, %s, %s, %s, %s, %s,\n     %s},\n" % (
            cpp_string(c.caller), cpp_string(c.cls), cpp_string(c.method), cpp_string(c.desc), failure_line(c),
            answer, cpp_literal("[" + ",".join(java_args) + "]"), answered, fallback, invoke))
    for x in b.nocalls:
        if x.ret == "V":
            invoke = "[] {\n         %s();\n         return resultVoid();\n     }" % x.caller
            fallback = "resultVoid()"
        else:
            invoke = "[] { return %s(%s()); }" % (RESULT_OF[x.ret], x.caller)
            fallback = "%s(%s)" % (RESULT_OF[x.ret], cpp_fallback(x.ret, x.fallback))
        out.append("    {%s, nullptr, nullptr, %s, nullptr, nullptr, \"[]\", %s, %s,\n     %s},\n" % (
            cpp_string(x.caller), cpp_string(x.desc), fallback, fallback, invoke))
    out.append("};\n\n}  // namespace harness\n")
    return "".join(out)


def summary(b):
    bridge_calls = [c for c in b.calls if c.side == "bridge"]
    bridge_methods = {(c.cls, c.method) for c in bridge_calls}
    bridge_classes = {c.cls for c in bridge_calls}
    sdk_calls = {(c.cls, c.method) for c in b.calls if c.side == "sdk"}
    sdk_call_classes = {c.cls for c in b.calls if c.side == "sdk"}
    messenger = [n for n in b.natives if n.role == "hostApp"]
    share = [n for n in b.natives if n.side == "bridge" and n.role != "hostApp"]
    sdk_natives = [n for n in b.natives if n.side == "sdk"]
    sdk_native_classes = {n.cls for n in sdk_natives}
    return ("java boundary: %d wrappers over %d bridge methods on %d classes (+%d without a call), "
            "messenger %d, share service %d, SDK natives %d on %d classes, SDK calls %d on %d classes; "
            "%d natives, %d Java classes"
            % (len(bridge_calls), len(bridge_methods), len(bridge_classes), len(b.nocalls), len(messenger),
               len(share), len(sdk_natives), len(sdk_native_classes), len(sdk_calls), len(sdk_call_classes),
               len(b.natives), len(b.classes)))


def version_script(b):
    """The linker's version script of the product library: what Java can bind to, and nothing else."""
    names = ["JNI_OnLoad"] + [b.symbol(n) for n in b.natives]
    return ("/* Generated from the boundary tables by tools/gen_java_boundary.py; do not edit. */\n{\n  global:\n" +
            "".join("    %s;\n" % name for name in names) + "  local:\n    *;\n};\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--bridge", required=True, help="the bridge boundary table")
    parser.add_argument("--sdk", required=True, help="the SDK boundary table")
    parser.add_argument("--setting", action="append", default=[], metavar="NAME=VALUE")
    parser.add_argument("--out", required=True, help="output folder")
    parser.add_argument("--quiet", action="store_true")
    opts = parser.parse_args()
    settings = {}
    for s in opts.setting:
        name, sep, value = s.partition("=")
        if not sep:
            parser.error("--setting expects NAME=VALUE")
        settings[name] = value
    try:
        b = Boundary(settings, [("bridge", opts.bridge), ("sdk", opts.sdk)])
    except TableError as e:
        print("gen_java_boundary: error: %s" % e, file=sys.stderr)
        return 1
    out = opts.out
    java_files = []
    for cls in b.classes:
        path = os.path.join(out, "java", b.class_path(cls) + ".java")
        write_if_changed(path, stand_in(b, cls))
        java_files.append(path)
        if any(c_cls == cls for c_cls, _ in b.methods):
            path = os.path.join(out, "java", HARNESS_PACKAGE.replace(".", "/"), "hollow", cls + ".java")
            write_if_changed(path, hollow_twin(b, cls))
            java_files.append(path)
        if any(c_cls == cls and c.added for (c_cls, _), c in b.methods.items()):
            path = os.path.join(out, "java", HARNESS_PACKAGE.replace(".", "/"), "older", cls + ".java")
            write_if_changed(path, stand_in(b, cls, older=True))
            java_files.append(path)
    path = os.path.join(out, "java", HARNESS_PACKAGE.replace(".", "/"), "StandIns.java")
    write_if_changed(path, registry(b))
    java_files.append(path)
    write_if_changed(os.path.join(out, "java-sources.txt"), "".join(p + "\n" for p in java_files))
    # Changes whenever any generated Java source does, so the jar is rebuilt exactly then.
    digest = hashlib.sha256()
    for p in java_files:
        with open(p, "rb") as f:
            digest.update(p.encode() + b"\0" + f.read())
    write_if_changed(os.path.join(out, "java-sources.stamp"), digest.hexdigest() + "\n")
    write_if_changed(os.path.join(out, "include", "bridge", "JavaBoundary.h"), bridge_header(b))
    write_if_changed(os.path.join(out, "include", "sdk", "android", "JavaBoundary.h"), sdk_header(b))
    write_if_changed(os.path.join(out, "include", "harness", "JavaBoundaryTable.h"), table_header(b))
    write_if_changed(os.path.join(out, "jni_native_stubs.cpp"), stubs(b))
    write_if_changed(os.path.join(out, "bridge_wrappers.cpp"), wrapper_bodies(b))
    write_if_changed(os.path.join(out, "include", "harness", "BridgeWrapperCases.h"), wrapper_cases(b))
    write_if_changed(os.path.join(out, "jni_exports.txt"), "".join(b.symbol(n) + "\n" for n in b.natives))
    write_if_changed(os.path.join(out, "jni_exports.map"), version_script(b))
    if not opts.quiet:
        print(summary(b))
    return 0


if __name__ == "__main__":
    sys.exit(main())
