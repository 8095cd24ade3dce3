#!/usr/bin/env bash
# Runs kelva-plot on one case of plot_cases/ and writes what it produced into the case folder:
# expected/ (every file that is new or changed against input/), stdout, stderr and status.
# Review the result by eye (git diff, and the pictures themselves) before committing it: it is
# what the program does now, not necessarily what it should do.
#
#   tests/e2e/refresh_plot.sh CASE        (CASE: a folder name under tests/e2e/plot_cases)
#   KELVA_PLOT=path/to/kelva-plot tests/e2e/refresh_plot.sh CASE
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 CASE" >&2
  exit 1
fi
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
# shellcheck source-path=SCRIPTDIR source=refresh_steps.sh
source "$here/refresh_steps.sh"
case_dir="$here/plot_cases/$1"
plot=${KELVA_PLOT:-$root/build/kelva-plot}
plot=$(cd "$(dirname "$plot")" && pwd)/$(basename "$plot")

[[ -d $case_dir ]] || { echo "no case folder $case_dir" >&2; exit 1; }
[[ -f $case_dir/args ]] || { echo "$case_dir has no args file" >&2; exit 1; }
[[ -x $plot ]] || { echo "no program at $plot (build it, or set KELVA_PLOT)" >&2; exit 1; }

start_run "$case_dir"

args=()
while IFS= read -r line || [[ -n $line ]]; do args+=("$line"); done < "$case_dir/args"

status=0
(cd "$tmp/run" && "$plot" "${args[@]}" < /dev/null > "$tmp/stdout" 2> "$tmp/stderr") || status=$?

record_run "$case_dir" "$status"
