#!/usr/bin/env python3
"""The boundary generator refuses malformed tables and names the natives as JNI binds them."""

import os
import subprocess
import sys
import tempfile
import unittest

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GENERATOR = os.path.join(ROOT, "tools", "gen_java_boundary.py")
sys.path.insert(0, os.path.join(ROOT, "tools"))
import gen_java_boundary  # noqa: E402

PACKAGES = {
    "javaPackageBridge": "p/bridge", "javaPackageGameServices": "p/game", "javaPackageBilling": "p/billing",
    "javaPackageAnalytics": "p/analytics", "javaPackageRemoteConfig": "p/rc", "javaPackageHostApp": "p/host_app",
    "javaPackageSdk": "p/sdk", "appPackageName": "p.app", "appVersionName": "1.0", "appVersionCode": "1",
}
GOOD_BRIDGE = "call\tbridge\tQXJni\thasAd\t(Ljava/lang/String;)Z\thasAdJNI\tplacement\tfalse\tlog\tfalse\n"
GOOD_SDK = "native\tsdk\tNBHelper\tinitContext\t()V\tinstall\tcalling\n"


def run(bridge, sdk=GOOD_SDK, **settings):
    values = dict(PACKAGES, **settings)
    with tempfile.TemporaryDirectory() as tmp:
        paths = []
        for name, text in (("bridge.tsv", bridge), ("sdk.tsv", sdk)):
            path = os.path.join(tmp, name)
            with open(path, "w") as f:
                f.write(text)
            paths.append(path)
        args = [sys.executable, GENERATOR, "--bridge", paths[0], "--sdk", paths[1], "--out", os.path.join(tmp, "out")]
        for k, v in values.items():
            args += ["--setting", "%s=%s" % (k, v)]
        result = subprocess.run(args, capture_output=True, text=True)
        exports = ""
        if result.returncode == 0:
            with open(os.path.join(tmp, "out", "jni_exports.txt")) as f:
                exports = f.read()
        return result, exports


class Refusals(unittest.TestCase):
    CASES = [
        ("malformed descriptor", GOOD_BRIDGE.replace("(Ljava/lang/String;)Z", "(Ljava/lang/String)Z"), "malformed"),
        ("argument count", GOOD_BRIDGE.replace("\tplacement\t", "\tplacement,flag\t"), "2 Java arguments"),
        ("fallback type", GOOD_BRIDGE.replace("\tfalse\tlog", "\t\"\"\tlog"), "does not fit"),
        ("fixed text for a boolean", GOOD_BRIDGE.replace("(Ljava/lang/String;)Z", "(Z)Z").replace(
            "\tplacement\t", "\t\"x\"\t"), "fixed text"),
        ("two descriptors", GOOD_BRIDGE + GOOD_BRIDGE.replace("(Ljava/lang/String;)Z", "(Ljava/lang/String;J)Z")
         .replace("hasAdJNI\tplacement", "hasAd2JNI\tplacement,mask:u32"), "two descriptors"),
        ("overloaded native", GOOD_BRIDGE + "native\tbridge\tPubShareService\tendDirector\t()V\tlog\tcalling\n"
         "native\tbridge\tPubShareService\tendDirector\t()V\tlog\tcalling\n", "overloaded native"),
        ("unknown role", GOOD_BRIDGE.replace("call\tbridge", "call\tads"), "unknown role"),
        ("thread policy", GOOD_BRIDGE + "native\tbridge\tPubShareService\tendDirector\t()V\tlog\tui\n", "thread"),
        ("wrapper twice", GOOD_BRIDGE + GOOD_BRIDGE.replace("QXJni\thasAd", "QXJni\thasAdToo"), "twice"),
        ("wrapper fallback from the caller", GOOD_BRIDGE.replace("\tfalse\tlog", "\tdefault\tlog"), "fixed value"),
        ("a secret that is no text", GOOD_BRIDGE.replace("(Ljava/lang/String;)Z", "(I)Z").replace(
            "\tplacement\t", "\tlevel:secret\t"), "text parameter"),
        ("release name", GOOD_BRIDGE.replace("\tfalse\n", "\tfalse\tNew Release\n"), "bad release name"),
    ]

    def test_malformed_rows_stop_the_build_with_their_line(self):
        for name, table, message in self.CASES:
            with self.subTest(name):
                result, _ = run(table)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(message, result.stderr)
                self.assertRegex(result.stderr, r"bridge\.tsv:\d+|setting")

    def test_a_package_that_is_not_a_java_package(self):
        for value in ("p/class/x", "p.dotted", "p//x", "9p/x"):
            with self.subTest(value):
                result, _ = run(GOOD_BRIDGE, javaPackageBridge=value)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn("not a valid Java package", result.stderr)


class Twins(unittest.TestCase):
    def test_the_older_twin_lacks_the_methods_of_later_releases_and_secrets_are_listed(self):
        sdk = (GOOD_SDK
               + "call\tsdk\tNBUserDefault\tgetStringForKey\t(Ljava/lang/String;Ljava/lang/String;)Ljava/lang/String;"
               "\tget\tkey,fallback\tdefault\tconsole\t\"\"\n"
               + "call\tsdk\tNBUserDefault\tsetSecretForKey\t(Ljava/lang/String;Ljava/lang/String;)V"
               "\tset\tkey,value:secret\t-\tconsole\t-\tsecure-store\n")
        with tempfile.TemporaryDirectory() as tmp:
            paths = []
            for name, text in (("bridge.tsv", GOOD_BRIDGE), ("sdk.tsv", sdk)):
                paths.append(os.path.join(tmp, name))
                with open(paths[-1], "w") as f:
                    f.write(text)
            out = os.path.join(tmp, "out")
            args = [sys.executable, GENERATOR, "--bridge", paths[0], "--sdk", paths[1], "--out", out, "--quiet"]
            for k, v in PACKAGES.items():
                args += ["--setting", "%s=%s" % (k, v)]
            result = subprocess.run(args, capture_output=True, text=True)
            self.assertEqual(result.returncode, 0, result.stderr)
            with open(os.path.join(out, "java", "puzzle", "harness", "older", "NBUserDefault.java")) as f:
                older = f.read()
            self.assertIn("getStringForKey(", older)
            self.assertNotIn("setSecretForKey", older)
            self.assertFalse(os.path.exists(os.path.join(out, "java", "puzzle", "harness", "older", "QXJni.java")))
            with open(os.path.join(out, "java", "puzzle", "harness", "StandIns.java")) as f:
                self.assertIn('{"NBUserDefault", "setSecretForKey", "1"}', f.read())


class Symbols(unittest.TestCase):
    def test_symbols_follow_the_package_settings_with_jni_mangling(self):
        table = GOOD_BRIDGE + "native\thostApp\tUnityMessenger\tonAppQuitN\t()V\tend\tengine\n"
        result, exports = run(table)
        self.assertEqual(result.returncode, 0, result.stderr)
        self.assertEqual(exports.split(), ["Java_p_host_1app_UnityMessenger_onAppQuitN",
                                           "Java_p_sdk_NBHelper_initContext"])

    def test_mangling_escapes(self):
        self.assertEqual(gen_java_boundary.mangle("a_b;c[d/\u00e9"), "a_1b_2c_3d__000e9")


if __name__ == "__main__":
    unittest.main()
