#!/usr/bin/env python3
"""The include check on small trees: what it accepts, and that it names the file and line it refuses."""

import pathlib
import subprocess
import sys
import tempfile
import unittest

SCRIPT = pathlib.Path(__file__).resolve().parents[2] / "scripts" / "check-includes"

PLATFORM_CMAKE = """\
veltmoor_module(platform_core   platform/core)
veltmoor_module(platform_time   platform/time    DEPS veltmoor_platform_core)
veltmoor_module(platform_scene  platform/scene   DEPS veltmoor_platform_time)
veltmoor_module(platform_input  platform/input   DEPS veltmoor_platform_core SDL2::SDL2)
"""
GAME_CMAKE = "veltmoor_module(game_level game/level DEPS veltmoor_platform_scene)\n"
CONTENT_CMAKE = "veltmoor_module(content content DEPS veltmoor_game_level)\n"


class CheckIncludes(unittest.TestCase):
    def run_on(self, files):
        with tempfile.TemporaryDirectory() as tmp:
            root = pathlib.Path(tmp)
            tree = {"platform/CMakeLists.txt": PLATFORM_CMAKE, "game/CMakeLists.txt": GAME_CMAKE,
                    "content/CMakeLists.txt": CONTENT_CMAKE, **files}
            for name, text in tree.items():
                (root / name).parent.mkdir(parents=True, exist_ok=True)
                (root / name).write_text(text)
            result = subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)
            return result.returncode, result.stdout

    def test_accepts_includes_that_point_down_directly_or_through_a_dependency(self):
        code, out = self.run_on({
            "app/Game.cpp": '#include "content/GameScene.h"\n#include "platform/core/Log.h"\n',
            "content/GameScene.cpp": '#include "game/level/Level.h"\n#include <vector>\n',
            "game/level/Level.cpp": '#include "platform/scene/Scene.h"\n#include "platform/core/Log.h"\n',
            "platform/scene/Scene.cpp": '#include "platform/time/Time.h"\n#include "platform/core/Rect.h"\n',
        })
        self.assertEqual((code, out), (0, ""))

    def test_refuses_each_kind_of_upward_or_sideways_include_with_file_and_line(self):
        cases = [
            ("platform/core/Log.cpp", '#include <string>\n#include "game/level/Level.h"\n',
             "platform/core/Log.cpp:2: includes game/level/Level.h: platform/ may not include game/"),
            ("game/level/Level.h", '#include "content/GameScene.h"\n',
             "game/level/Level.h:1: includes content/GameScene.h: game/ may not include content/"),
            ("content/GameScene.cpp", '\n\n#include "app/Game.h"\n',
             "content/GameScene.cpp:3: includes app/Game.h: content/ may not include app/"),
            # The platform folders' own order, read from its CMakeLists.txt.
            ("platform/time/Time.cpp", '#include "platform/scene/Scene.h"\n',
             "platform/time/Time.cpp:1: includes platform/scene/Scene.h: platform/time does not depend on "
             "platform/scene"),
            ("platform/input/Input.cpp", '#include "platform/time/Time.h"\n',
             "platform/input/Input.cpp:1: includes platform/time/Time.h: platform/input does not depend on "
             "platform/time"),
            ("game/level/Level.cpp", '#include "Level.h"\n',
             "game/level/Level.cpp:1: includes Level.h: write project includes from the repository root"),
        ]
        for name, text, expected in cases:
            with self.subTest(name):
                code, out = self.run_on({name: text})
                self.assertEqual(code, 1)
                self.assertIn(expected, out)

    def test_the_repository_itself_passes(self):
        result = subprocess.run([sys.executable, str(SCRIPT)], capture_output=True, text=True)
        self.assertEqual(result.returncode, 0, result.stdout)


if __name__ == "__main__":
    unittest.main()
