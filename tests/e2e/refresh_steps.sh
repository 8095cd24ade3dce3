# shellcheck shell=bash
# The steps of refreshing a case folder, sourced by refresh.sh (cases of kelva),
# refresh_plot.sh (kelva-plot) and refresh_read.sh (kelva-read). Sets `root`, the top folder of
# the source tree.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# start_run CASE_DIR: a fresh folder $tmp, removed on exit, whose folder $tmp/run is a copy of
# the case's input/ with the shared inputs its file "shared" names (one a line: the name of a
# file of tests/e2e/shared/ and, after a blank, its path in the run when that is not its name);
# $tmp/start keeps what the run starts with. The program runs in $tmp/run and writes
# $tmp/stdout and $tmp/stderr.
start_run() {
  tmp=$(mktemp -d)
  trap 'rm -rf "$tmp"' EXIT
  mkdir "$tmp/run"
  if [[ -d $1/input ]]; then
    cp -a "$1/input/." "$tmp/run/"
  fi
  if [[ -f $1/shared ]]; then
    local line name path
    while IFS= read -r line || [[ -n $line ]]; do
      [[ -n $line ]] || continue
      name=${line%% *}
      path=$name
      [[ $line == *" "* ]] && path=${line#* }
      [[ -f $root/tests/e2e/shared/$name ]] || { echo "no shared input $name" >&2; exit 1; }
      mkdir -p "$(dirname "$tmp/run/$path")"
      cp -p "$root/tests/e2e/shared/$name" "$tmp/run/$path"
    done < "$1/shared"
  fi
  cp -a "$tmp/run" "$tmp/start"
}

# record_run CASE_DIR STATUS: writes what the run produced into the case folder, expected/
# (every file of $tmp/run that is new or changed against what it started with), stdout, stderr
# and status, and says what to review.
record_run() {
  local case_dir=$1 status=$2
  rm -rf "$case_dir/expected"
  (cd "$tmp/run" && find . -type f -print0) | while IFS= read -r -d '' file; do
    file=${file#./}
    if [[ -f $tmp/start/$file ]] && cmp -s "$tmp/start/$file" "$tmp/run/$file"; then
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

# refresh_case CASES CASE PROGRAM VARIABLE NEEDED: runs PROGRAM (a path; "" for build/ of the
# source tree, VARIABLE naming the environment variable that sets it) on the case folder
# CASES/CASE of tests/e2e, which must hold the file NEEDED, and records what it produced. The
# case's args file, if it has one, gives the arguments, one per line; its answers file, if it
# has one, standard input.
refresh_case() {
  local case_dir="$root/tests/e2e/$1/$2" program=$3 variable=$4 needed=$5
  program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program")
  [[ -d $case_dir ]] || { echo "no case folder $case_dir" >&2; exit 1; }
  [[ -f $case_dir/$needed ]] || { echo "$case_dir has no $needed file" >&2; exit 1; }
  [[ -x $program ]] || { echo "no program at $program (build it, or set $variable)" >&2; exit 1; }

  start_run "$case_dir"
  local args=() line answers=/dev/null status=0
  if [[ -f $case_dir/args ]]; then
    while IFS= read -r line || [[ -n $line ]]; do args+=("$line"); done < "$case_dir/args"
  fi
  [[ -f $case_dir/answers ]] && answers=$case_dir/answers
  (cd "$tmp/run" && "$program" "${args[@]}" < "$answers" > "$tmp/stdout" 2> "$tmp/stderr") ||
    status=$?
  record_run "$case_dir" "$status"
}
