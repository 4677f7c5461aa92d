#!/usr/bin/env bash
# By hand, as root, not in CI: what a newcomer meets. Makes a fresh minimal Debian bookworm root,
# clones this repository into it (the committed HEAD, with a copy of ../shared beside it, as CI
# has it), and runs there the README's commands, timing each step:
#   scripts/fresh-root-check.sh [--package] [--install] [--keep]
#     (always)   .ci/run, which is scripts/test.sh
#     --package  scripts/package.sh afterwards, in the same root
#     --install  the package installed with `apt install ./….deb` into a second fresh root, and
#                the installed game run headless there (implies --package)
#     --keep     leave the roots in place (they are removed otherwise)
# The minimal root is downloaded once a day into ~/.cache/lumisalon (FRESH_CACHE) and unpacked
# from there; the roots go under /var/tmp (FRESH_DIR). Each step's log is named as it ends.
set -euo pipefail
cd "$(dirname "$0")/.."
repo=$PWD

package=0 install=0 keep=0
for arg in "$@"; do
  case "$arg" in
    --package) package=1 ;;
    --install) package=1 install=1 ;;
    --keep) keep=1 ;;
    *) echo "fresh-root-check: unknown option $arg (--package, --install, --keep)" >&2; exit 2 ;;
  esac
done
[ "$(id -u)" -eq 0 ] || { echo "fresh-root-check: run as root (it makes and enters chroots)" >&2; exit 1; }
command -v debootstrap >/dev/null || { echo "fresh-root-check: needs debootstrap (apt-get install debootstrap)" >&2; exit 1; }
shared=$repo/../shared
[ -d "$shared" ] || { echo "fresh-root-check: no ../shared beside the checkout" >&2; exit 1; }

mirror=http://deb.debian.org/debian
cache=${FRESH_CACHE:-$HOME/.cache/lumisalon}
tarball=$cache/minbase-bookworm-$(date -u +%Y%m%d).tgz
work=$(mktemp -d "${FRESH_DIR:-/var/tmp}/lumisalon-fresh-XXXXXX")
logs=$work/logs
mkdir -p "$cache" "$logs"
roots=()

unmount_root() {
  local root=$1 m
  for m in dev/pts dev proc; do
    if mountpoint -q "$root/$m"; then umount -l "$root/$m" || true; fi
  done
}
cleanup() {
  local root
  for root in "${roots[@]}"; do unmount_root "$root"; done
  if [ $keep = 0 ]; then
    for root in "${roots[@]}"; do rm -rf --one-file-system "$root"; done
  fi
  echo "fresh-root-check: logs in $logs"
}
trap cleanup EXIT

# Runs "$@" with its output in $logs/NAME.log and says how long it took; a failure shows the
# log's end and stops the check.
step() {
  local name=$1
  shift
  local start=$SECONDS status=0
  echo "fresh-root-check: $name ..."
  "$@" >"$logs/$name.log" 2>&1 || status=$?
  if [ $status = 0 ]; then
    echo "fresh-root-check: $name: ok in $((SECONDS - start)) s"
  else
    echo "fresh-root-check: $name: FAILED (exit $status) after $((SECONDS - start)) s; $logs/$name.log ends:" >&2
    tail -n 30 "$logs/$name.log" >&2
    exit 1
  fi
}

make_tarball() {
  local scratch
  scratch=$(mktemp -d "$work/tarball-XXXXXX")
  debootstrap --variant=minbase --make-tarball="$tarball.part" bookworm "$scratch" "$mirror"
  mv "$tarball.part" "$tarball"
  rm -rf "$scratch"
}

# A fresh root as a new machine has it: the minimal system, the security and update suites, a
# name server, /proc and /dev.
new_root() {
  local root=$1
  debootstrap --variant=minbase --unpack-tarball="$tarball" bookworm "$root" "$mirror"
  cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
  cp /etc/resolv.conf "$root/etc/resolv.conf"
  # A machine whose registry traffic passes a proxy with its own certificate authority (named by
  # NODE_EXTRA_CA_CERTS) lends it to the root, or npm there refuses the registry.
  if [ -r "${NODE_EXTRA_CA_CERTS:-}" ]; then cp "$NODE_EXTRA_CA_CERTS" "$root/root/host-ca.crt"; fi
  mount -t proc proc "$root/proc"
  mount --bind /dev "$root/dev"
  mount --bind /dev/pts "$root/dev/pts"
}

# The committed HEAD, cloned as CI clones it, with a read-only shared/ beside it.
clone_into() {
  local root=$1
  mkdir -p "$root/ci"
  git clone --quiet --no-local "$repo" "$root/ci/lumisalon"
  cp -rL "$shared" "$root/ci/shared"
  chmod -R a-w "$root/ci/shared"
}

in_root() {
  local root=$1
  shift
  local ca=()
  [ -f "$root/root/host-ca.crt" ] && ca=(NODE_EXTRA_CA_CERTS=/root/host-ca.crt npm_config_cafile=/root/host-ca.crt)
  chroot "$root" /usr/bin/env -i HOME=/root PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    LANG=C.UTF-8 "${ca[@]}" /bin/bash -c "$*" </dev/null
}

[ -s "$tarball" ] || step download-minimal-root make_tarball
first=$work/root1
roots+=("$first")
step make-root new_root "$first"
step clone clone_into "$first"
step ci-run in_root "$first" "cd /ci/lumisalon && CI=true bash .ci/run"
grep -E "tests passed|tests failed" "$logs/ci-run.log" | tail -1 || true
if [ $package = 1 ]; then
  step package in_root "$first" "cd /ci/lumisalon && scripts/package.sh"
  cat "$logs/package.log"
fi
if [ $install = 1 ]; then
  second=$work/root2
  roots+=("$second")
  step make-second-root new_root "$second"
  deb=$(ls "$first"/ci/lumisalon/build/lumisalon_*.deb | head -1)
  cp "$deb" "$second/root/"
  step apt-install in_root "$second" \
    "apt-get update && DEBIAN_FRONTEND=noninteractive apt-get install -y ./root/$(basename "$deb")"
  # As a player's session has it: /usr/games on the PATH, which the menu entry relies on.
  step headless-run in_root "$second" \
    "export PATH=\$PATH:/usr/games; mkdir -p /tmp/run && cd /tmp/run && command -v lumisalon && grep '^Exec=' /usr/share/applications/lumisalon.desktop && SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy lumisalon --headless --frames 120 --data-dir /tmp/run/data --screenshot /tmp/run/title.png 2>/tmp/run/stderr.txt; status=\$?; ls -l /tmp/run/title.png; echo \"exit status \$status; its stderr (\$(wc -c </tmp/run/stderr.txt) bytes):\"; cat /tmp/run/stderr.txt; exit \$status"
  cat "$logs/headless-run.log"
  cp "$second/tmp/run/title.png" "$logs/installed-title.png"
  echo "fresh-root-check: the installed game's title is in $logs/installed-title.png"
fi
echo "fresh-root-check: all steps passed"
