#!/usr/bin/env bash
# Runs kelva on one end-to-end case and writes what it produced into the case folder:
# expected/ (every file that is new or changed against input/), stdout, stderr and status. The
# case's args file, if it has one, gives the command-line arguments, one per line.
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
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=refresh_steps.sh
source "$here/refresh_steps.sh"
case_dir="$here/cases/$1"
kelva=${KELVA:-$root/build/kelva}
kelva=$(cd "$(dirname "$kelva")" && pwd)/$(basename "$kelva")

[[ -d $case_dir ]] || { echo "no case folder $case_dir" >&2; exit 1; }
[[ -f $case_dir/answers ]] || { echo "$case_dir has no answers file" >&2; exit 1; }
[[ -x $kelva ]] || { echo "no program at $kelva (build it, or set KELVA)" >&2; exit 1; }

start_run "$case_dir"

args=()
if [[ -f $case_dir/args ]]; then
  mapfile -t args <"$case_dir/args"  # one argument per line
fi

status=0
(cd "$tmp/run" && "$kelva" "${args[@]}" <"$case_dir/answers" >"$tmp/stdout" 2>"$tmp/stderr") ||
  status=$?

record_run "$case_dir" "$status"
