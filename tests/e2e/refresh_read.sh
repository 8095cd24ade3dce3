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
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=refresh_steps.sh
source "$here/refresh_steps.sh"
case_dir="$here/read_cases/$1"
read_program=${KELVA_READ:-$root/build/kelva-read}
read_program=$(cd "$(dirname "$read_program")" && pwd)/$(basename "$read_program")

[[ -d $case_dir ]] || { echo "no case folder $case_dir" >&2; exit 1; }
[[ -f $case_dir/args ]] || { echo "$case_dir has no args file" >&2; exit 1; }
[[ -x $read_program ]] || { echo "no program at $read_program (build it, or set KELVA_READ)" >&2; exit 1; }

start_run "$case_dir"

args=()
while IFS= read -r line || [[ -n $line ]]; do args+=("$line"); done < "$case_dir/args"
answers=/dev/null
[[ -f $case_dir/answers ]] && answers=$case_dir/answers

status=0
(cd "$tmp/run" && "$read_program" "${args[@]}" < "$answers" > "$tmp/stdout" 2> "$tmp/stderr") ||
  status=$?

record_run "$case_dir" "$status"
