#!/usr/bin/env bash
# By hand, not in CI: kills the game at every step of saving a language choice and checks that
# the next launch speaks the old language or the new one, never a third.
#   scripts/kill-language.sh [ROUNDS]   (default 75 rounds of every kill point)
# A small preload library stops the process with SIGKILL at the Nth fsync or rename it makes
# (before or after the rename itself), which is where a crash or a power cut can tear a save.
# The choice on a French device is German: old = French (1), new = German (2).
set -euo pipefail
cd "$(dirname "$0")/.."
rounds=${1:-75}
game=${LUMI_GAME:-build/lumisalon}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cat >"$work/killat.c" <<'C'
#define _GNU_SOURCE
#include <dlfcn.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
static int seen, target = -1;
static void point(void) {
  if (target < 0) target = getenv("KILL_AT") ? atoi(getenv("KILL_AT")) : 0;
  if (++seen == target) raise(SIGKILL);
}
int fsync(int fd) {
  static int (*real)(int);
  if (!real) real = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
  point();
  return real(fd);
}
int rename(const char* from, const char* to) {
  static int (*real)(const char*, const char*);
  if (!real) real = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
  point();
  const int result = real(from, to);
  point();
  return result;
}
C
cc -shared -fPIC -O1 -o "$work/killat.so" "$work/killat.c" -ldl

printf 'wait 0.5\ntap 625 850\nwait 1.0\ntap 580 740\nwait 0.5\n' >"$work/choose.txt"
printf 'wait 0.1\n' >"$work/look.txt"
run() {  # data-dir, script, trace
  "$game" --headless --seed 1 --lang fr --data-dir "$1" --script "$2" --trace "$3" 2>/dev/null
}
language_of() {  # the language the title tells the host at launch
  grep -m1 '"method":"call_multilang"' "$1" | sed 's/.*"args":\["\([0-9]*\)"\].*/\1/'
}

# How many kill points a whole save has.
mkdir "$work/count"
KILL_AT=100000 LD_PRELOAD="$work/killat.so" run "$work/count" "$work/choose.txt" "$work/count.jsonl" || true
points=$(grep -c '"op":"flush"' "$work/count.jsonl")
points=$((points * 4))
echo "kill-language: $points kill points a save, $rounds rounds"

kills=0 old=0 new=0 third=0
sweep() {
for ((round = 0; round < rounds; round++)); do
  for ((at = 1; at <= points; at++)); do
    data="$work/data-$at"
    rm -rf "$data"
    mkdir "$data"
    KILL_AT=$at LD_PRELOAD="$work/killat.so" run "$data" "$work/choose.txt" "$work/killed.jsonl" && status=0 || status=$?
    [ "$status" -eq 137 ] && kills=$((kills + 1))
    run "$data" "$work/look.txt" "$work/next.jsonl"
    case "$(language_of "$work/next.jsonl")" in
      1) old=$((old + 1)) ;;
      2) new=$((new + 1)) ;;
      *) third=$((third + 1)); echo "kill point $at: a third language: $(language_of "$work/next.jsonl")" ;;
    esac
  done
done
}
# The shell reports each killed run on standard error; what matters is said on standard output.
sweep 2>/dev/null
echo "kill-language: $kills kills; next launch old language $old, new language $new, another $third"
[ "$third" -eq 0 ]
