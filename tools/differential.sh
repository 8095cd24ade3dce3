#!/usr/bin/env bash
# Differential test of two builds of kelva: both convert the same surveys of tools/gen_survey.py
# (every response type; with TF data files, answered and named by --tf-name; read as
# resistivities and phases; each with odd sites: headers without azimuth or elevation, sites
# without data, unusable values) at every print level that shows something new, and the second
# program once converting one site at a time (-j1) and once with its default jobs. Standard
# output, standard error, the exit status and every file the runs leave (an EDI file but for its
# date line) must be the same, byte for byte.
set -euo pipefail

usage() {
  cat <<'USAGE'
Usage: tools/differential.sh [options] REFERENCE_KELVA KELVA
  --sites N      sites of each survey (default 24)
  --periods M    periods of each block (default 12)
  --odd EVERY    every EVERY-th site odd (default 3)
  --keep         keep the work folder
  -h, --help     this text
USAGE
}

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sites=24
periods=12
odd=3
keep=0
programs=()
while [[ $# -gt 0 ]]; do
  case $1 in
    --sites) sites=$2; shift 2 ;;
    --periods) periods=$2; shift 2 ;;
    --odd) odd=$2; shift 2 ;;
    --keep) keep=1; shift ;;
    -h|--help) usage; exit 0 ;;
    -*) echo "differential.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
    *) programs+=("$1"); shift ;;
  esac
done
[[ ${#programs[@]} -eq 2 ]] || { usage >&2; exit 2; }
for p in "${programs[@]}"; do
  [[ -x $p ]] || { echo "differential.sh: cannot run $p" >&2; exit 2; }
done
reference=$(cd "$(dirname "${programs[0]}")" && pwd)/$(basename "${programs[0]}")
kelva=$(cd "$(dirname "${programs[1]}")" && pwd)/$(basename "${programs[1]}")

work=$(mktemp -d "${TMPDIR:-/tmp}/kelva-differential.XXXXXX")
if [[ $keep -eq 1 ]]; then echo "work folder: $work"; else trap 'rm -rf "$work"' EXIT; fi

levels="-1 0 1 2 3 5 10 30"
declare -A survey_options=(
  [all]=""
  [tf]="--tf-files"
  [rhopha]="--rhopha"
)
for survey in "${!survey_options[@]}"; do
  # shellcheck disable=SC2086
  "$root/tools/gen_survey.py" "$work/surveys/$survey" --sites "$sites" --periods "$periods" \
    --odd "$odd" ${survey_options[$survey]}
done

# The run's files with the date line of each EDI file left out.
snapshot() {
  local dir=$1
  (cd "$dir" && find . -type f ! -name '.stdin' | LC_ALL=C sort | while read -r f; do
    echo "=== $f"
    if [[ $f == *.edi ]]; then grep -v '^date : ' "$f" || true; else cat "$f"; fi
  done)
}

# Runs program $1 with the answers in $2 in a fresh copy of survey $3 into $4, with options $5...
run_one() {
  local program=$1 answers=$2 survey=$3 into=$4
  shift 4
  rm -rf "$into"
  mkdir -p "$into"
  cp -r "$work/surveys/$survey" "$into/files"
  cp "$answers" "$into/files/.stdin"
  local status=0
  (cd "$into/files" && "$program" "$@" < .stdin > ../stdout 2> ../stderr) || status=$?
  echo "$status" > "$into/status"
  snapshot "$into/files" > "$into/files.txt"
}

runs=0
failures=0
compare() {
  local what=$1 ref=$2 new=$3 part
  runs=$((runs + 1))
  for part in stdout stderr status files.txt; do
    if ! cmp -s "$ref/$part" "$new/$part"; then
      failures=$((failures + 1))
      echo "DIFFERENT: $what: $part"
      diff "$ref/$part" "$new/$part" | head -n 20 || true
      return
    fi
  done
}

# Variant $1 of survey $2 at print level $3: answers file, then the arguments.
variant() {
  local name=$1 survey=$2 level=$3 answers=$4
  shift 4
  local dir=$work/runs/$survey-$name-$level
  run_one "$reference" "$answers" "$survey" "$dir/reference" "$@"
  run_one "$kelva" "$answers" "$survey" "$dir/one-job" -j1 "$@"
  run_one "$kelva" "$answers" "$survey" "$dir/default" "$@"
  compare "$survey $name level $level -j1" "$dir/reference" "$dir/one-job"
  compare "$survey $name level $level" "$dir/reference" "$dir/default"
}

for survey in all tf rhopha; do
  answers=$work/surveys/$survey/answers.txt
  for level in $levels; do
    # The print level as the first answer, as a person gives it.
    { echo "$level"; tail -n +2 "$answers"; } > "$work/answers-$survey-$level"
    variant dialogue "$survey" "$level" "$work/answers-$survey-$level"
  done
done

# The data files on the command line, the TF data files named by a pattern: only the azimuths
# are answered.
data_files=()
for ((i = 1; i <= sites; i++)); do data_files+=("$(printf 'S%05d.dat' "$i")"); done
grep -x '[0-9.]*' "$work/surveys/tf/answers.txt" > "$work/azimuths"
for level in $levels; do
  variant tf-name tf "$level" "$work/azimuths" -p "$level" --tf-name=%.tf "${data_files[@]}"
done

# Pictures and the survey page of every site with data.
tail -n +2 "$work/surveys/all/answers.txt" > "$work/answers-plot"
variant survey all 0 "$work/answers-plot" -p 0 --survey=pictures

echo "differential.sh: $runs runs compared, $failures different"
[[ $failures -eq 0 ]]
