#!/usr/bin/env bash
# Runs kelva on one end-to-end case and writes what it produced into the case folder:
# expected/ (every file that is new or changed against input/ and its shared inputs), stdout,
# stderr and status. The case's args file, if it has one, gives the command-line arguments, one
# per line.
# Review the result by eye (git diff) before committing it: it is what the program does now,
# not necessarily what it should do.
#
#   tests/e2e/refresh.sh CASE        (CASE: a folder name under tests/e2e/cases)
#   KELVA=path/to/kelva tests/e2e/refresh.sh CASE
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 CASE" >&2
  exit 1
fi
# shellcheck source-path=SCRIPTDIR source=refresh_steps.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/refresh_steps.sh"
refresh_case cases "$1" "${KELVA:-$root/build/kelva}" KELVA answers
