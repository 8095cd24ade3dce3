#!/usr/bin/env bash
# Runs kelva-plot on one case of plot_cases/ and writes what it produced into the case folder:
# expected/ (every file that is new or changed against input/ and its shared inputs), stdout,
# stderr and status.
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
# shellcheck source-path=SCRIPTDIR source=refresh_steps.sh
source "$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)/refresh_steps.sh"
refresh_case plot_cases "$1" "${KELVA_PLOT:-$root/build/kelva-plot}" KELVA_PLOT args
