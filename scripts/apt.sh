# Sourced by the scripts that install Debian packages (scripts/setup.sh, scripts/web.sh), so both
# ask apt the same way: as root directly, otherwise through `sudo env DEBIAN_FRONTEND=...` (sudo
# drops the caller's environment), waiting for another apt's lock instead of failing, with apt's
# own output kept in a log file that is named, with its last lines, when something fails.
#   apt_missing PACKAGE...         prints the packages that are not installed, one a line
#   apt_privileged TAG COMMAND...  runs COMMAND as root (itself when root, else through sudo)
#   apt_install TAG LOG PACKAGE... reads the package lists and installs PACKAGE... with their
#                                  dependencies, one line a step; exits on failure
#   apt_update TAG LOG             reads the package lists again (after adding sources)
#   apt_fail TAG WHAT LOG          says WHAT failed, names LOG with its last lines, exits
# TAG starts each line the scripts print ("setup", "web").

apt_missing() {
  local p
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || echo "$p"
  done
}

apt_privileged() {
  local tag=$1
  shift
  if [ "$(id -u)" -eq 0 ]; then
    env DEBIAN_FRONTEND=noninteractive "$@"
  elif command -v sudo >/dev/null; then
    sudo env DEBIAN_FRONTEND=noninteractive "$@"
  else
    echo "$tag: $1 needs root, and this user is neither root nor has sudo; run $0 once as root" >&2
    exit 1
  fi
}

# Another apt (an unattended upgrade, a second checkout setting up) holds the lock for a while.
apt_get_waiting=(apt-get -y -o DPkg::Lock::Timeout=600)

apt_fail() {
  echo "$1: $2 failed; apt's output is in $3, its last lines:" >&2
  tail -n 15 "$3" >&2
  exit 1
}

apt_update() {
  local tag=$1 log=$2
  mkdir -p "$(dirname "$log")"
  apt_privileged "$tag" "${apt_get_waiting[@]}" update >>"$log" 2>&1 || apt_fail "$tag" "apt-get update" "$log"
}

apt_install() {
  local tag=$1 log=$2
  shift 2
  [ $# -gt 0 ] || return 0
  if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
    echo "$tag: Debian packages are missing ($*) and this user is neither root nor has sudo;" \
      "run $0 once as root" >&2
    exit 1
  fi
  mkdir -p "$(dirname "$log")"
  : >"$log"
  local started=$SECONDS
  echo "$tag: Debian packages missing ($#): $*"
  echo "$tag: [1/2] reading the package lists (apt-get update)"
  apt_update "$tag" "$log"
  echo "$tag: [2/2] installing them with their dependencies (a few minutes on a new machine; log: $log)"
  apt_privileged "$tag" "${apt_get_waiting[@]}" install --no-install-recommends "$@" >>"$log" 2>&1 ||
    apt_fail "$tag" "apt-get install" "$log"
  echo "$tag: done in $((SECONDS - started)) s"
}
