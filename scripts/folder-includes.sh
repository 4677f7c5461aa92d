#!/usr/bin/env bash
# Lists, for each folder of the game (Classes/*) and for engine/ and src/, the other folders its
# files include, and fails when the folders of Classes/ include each other in a loop or when the
# engine includes the game or the executable. A loop means no folder can be read, tested or reused
# without the others; the scene table (Classes/shared/SceneTable.h) is how screens open each other
# without one.
set -euo pipefail
cd "$(dirname "$0")/.."

folders=$(cd Classes && ls -d */ | tr -d /)
edges=$(mktemp)
trap 'rm -f "$edges"' EXIT

for folder in $folders; do
  used=$(grep -rhoE '^#include "[A-Za-z_]+/' "Classes/$folder" | sed -E 's/#include "([A-Za-z_]+)\//\1/' |
           sort -u | grep -vx "$folder" || true)
  echo "Classes/$folder -> $(echo $used)"
  for other in $used; do
    if [ -d "Classes/$other" ]; then echo "$folder $other" >>"$edges"; fi
  done
  echo "$folder $folder" >>"$edges"  # every folder takes part, even one that includes no other
done

status=0
for layer in engine src; do
  used=$(grep -rhoE '^#include "[A-Za-z_]+/' "$layer" | sed -E 's/#include "([A-Za-z_]+)\//\1/' | sort -u |
           grep -vx "$layer" || true)
  echo "$layer -> $(echo $used)"
done
if grep -rlE '^#include "(app|menus|salon|minigames|toolkit|shared)/' engine src --include=*.h --include=*.cpp |
     grep '^engine/'; then
  echo "the engine includes the game (above)" >&2
  status=1
fi

if ! order=$(tsort "$edges" 2>&1 >/dev/null); then status=1; fi
if [ -n "$order" ]; then
  echo "the folders of Classes/ include each other in a loop:" >&2
  echo "$order" >&2
  status=1
fi
exit $status
