#!/usr/bin/env bash
# The Debian packages KELVA needs, in one list for the quick start's two commands: those that
# build the programs, and those that the tests need as well. Missing ones are installed with
# apt-get, as root, or through sudo when not root; without either it says what to install.
#
#   tools/debian-packages.sh build            installs the missing packages of the build
#   tools/debian-packages.sh build test       and those of the tests (as .ci/run does)
#   tools/debian-packages.sh --list build     prints the packages of the build, one a line
#
# Sourced (as by .ci/run), it defines the lists and kelva_install_missing without running.

# Each package with what shows it is there: a command on the PATH, or a file. The lists are
# read by name (kelva_LIST_packages).
# shellcheck disable=SC2034
kelva_build_packages=(
  "g++ command g++"
  "cmake command cmake"
  "make command make"
)
# shellcheck disable=SC2034
kelva_test_packages=(
  "libgtest-dev file /usr/include/gtest/gtest.h"  # GoogleTest, for the unit tests
  "python3 command python3"                      # the install, document and CSV checks
  "zlib1g-dev file /usr/include/zlib.h"          # reading the browser's screenshots
  "libxml2-utils command xmllint"                # every picture parsed as XML
  "strace command strace"                        # the files a run opens
  "groff-base command groff"                     # the manual pages rendered
  "man-db command man"                           # and shown as man shows them
  "dpkg-dev command dpkg-shlibdeps"              # the Debian package's dependencies
  "lintian command lintian"                      # and its check
  "chromium chromium chromium"                   # the survey page in a real browser
  "librsvg2-dev file /usr/include/librsvg-2.0/librsvg/rsvg.h"  # PNG and PDF pictures
  "pkg-config command pkg-config"                # which finds librsvg's headers
  "poppler-utils command pdfinfo"                # the PDF pictures' pages read
  "clang-format command clang-format"            # the layout of the sources checked
)

# The names of the packages of the given lists (build, test), one a line.
kelva_package_names() {
  local list entry
  for list in "$@"; do
    local -n packages="kelva_${list}_packages"
    for entry in "${packages[@]}"; do echo "${entry%% *}"; done
  done
}

# Whether the package of a list entry is there. Chromium may also be one of its own, named by
# KELVA_CHROMIUM, as the browser test takes it.
kelva_package_present() {
  local kind what
  read -r _ kind what <<< "$1"
  case $kind in
    command) command -v "$what" > /dev/null 2>&1 ;;
    file) [[ -e $what ]] ;;
    chromium) [[ -n ${KELVA_CHROMIUM:-} ]] || command -v chromium > /dev/null 2>&1 ;;
  esac
}

# Installs the packages of the given lists that are missing; says which first. Returns 0 when
# nothing was missing or all were installed, 1 (after one line saying why) when they could not
# be.
kelva_install_missing() {
  local list entry missing=()
  for list in "$@"; do
    local -n packages="kelva_${list}_packages"
    for entry in "${packages[@]}"; do
      kelva_package_present "$entry" || missing+=("${entry%% *}")
    done
  done
  [[ ${#missing[@]} -eq 0 ]] && return 0
  local as_root=()
  if [[ $(id -u) -ne 0 ]]; then
    if ! command -v sudo > /dev/null 2>&1; then
      echo "debian-packages: ${missing[*]} missing; installing them needs root or sudo:" \
        "as root, run apt-get install ${missing[*]}" >&2
      return 1
    fi
    as_root=(sudo)
  fi
  if ! command -v apt-get > /dev/null 2>&1; then
    echo "debian-packages: ${missing[*]} missing, and apt-get is not here: install them with" \
      "the system's own package manager" >&2
    return 1
  fi
  echo "== installing ${missing[*]}"
  if ! "${as_root[@]}" apt-get update -q ||
    ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}"; then
    echo "debian-packages: apt-get could not install ${missing[*]}" >&2
    return 1
  fi
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  set -euo pipefail
  usage="usage: $0 [--list] build|test..."
  list_only=false
  if [[ ${1:-} == --list ]]; then
    list_only=true
    shift
  fi
  [[ $# -gt 0 ]] || { echo "$usage" >&2; exit 2; }
  for list in "$@"; do
    [[ $list == build || $list == test ]] || { echo "$usage" >&2; exit 2; }
  done
  if $list_only; then
    kelva_package_names "$@"
  else
    kelva_install_missing "$@" || exit 2
  fi
fi
