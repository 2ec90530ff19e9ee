#!/usr/bin/env python3
"""The floor checker on small planted trees: each fault it must find, and what it must let pass."""

import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tools"))
import check_floors  # noqa: E402

# A small tree that keeps every rule: a rule, a manager, a screen, the roof, the engine and the SDK.
CLEAN = {
    "engine/base/Ref.h": "#pragma once\n#include <atomic>\n",
    "engine/scene/Node.h": '#pragma once\n#include "engine/base/Ref.h"\n',
    "sdk/core/Json.h": '#pragma once\n#include "BuildSettings.h"\n#include <string>\n',
    "Classes/IntVec2.h": "#pragma once\n",
    "Classes/app/Rules.h": '#pragma once\n#include "IntVec2.h"\n#include "sdk/core/Json.h"\n',
    "Classes/app/Rules.cpp": '#include "app/Rules.h"\n#include "bridge/QXAD.h"\n',
    "Classes/app/GameDataKeys.h": "#pragma once\n",
    "Classes/app/GameDataKeys.cpp": '#include "app/GameDataKeys.h"\n#include "app/GameDataService.h"\n',
    "Classes/app/GameDataService.h": "#pragma once\n",
    "Classes/app/GameDataService.cpp": '#include "app/GameDataService.h"\n#include "app/GameDataKeys.h"\n',
    "Classes/bridge/QXAD.h": "#pragma once\n",
    "Classes/bridge/QXAD.cpp": '#include "bridge/QXAD.h"\n#include "bridge/QXIAP.h"\n',
    "Classes/bridge/QXIAP.h": "#pragma once\n",
    "Classes/bridge/QXIAP.cpp": '#include "bridge/QXIAP.h"\n#include "bridge/QXAD.h"\n',
    "Classes/bridge/entries/Entries.cpp": '#include "hall/Hall.h"\n#include "shop/Shop.h"\n',
    "Classes/shop/Shop.h": '#pragma once\n#include "app/Rules.h"\n#include "engine/scene/Node.h"\n',
    "Classes/hall/Hall.h": '#pragma once\n#include "shop/Shop.h"\n#include "IntVec2.h"\n',
    "Classes/frame/Frame.cpp": '#include "hall/Hall.h"\n#include "bridge/JavaBoundary.h"\n',
}


def run(changes, tables=None):
    """The checker's faults on the clean tree with some files replaced (None removes a file)."""
    files = dict(CLEAN)
    files.update(changes)
    with tempfile.TemporaryDirectory() as root:
        for path, text in files.items():
            if text is None:
                continue
            full = os.path.join(root, path)
            os.makedirs(os.path.dirname(full), exist_ok=True)
            with open(full, "w") as handle:
                handle.write(text)
        # The real floors, but none of the real exceptions: they name files the planted tree lacks.
        return check_floors.check(root, tables or check_floors.Tables(exceptions=[]))


