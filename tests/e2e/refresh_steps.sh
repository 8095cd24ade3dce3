# shellcheck shell=bash
# The steps of refreshing a case folder that do not depend on the program, sourced by
# refresh.sh (cases of kelva) and refresh_plot.sh (cases of kelva-plot). Sets `root`, the top
# folder of the source tree.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# start_run CASE_DIR: a fresh folder $tmp, removed on exit, whose folder $tmp/run is a copy of
# the case's input/. The program runs in $tmp/run and writes $tmp/stdout and $tmp/stderr.
start_run() {
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  mkdir "$tmp/run"
  if [[ -d $1/input ]]; then
    cp -a "$1/input/." "$tmp/run/"
  fi
}

# record_run CASE_DIR STATUS: writes what the run produced into the case folder, expected/
# (every file of $tmp/run that is new or changed against input/), stdout, stderr and status,
# and says what to review.
record_run() {
  local case_dir=$1 status=$2
  rm -rf "$case_dir/expected"
  (cd "$tmp/run" && find . -type f -print0) | while IFS= read -r -d '' file; do
    file=${file#./}
    if [[ -f $case_dir/input/$file ]] && cmp -s "$case_dir/input/$file" "$tmp/run/$file"; then
      continue
    fi
    mkdir -p "$(dirname "$case_dir/expected/$file")"
    cp -p "$tmp/run/$file" "$case_dir/expected/$file"
  done
  cp "$tmp/stdout" "$case_dir/stdout"
  cp "$tmp/stderr" "$case_dir/stderr"
  echo "$status" >"$case_dir/status"

  echo "case $(basename "$case_dir"): exit status $status"
  if [[ -d $case_dir/expected ]]; then
    (cd "$case_dir/expected" && find . -type f | sort | sed 's|^\./|  expected/|')
  fi
  echo "review with: git -C \"$root\" diff -- ${case_dir#"$root"/}"
}
