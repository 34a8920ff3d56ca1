#!/bin/sh
# The stress wave in instructions, which a busy machine does not change: counts the in-flight game frames'
# logic and physics (the same phases the benchmark times) and the plain Box2D steps of the same bodies
# under callgrind, and prints their ratio. Takes a few minutes.
#   bench/zombie_wave_instructions.sh [build/bench/bench/bench_zombie_wave]
set -eu
bench=${1:-build/bench/bench/bench_zombie_wave}
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
VELTMOOR_WAVE_COUNT=game valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/game" \
    "$bench" >/dev/null 2>&1 &
VELTMOOR_WAVE_COUNT=raw valgrind --tool=callgrind --collect-atstart=no --callgrind-out-file="$out/raw" \
    "$bench" >/dev/null 2>&1 &
wait
# The game run counts whole frames; keep the phases of the frame cost (physics, update, routines,
# tweens, cleanup), leaving out input, services and drawing.
game=$(callgrind_annotate --inclusive=yes --threshold=100 "$out/game" | awk '
    /\?\?\?:Veltmoor::Platform::PhysicsWorld::Simulate\(/ ||
    /\?\?\?:Veltmoor::Platform::Scene::RunUpdate\(/ ||
    /\?\?\?:Veltmoor::Platform::Scene::RunLateUpdate\(/ ||
    /\?\?\?:Veltmoor::Platform::Scene::RunRoutines\(/ ||
    /\?\?\?:Veltmoor::Platform::TweenManager::Update\(/ ||
    /\?\?\?:Veltmoor::Platform::Scene::FlushEndOfFrame\(/ { gsub(",", "", $1); sum += $1 }
    END { print sum }')
raw=$(callgrind_annotate "$out/raw" | awk '/PROGRAM TOTALS/ { gsub(",", "", $1); print $1 }')
awk -v g="$game" -v r="$raw" 'BEGIN {
    printf "in flight, game logic + physics: %.1f M instructions\n", g / 1e6
    printf "in flight, raw Box2D steps:      %.1f M instructions\n", r / 1e6
    printf "ratio:                           %.3fx (goal: at most 1.3x)\n", g / r }'