class FloorCheckTest(unittest.TestCase):
    def test_a_tree_that_keeps_the_rules_passes(self):
        self.assertEqual(run({}), [])

    def test_each_fault_is_named_by_file_and_line(self):
        cases = [
            ("upward include", {"Classes/app/Rules.cpp": '#include "app/Rules.h"\n\n#include "shop/Shop.h"\n'},
             'Classes/app/Rules.cpp:3: includes "shop/Shop.h", a floor-2 file (shop/), from floor 1'),
            ("a rule reaching a screen", {"Classes/IntVec2.h": '#pragma once\n#include "hall/Hall.h"\n'},
             'Classes/IntVec2.h:2: includes "hall/Hall.h", a floor-3 file (hall/), from floor 1 (top/)'),
            ("a screen reaching the roof", {"Classes/hall/Hall.h": '#pragma once\n#include "frame/Frame.h"\n',
                                            "Classes/frame/Frame.h": "#pragma once\n"},
             'Classes/hall/Hall.h:2: includes "frame/Frame.h", a floor-4 file (frame/), from floor 3'),
            ("the engine reaching the SDK", {"engine/scene/Node.h": '#pragma once\n#include "sdk/core/Json.h"\n'},
             'engine/scene/Node.h:2: includes "sdk/core/Json.h": engine includes nothing of sdk'),
            ("the SDK reaching the game", {"sdk/core/Json.h": '#pragma once\n#include "app/Rules.h"\n'},
             'sdk/core/Json.h:2: includes "app/Rules.h": sdk includes nothing of game'),
            ("the engine reading the settings", {"engine/base/Ref.h": '#include "BuildSettings.h"\n'},
             'engine/base/Ref.h:1: includes "BuildSettings.h": engine includes nothing of settings'),
            ("a missing header of ours", {"Classes/shop/Shop.cpp": '#include "shop/Gone.h"\n'},
             'Classes/shop/Shop.cpp:1: includes "shop/Gone.h", which is not in this tree'),
            ("a folder without a floor", {"Classes/misc/Thing.h": "#pragma once\n"},
             "Classes/misc/Thing.h:1: folder misc/ has no floor"),
            ("a circle of two rules", {"Classes/app/Other.h": '#pragma once\n#include "app/Rules.h"\n',
                                       "Classes/app/Rules.cpp": '#include "app/Rules.h"\n#include "app/Other.h"\n'},
             "Classes/app/Other.h:2: include circle among app/Other, app/Rules"),
        ]
        for name, changes, expected in cases:
            with self.subTest(name):
                faults = run(changes)
                # An upward include may close a circle too; the fault asked for must be among them.
                self.assertTrue(any(fault.startswith(expected) for fault in faults), faults)

    def test_an_include_relative_to_the_file_is_found(self):
        self.assertEqual(run({"Classes/shop/Shop.cpp": '#include "Shop.h"\n'}), [])

    def test_a_named_exception_lets_one_include_up_and_must_be_used(self):
        activity = {"Classes/activity/Activity.h": "#pragma once\n"}
        upward = dict(activity, **{"Classes/app/Rules.cpp": '#include "activity/Activity.h"\n'})
        tables = check_floors.Tables(exceptions=[("app/Rules", "activity/Activity", "planted")])
        self.assertEqual(run(upward, tables), [])
        # It lets that one include up, not another from the same file.
        other = dict(upward, **{"Classes/activity/Other.h": "#pragma once\n",
                                "Classes/app/Rules.cpp": '#include "activity/Activity.h"\n#include "activity/Other.h"\n'})
        self.assertEqual([fault.split(",")[0] for fault in run(other, tables)], ['Classes/app/Rules.cpp:2: includes "activity/Other.h"'])
        unused = run(activity, tables)
        self.assertEqual(len(unused), 1)
        self.assertIn("app/Rules -> activity/Activity is used by no include", unused[0])

    def test_the_factory_builds_screens_without_closing_a_circle(self):
        # A manager opens the hall through the factory; the hall includes that manager.
        factory = {"Classes/toolkit/UI_Creator.h": "#pragma once\n",
                   "Classes/toolkit/UI_Creator.cpp": '#include "toolkit/UI_Creator.h"\n#include "hall/Hall.h"\n',
                   "Classes/shop/Shop.cpp": '#include "shop/Shop.h"\n#include "toolkit/UI_Creator.h"\n'}
        tables = check_floors.Tables(exceptions=[("toolkit/UI_Creator", "*", "planted")])
        self.assertEqual(run(factory, tables), [])
        faults = run(factory)
        self.assertTrue(any(fault.startswith('Classes/toolkit/UI_Creator.cpp:2: includes "hall/Hall.h"')
                            for fault in faults), faults)
        self.assertTrue(any("include circle" in fault for fault in faults), faults)

    def test_only_the_allowed_pair_may_include_each_other(self):
        tables = check_floors.Tables(exceptions=[], allowed_circles=[])
        faults = run({}, tables)
        self.assertEqual(len(faults), 1)
        self.assertIn("include circle among bridge/QXAD, bridge/QXIAP", faults[0])

    def test_the_repository_keeps_its_floors(self):
        root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
        self.assertEqual(check_floors.check(os.path.abspath(root)), [])


if __name__ == "__main__":
    unittest.main()
