#!/usr/bin/env bash
# Runs kelva-read on one case of read_cases/ and writes what it produced into the case folder:
# stdout, stderr and status (kelva-read writes no file). The case's args file gives the
# command-line arguments, one per line, and its answers file, if it has one, standard input.
# Review the result by eye (git diff) before committing it: it is what the program does now,
# not necessarily what it should do.
#
#   tests/e2e/refresh_read.sh CASE        (CASE: a folder name under tests/e2e/read_cases)
#   KELVA_READ=path/to/kelva-read tests/e2e/refresh_read.sh CASE
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 CASE" >&2
  exit 1
fi
# shellcheck source-path=SCRIPTDIR source=refresh_steps.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/refresh_steps.sh"
refresh_case read_cases "$1" "${KELVA_READ:-$root/build/kelva-read}" KELVA_READ args
