#!/usr/bin/env bash
# The README's two commands on a bare Debian 12: a root file system made by debootstrap with
# git alone, the project cloned into it (its committed HEAD), and then, in a chroot:
#
#   1. a user without sudo runs the first command: it must stop, naming what to install;
#   2. the user, given sudo, runs the first command: it installs the build's packages through
#      sudo, builds and converts the example, and prints the lines the README shows;
#   3. root (who has no sudo to use) runs the second command, bash .ci/run: it installs the
#      tests' packages and every test passes.
#
# Each step's output is kept in LOGDIR; the summary says what each command installed. Run by
# hand, as root (debootstrap and chroot need it), before a release; it takes a while and
# fetches Debian's packages from the mirror.
#
#   tools/bare-machine-test.sh [--keep] [--mirror URL] [LOGDIR]
#
# --keep leaves the root file system (in LOGDIR/root) for a look. Exit status 0 when every step
# ends as it should, 1 when one does not, 2 when the test itself cannot be made.
set -euo pipefail

source_dir=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
mirror=http://deb.debian.org/debian
keep=false
logs=
while [[ $# -gt 0 ]]; do
  case $1 in
    --keep) keep=true ;;
    --mirror) mirror=$2; shift ;;
    -*) echo "usage: $0 [--keep] [--mirror URL] [LOGDIR]" >&2; exit 2 ;;
    *) logs=$1 ;;
  esac
  shift
done
fail() { echo "bare-machine-test: $*" >&2; exit 2; }
[[ $(id -u) -eq 0 ]] || fail "debootstrap and chroot need root"
command -v debootstrap > /dev/null || fail "debootstrap is missing: apt-get install debootstrap"
logs=${logs:-$(mktemp -d "${TMPDIR:-/tmp}/kelva-bare-XXXXXX")}
mkdir -p "$logs"
logs=$(cd "$logs" && pwd)
root=$logs/root
[[ ! -e $root ]] || fail "$root exists already"

# The quick start's two commands, as the README gives them.
# shellcheck disable=SC2016
mapfile -t commands < <(sed -n '/^## Quick start/,/^## /p' "$source_dir/README.md" |
  sed -n '/^```sh$/,/^```$/p' | sed '1d;$d')
[[ ${#commands[@]} -eq 2 ]] || fail "the README's quick start is not two commands"

mounted=()
# shellcheck disable=SC2317  # run by the trap
unmount_all() {
  local i
  for ((i = ${#mounted[@]} - 1; i >= 0; i--)); do umount -R "${mounted[i]}" || true; done
  mounted=()
  if ! $keep && [[ -d $root ]]; then rm -rf --one-file-system "$root"; fi
}
trap unmount_all EXIT
mount_in() {  # mount_in TARGET MOUNT-ARGUMENTS...
  mkdir -p "$root$1"
  mount "${@:2}" "$root$1"
  mounted+=("$root$1")
}

echo "== debootstrap bookworm (minbase and git) into $root"
debootstrap --variant=minbase --include=git bookworm "$root" "$mirror" > "$logs/debootstrap.log" 2>&1 ||
  fail "debootstrap failed; see $logs/debootstrap.log"
cp /etc/resolv.conf /etc/hosts "$root/etc/"
mount_in /proc -t proc proc
mount_in /sys -t sysfs sysfs
# The host's devices with their pts and shm (Chromium needs both); as a slave, so that nothing
# mounted or unmounted below the chroot's /dev reaches the host's.
mount_in /dev --rbind /dev
mount --make-rslave "$root/dev"

# home_in_chroot USER: the home folder of USER inside the chroot.
home_in_chroot() {
  if [[ $1 == root ]]; then echo /root; else echo "/home/$1"; fi
}

chroot "$root" useradd --create-home --shell /bin/bash kelva
# Each user's own clone, in their home.
for user in kelva root; do
  git clone --quiet "$source_dir" "$root$(home_in_chroot "$user")/kelva"
done
chroot "$root" chown -R kelva:kelva "$(home_in_chroot kelva)/kelva"

# in_chroot USER LOG COMMAND: the command run by USER's login shell in their clone, with a
# clean environment; its output goes to LOG, and its exit status is returned.
in_chroot() {
  local user=$1 log=$2 command=$3 home
  home=$(home_in_chroot "$user")
  chroot "$root" /usr/bin/env -i HOME="$home" LANG=C.UTF-8 TERM=dumb \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    setpriv --reuid="$user" --regid="$user" --init-groups \
    bash -c "cd ~/kelva && $command" < /dev/null > "$log" 2>&1
}
installed() { grep '^== installing' "$1" | sed 's/^== installing /    installed: /' || true; }

status=0
echo "== 1. the first command as a user without sudo"
if in_chroot kelva "$logs/1-user-without-sudo.log" "${commands[0]}"; then
  echo "   it did not stop"; status=1
else
  sed 's/^/    /' "$logs/1-user-without-sudo.log"
  grep -q 'needs root or sudo' "$logs/1-user-without-sudo.log" || status=1
fi

echo "== 2. the first command as a user with sudo"
chroot "$root" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q sudo > "$logs/sudo.log" 2>&1 ||
  fail "sudo could not be installed; see $logs/sudo.log"
echo 'kelva ALL=(ALL) NOPASSWD: ALL' > "$root/etc/sudoers.d/kelva"
if in_chroot kelva "$logs/2-user-with-sudo.log" "${commands[0]}"; then
  installed "$logs/2-user-with-sudo.log"
  sed -n '/^ Wrote /,$p' "$logs/2-user-with-sudo.log" | sed 's/^/    /'
else
  echo "   it failed: see $logs/2-user-with-sudo.log"; status=1
fi

echo "== 3. the second command as root"
if in_chroot root "$logs/3-root.log" "${commands[1]}"; then
  installed "$logs/3-root.log"
  grep -E 'tests passed|^== tests' "$logs/3-root.log" | sed 's/^/    /'
else
  installed "$logs/3-root.log"
  echo "   it failed: see $logs/3-root.log"; status=1
fi

echo "== logs in $logs"
[[ $status -eq 0 ]] && echo "the README's two commands work on a bare Debian 12" ||
  echo "a step did not end as it should"
exit $status
