#!/usr/bin/env bash
# scripts/apt.sh against fake apt-get, dpkg-query, sudo and id: how apt is asked as root, through
# sudo and with neither, and what a failure says. Nothing real is installed.
set -euo pipefail
repo=$(cd "$(dirname "$0")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() {
  echo "FAIL $1" >&2
  failures=$((failures + 1))
}

# A PATH of fakes and the few real tools the helper uses; `sudo` only where a case wants it.
fakes() {
  local bin=$work/$1/bin
  mkdir -p "$bin"
  for t in env mkdir dirname tail grep cat; do ln -s "$(command -v "$t")" "$bin/$t"; done
  printf '#!%s\necho %s\n' "$BASH" "$2" >"$bin/id"
  # Installed: whatever FAKE_INSTALLED names.
  printf '#!%s\n[[ " $FAKE_INSTALLED " == *" ${!#} "* ]] && echo "install ok installed"; exit 0\n' "$BASH" \
    >"$bin/dpkg-query"
  # Records who ran it, with which DEBIAN_FRONTEND, and fails `install` when FAKE_FAIL is set.
  printf '#!%s\necho "apt-get DEBIAN_FRONTEND=${DEBIAN_FRONTEND:-} SUDO=${FAKE_SUDO:-} $*" >>"%s"\necho "E: apt says no"\n[ -z "${FAKE_FAIL:-}" ] || [ "$1 $2 $3 $4" != "-y -o DPkg::Lock::Timeout=600 install" ]\n' \
    "$BASH" "$work/$1/calls" >"$bin/apt-get"
  if [ "$3" = sudo ]; then printf '#!%s\nexport FAKE_SUDO=1\nexec "$@"\n' "$BASH" >"$bin/sudo"; fi
  chmod +x "$bin"/*
  echo "$bin"
}

run() {  # CASE: runs apt_install with the case's fakes; output in $work/CASE/{out,err,status}
  local name=$1 bin=$2
  shift 2
  (cd "$repo" && env -i PATH="$bin" FAKE_INSTALLED="${FAKE_INSTALLED:-}" FAKE_FAIL="${FAKE_FAIL:-}" "$BASH" -c \
    'source scripts/apt.sh; mapfile -t m < <(apt_missing "$@"); apt_install test "$0" "${m[@]}"' \
    "$work/$name/apt.log" "$@" >"$work/$name/out" 2>"$work/$name/err") && echo 0 >"$work/$name/status" ||
    echo $? >"$work/$name/status"
}

# Root runs apt itself, with the front end apt needs unattended; only the missing packages.
bin=$(fakes root 0 "")
FAKE_INSTALLED="b" run root "$bin" a b c
grep -qx "apt-get DEBIAN_FRONTEND=noninteractive SUDO= -y -o DPkg::Lock::Timeout=600 install --no-install-recommends a c" \
  "$work/root/calls" || fail "root: $(cat "$work/root/calls")"
grep -q "apt says no" "$work/root/out" && fail "root: apt's own output reached the terminal"
grep -q "apt says no" "$work/root/apt.log" || fail "root: apt's output is not in the log"

# Anyone else goes through sudo, which would drop DEBIAN_FRONTEND unless `sudo env` passes it.
bin=$(fakes sudo 1000 sudo)
run sudo "$bin" a
grep -qx "apt-get DEBIAN_FRONTEND=noninteractive SUDO=1 -y -o DPkg::Lock::Timeout=600 update" "$work/sudo/calls" ||
  fail "sudo: $(cat "$work/sudo/calls")"
grep -q "SUDO=1 .* install --no-install-recommends a$" "$work/sudo/calls" || fail "sudo: no install through sudo"

# Neither root nor sudo: one line saying what to do, and apt is never asked.
bin=$(fakes nosudo 1000 "")
run nosudo "$bin" a b
[ "$(cat "$work/nosudo/status")" = 1 ] || fail "no sudo: exit status $(cat "$work/nosudo/status")"
[ ! -e "$work/nosudo/calls" ] || fail "no sudo: apt-get ran"
[ "$(wc -l <"$work/nosudo/err")" = 1 ] && grep -q "missing (a b).*neither root nor has sudo" "$work/nosudo/err" ||
  fail "no sudo: said $(cat "$work/nosudo/err")"

# Nothing missing: apt is never asked and nothing is said.
bin=$(fakes none 1000 "")
FAKE_INSTALLED="a b" run none "$bin" a b
[ "$(cat "$work/none/status")" = 0 ] && [ ! -e "$work/none/calls" ] && [ ! -s "$work/none/out" ] ||
  fail "nothing missing: status $(cat "$work/none/status"), said $(cat "$work/none/out")"

# A failed install names the log and shows its last lines.
bin=$(fakes failed 0 "")
FAKE_FAIL=1 run failed "$bin" a
[ "$(cat "$work/failed/status")" = 1 ] || fail "failed install: exit status $(cat "$work/failed/status")"
grep -q "apt-get install failed; apt's output is in $work/failed/apt.log" "$work/failed/err" &&
  grep -q "apt says no" "$work/failed/err" || fail "failed install: said $(cat "$work/failed/err")"

[ "$failures" -eq 0 ] && echo "scripts/apt.sh: every case passed"
exit $((failures > 0))
