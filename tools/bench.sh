#!/usr/bin/env bash
# Benchmark of whole KELVA runs on synthetic surveys (tools/gen_survey.py).
#
# For each survey size it reports the best wall time of a scripted run (print level -1) with the
# default jobs (up to 4 sites at a time) and with -j1 (one at a time), the peak memory, and the
# strict floor: the time one small process (tools/io_floor.c) takes to read every input file
# once with read(2) and write a fresh file of each EDI file's size with write(2), measured in the
# same run. It prints KELVA / floor for the largest survey, times the same run with --plot (each
# EDI file also drawn as it is written) against the conversion alone, and checks the EDI files
# of the fixed seed against the checksums in tools/bench.sha256 ("date : " lines left out,
# since they hold the time of the run).
# Two further surveys are run once for their checksums only: one whose transfer functions come
# from TF data files (period alignment and rotation) and one read as resistivities and phases
# (RHOPHA T).
# After each run, kelva-plot draws the pictures of every EDI file the run wrote (into a folder of
# its own), once with its default number of workers and once with one; its best times and peak
# memory are reported beside the conversion's, in a table of their own.
set -euo pipefail
shopt -s nullglob

usage() {
  cat <<'EOF'
Usage: tools/bench.sh [options]
  --sizes "N ..."     survey sizes in sites (default "10 100 1000")
  --periods M         periods per block (default 200)
  --seed S            seed of the surveys (default 1)
  --runs R            runs per size; the best time counts (default 3)
  --check-sites N     sites of the surveys checked with TF data files and with RHOPHA T
                      (default 100)
  --kelva PATH        program to run (default: build-release/kelva, built when needed)
  --kelva-plot PATH   plotting program (default: kelva-plot beside the program to run,
                      built with it when that is build-release/kelva)
  --update-checksum   record the checksums of this run's EDI files in tools/bench.sha256
  --keep              keep the work folder
  -h, --help          this text
EOF
}

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
sizes="10 100 1000"
periods=200
seed=1
runs=3
check_sites=100
kelva=""
kelva_plot=""
update=0
keep=0
command_line="tools/bench.sh"
if [[ $# -gt 0 ]]; then command_line+=$(printf ' %q' "$@"); fi

while [[ $# -gt 0 ]]; do
  case $1 in
    --sizes) sizes=$2; shift 2 ;;
    --periods) periods=$2; shift 2 ;;
    --seed) seed=$2; shift 2 ;;
    --runs) runs=$2; shift 2 ;;
    --check-sites) check_sites=$2; shift 2 ;;
    --kelva) kelva=$2; shift 2 ;;
    --kelva-plot) kelva_plot=$2; shift 2 ;;
    --update-checksum) update=1; shift ;;
    --keep) keep=1; shift ;;
    -h|--help) usage; exit 0 ;;
    *) echo "bench.sh: unknown option $1" >&2; usage >&2; exit 2 ;;
  esac
done
for n in $sizes $periods $runs $seed $check_sites; do
  [[ $n =~ ^[0-9]+$ ]] || { echo "bench.sh: not a whole number: $n" >&2; exit 2; }
done
[[ $runs -ge 1 ]] || { echo "bench.sh: --runs must be 1 or more" >&2; exit 2; }
[[ $check_sites -ge 1 ]] || { echo "bench.sh: --check-sites must be 1 or more" >&2; exit 2; }

checksums=$root/tools/bench.sha256

if [[ -z $kelva ]]; then
  if [[ ! -f $root/build-release/CMakeCache.txt ]]; then
    cmake -S "$root" -B "$root/build-release" -DCMAKE_BUILD_TYPE=Release > /dev/null
  fi
  cmake --build "$root/build-release" -j --target kelva > /dev/null
  if [[ -z $kelva_plot ]]; then
    cmake --build "$root/build-release" -j --target kelva-plot > /dev/null
  fi
  kelva=$root/build-release/kelva
fi
kelva=$(cd "$(dirname "$kelva")" && pwd)/$(basename "$kelva")
[[ -x $kelva ]] || { echo "bench.sh: cannot run $kelva" >&2; exit 2; }
if [[ -z $kelva_plot ]]; then kelva_plot=$(dirname "$kelva")/kelva-plot; fi
kelva_plot=$(cd "$(dirname "$kelva_plot")" && pwd)/$(basename "$kelva_plot")
[[ -x $kelva_plot ]] || { echo "bench.sh: cannot run $kelva_plot" >&2; exit 2; }

work=$(mktemp -d "${TMPDIR:-/tmp}/kelva-bench.XXXXXX")
if [[ $keep -eq 1 ]]; then
  echo "work folder: $work"
else
  trap 'rm -rf "$work"' EXIT
fi

# Peak memory comes from GNU time when it is there, else from getrusage in a small wrapper.
have_time=0
if /usr/bin/time -f %M -o /dev/null true 2> /dev/null; then
  have_time=1
fi

now_us() { now=${EPOCHREALTIME//[!0-9]/}; }

# Runs the command $4... in the working folder, its standard input from the file $1, its
# standard output and standard error into the files $2 and $3; sets timed_us (the wall time),
# timed_peak_kb (the peak memory) and timed_status (the exit status).
run_timed() {
  local in=$1 out=$2 err=$3 t0
  shift 3
  if [[ $have_time -eq 1 ]]; then
    now_us; t0=$now
    timed_status=0
    /usr/bin/time -f %M -o "$work/peak" "$@" < "$in" > "$out" 2> "$err" || timed_status=$?
    now_us; timed_us=$((now - t0))
    timed_peak_kb=$(tail -n 1 "$work/peak")
  else
    # A child forked by the wrapper would count the wrapper's own size in its peak, so a small
    # shell starts the program in the background and the wrapper, as its subreaper, waits for it.
    timed_status=""
    read -r timed_us timed_peak_kb timed_status < <(python3 - "$in" "$out" "$err" "$@" <<'EOF'
import ctypes, os, subprocess, sys, time
files, command = sys.argv[1:4], sys.argv[4:]
ctypes.CDLL(None).prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
go_read, go_write = os.pipe()
script = ('{ read -r go <&%d; in=$0 out=$1 err=$2; shift 2; exec "$@" < "$in" > "$out" 2> "$err"; }'
          ' > /dev/null & echo $!' % go_read)
launch = subprocess.run(["sh", "-c", script] + files + command, stdout=subprocess.PIPE, text=True,
                        pass_fds=(go_read,), check=True)
os.close(go_read)
start = time.perf_counter()
os.write(go_write, b"go\n")
os.close(go_write)
_, status, usage = os.wait4(int(launch.stdout), 0)
wall = time.perf_counter() - start
print(int(wall * 1e6), usage.ru_maxrss, os.waitstatus_to_exitcode(status))
EOF
)
    [[ -n ${timed_status:-} ]] || { echo "bench.sh: the timing wrapper failed" >&2; exit 2; }
  fi
}

# Runs the program in folder $1 with its answers and the options $2...; sets wall_us, peak_kb
# and status.
run_kelva() {
  local dir=$1
  shift
  cd "$dir"
  run_timed answers.txt "$work/kelva.out" "$work/kelva.err" "$kelva" "$@"
  wall_us=$timed_us peak_kb=$timed_peak_kb status=$timed_status
  cd "$root"
}

# Plots every EDI file of folder $1 into a fresh folder with kelva-plot, with $2 workers ("" for
# its default); sets plot_wall_us, plot_peak_kb, plot_status and plot_bytes.
run_plot() {
  local jobs=$2 edis=("$1"/*.edi) args=()
  rm -rf "$work/plots"
  mkdir "$work/plots"
  args=(-o "$work/plots")
  if [[ -n $jobs ]]; then args+=(-j "$jobs"); fi
  run_timed /dev/null "$work/plot.out" "$work/plot.err" "$kelva_plot" "${args[@]}" "${edis[@]}"
  plot_wall_us=$timed_us plot_peak_kb=$timed_peak_kb plot_status=$timed_status
  plot_bytes=$(cat "$work/plots"/*.svg 2> /dev/null | wc -c)
}

# The strict floor for folder $1: one process reads the input files once and writes a fresh file
# of each EDI file's size.
cc -O2 -o "$work/io_floor" "$root/tools/io_floor.c"
floor_us=0
measure_floor() {
  local dir=$1 f list=$work/floor.list
  rm -rf "$work/floor"
  mkdir "$work/floor"
  : > "$list"
  for f in "${inputs[@]}"; do printf 'r %s\n' "$dir/$f" >> "$list"; done
  for f in "$dir"/*.edi; do
    printf 'w %s %s\n' "$work/floor/$(basename "$f")" "$(stat -c %s "$f")" >> "$list"
  done
  run_timed /dev/null "$work/floor.out" "$work/floor.err" "$work/io_floor" "$list"
  [[ $timed_status -eq 0 ]] || { echo "bench.sh: the floor failed:" >&2; cat "$work/floor.err" >&2; exit 2; }
  floor_us=$timed_us
}

# sha256 over the EDI files of folder $1 in name order, each preceded by its name.
checksum_of() {
  (cd "$1" && LC_ALL=C && files=(*.edi) &&
    if [[ ${#files[@]} -gt 0 ]]; then
      awk 'FNR == 1 { print "== " FILENAME } !/^date : / { print }' "${files[@]}"
    fi) | sha256sum | cut -d ' ' -f 1
}

recorded_checksum() {
  [[ -f $checksums ]] || return 0
  awk -v key="$1" '$2 == key { print $1 }' "$checksums"
}

record_checksum() {
  local key=$1 sum=$2 tmp=$work/sums
  if [[ -f $checksums ]]; then
    awk -v key="$key" '$2 != key' "$checksums" > "$tmp"
  else
    : > "$tmp"
  fi
  printf '%s  %s\n' "$sum" "$key" >> "$tmp"
  LC_ALL=C sort -k 2 "$tmp" > "$checksums"
}

# Records checksum $2 under key $1 (--update-checksum) or compares it; sets check.
compare_checksum() {
  local key=$1 sum=$2 expected
  if [[ $update -eq 1 ]]; then
    record_checksum "$key" "$sum"
    check="recorded"
  else
    expected=$(recorded_checksum "$key")
    if [[ -z $expected ]]; then
      check="not recorded"
    elif [[ $expected == "$sum" ]]; then
      check="ok"
    else
      check="MISMATCH"
      failed=1
    fi
  fi
}

mb() { awk -v b="$1" 'BEGIN { printf "%.1f", b / 1048576 }'; }
seconds() { awk -v us="$1" 'BEGIN { printf "%.3f", us / 1e6 }'; }

failed=0
rows=()
plot_rows=()
plot_ratio=""
plot1_last_ratio=""
last_ratio=""
last_with_plot_ratio=""
last_sites=""
for sites in $sizes; do
  survey=$work/survey-$sites
  echo "bench.sh: $sites sites: generating the survey, then $runs runs" >&2
  python3 "$root/tools/gen_survey.py" "$survey" --sites "$sites" --periods "$periods" --seed "$seed"
  inputs=()
  for f in "$survey"/*; do inputs+=("$(basename "$f")"); done
  input_bytes=$(cat "$survey"/* | wc -c)

  best_us="" best_one_us="" best_floor_us="" best_with_plot_us="" peak_max=0 sum="" note=""
  one_sum=""
  best_plot_us="" best_plot1_us="" plot_peak_max=0 plot_note="" pictures_bytes=0
  for ((r = 1; r <= runs; r++)); do
    run=$work/run-$sites
    rm -rf "$run"
    cp -r "$survey" "$run"
    run_kelva "$run"
    if [[ $status -ne 0 ]]; then
      failed=1
      note="exit status $status"
      echo "bench.sh: $sites sites: kelva ended with exit status $status:" >&2
      tail -n 5 "$work/kelva.err" >&2
    fi
    measure_floor "$run"
    kelva_us=$wall_us kelva_peak_kb=$peak_kb kelva_status=$status
    # The same run again one site at a time.
    rm -rf "$run"
    cp -r "$survey" "$run"
    run_kelva "$run" -j1
    if [[ $status -ne 0 ]]; then
      failed=1
      note="${note:+$note, }-j1: exit status $status"
      echo "bench.sh: $sites sites: kelva -j1 ended with exit status $status:" >&2
      tail -n 5 "$work/kelva.err" >&2
    elif [[ $r -eq 1 ]]; then
      one_sum=$(checksum_of "$run")
    fi
    if [[ -z $best_one_us || $wall_us -lt $best_one_us ]]; then best_one_us=$wall_us; fi
    # The same run again with --plot: its EDI files and its pictures.
    rm -rf "$run"
    cp -r "$survey" "$run"
    run_kelva "$run" --plot
    if [[ $status -ne 0 ]]; then
      failed=1
      note="${note:+$note, }--plot: exit status $status"
      echo "bench.sh: $sites sites: kelva --plot ended with exit status $status:" >&2
      tail -n 5 "$work/kelva.err" >&2
    fi
    if [[ -z $best_with_plot_us || $wall_us -lt $best_with_plot_us ]]; then best_with_plot_us=$wall_us; fi
    wall_us=$kelva_us peak_kb=$kelva_peak_kb status=$kelva_status
    rm -f "$run"/*.svg
    for jobs in "" 1; do
      run_plot "$run" "$jobs"
      if [[ $plot_status -ne 0 ]]; then
        failed=1
        plot_note="exit status $plot_status"
        echo "bench.sh: $sites sites: kelva-plot ended with exit status $plot_status:" >&2
        tail -n 5 "$work/plot.err" >&2
      fi
      if [[ -z $jobs ]]; then
        if [[ -z $best_plot_us || $plot_wall_us -lt $best_plot_us ]]; then best_plot_us=$plot_wall_us; fi
      elif [[ -z $best_plot1_us || $plot_wall_us -lt $best_plot1_us ]]; then
        best_plot1_us=$plot_wall_us
      fi
      if [[ $plot_peak_kb -gt $plot_peak_max ]]; then plot_peak_max=$plot_peak_kb; fi
      pictures_bytes=$plot_bytes
    done
    if [[ -z $best_us || $wall_us -lt $best_us ]]; then best_us=$wall_us; fi
    if [[ -z $best_floor_us || $floor_us -lt $best_floor_us ]]; then best_floor_us=$floor_us; fi
    if [[ $peak_kb -gt $peak_max ]]; then peak_max=$peak_kb; fi
    if [[ $r -eq 1 ]]; then
      edis=("$run"/*.edi)
      output_bytes=0
      if [[ ${#edis[@]} -gt 0 ]]; then output_bytes=$(cat "${edis[@]}" | wc -c); fi
      if [[ ${#edis[@]} -ne $sites ]]; then
        note="${note:+$note, }${#edis[@]} of $sites EDI files"
      fi
      sum=$(checksum_of "$run")
    fi
  done

  compare_checksum "${sites}x${periods}-seed${seed}" "$sum"
  if [[ -n ${one_sum:-} && $one_sum != "$sum" ]]; then
    failed=1
    note="${note:+$note, }-j1 gives other EDI files"
  fi

  ratio=$(awk -v k="$best_us" -v f="$best_floor_us" 'BEGIN { printf "%.2f", (f > 0 ? k / f : 0) }')
  one_ratio=$(awk -v k="$best_one_us" -v f="$best_floor_us" \
    'BEGIN { printf "%.2f", (f > 0 ? k / f : 0) }')
  with_plot_ratio=$(awk -v p="$best_with_plot_us" -v k="$best_us" \
    'BEGIN { printf "%.2f", (k > 0 ? p / k : 0) }')
  per_site=$(awk -v k="$best_us" -v n="$sites" 'BEGIN { printf "%.3f", k / 1000 / n }')
  rows+=("$(printf '%6d %9s %10s %9s %9s %7s %8s %7s %9s %9s %9s %7s  %s%s' "$sites" \
    "$(mb "$input_bytes")" "$(mb "$output_bytes")" "$(seconds "$best_us")" \
    "$(seconds "$best_floor_us")" "$ratio" "$(seconds "$best_one_us")" "$one_ratio" "$per_site" \
    "$(mb $((peak_max * 1024)))" "$(seconds "$best_with_plot_us")" "$with_plot_ratio" "$check" \
    "${note:+ ($note)}")")
  last_ratio=$ratio
  last_one_ratio=$one_ratio
  last_with_plot_ratio=$with_plot_ratio
  last_sites=$sites
  plot_ratio=$(awk -v p="$best_plot_us" -v k="$best_us" 'BEGIN { printf "%.2f", (k > 0 ? p / k : 0) }')
  plot1_last_ratio=$(awk -v p="$best_plot1_us" -v k="$best_us" \
    'BEGIN { printf "%.2f", (k > 0 ? p / k : 0) }')
  plot_rows+=("$(printf '%6d %9s %9s %7s %10s %7s %9s %12s%s' "$sites" "$(seconds "$best_us")" \
    "$(seconds "$best_plot_us")" "$plot_ratio" "$(seconds "$best_plot1_us")" "$plot1_last_ratio" \
    "$(mb $((plot_peak_max * 1024)))" "$(mb "$pictures_bytes")" "${plot_note:+  ($plot_note)}")")
done

# Surveys run once for their checksums: TF data files, and resistivities and phases.
checks=()
for variant in tf-files rhopha; do
  survey=$work/survey-$variant
  echo "bench.sh: $check_sites sites with --$variant: generating the survey, then 1 run" >&2
  python3 "$root/tools/gen_survey.py" "$survey" --sites "$check_sites" --periods "$periods" \
    --seed "$seed" "--$variant"
  run=$work/run-$variant
  rm -rf "$run"
  cp -r "$survey" "$run"
  run_kelva "$run"
  note=""
  if [[ $status -ne 0 ]]; then
    failed=1
    note="exit status $status"
    echo "bench.sh: --$variant: kelva ended with exit status $status:" >&2
    tail -n 5 "$work/kelva.err" >&2
  fi
  edis=("$run"/*.edi)
  if [[ ${#edis[@]} -ne $check_sites ]]; then
    note="${note:+$note, }${#edis[@]} of $check_sites EDI files"
  fi
  compare_checksum "${check_sites}x${periods}-seed${seed}-$variant" "$(checksum_of "$run")"
  checks+=("$(printf '%6d sites with --%-9s checksum %s%s' "$check_sites" "$variant" "$check" \
    "${note:+ ($note)}")")
done

echo
echo "$command_line"
echo "$(uname -srm), $(awk -F': ' '/^model name/ { print $2; exit }' /proc/cpuinfo 2> /dev/null)"
echo "$periods periods per block, all response types, seed $seed; best of $runs runs"
printf '%6s %9s %10s %9s %9s %7s %8s %7s %9s %9s %9s %7s  %s\n' sites "input MB" "output MB" \
  "KELVA s" "floor s" ratio "-j1 s" ratio "ms/site" "peak MB" "--plot s" ratio checksum
printf '%s\n' "${rows[@]}"
echo "KELVA / floor for $last_sites sites: $last_ratio (one site at a time: $last_one_ratio);" \
  "kelva --plot / KELVA: $last_with_plot_ratio"
printf '%s\n' "${checks[@]}"
echo
echo "kelva-plot on every EDI file of each run, by default up to 4 files at a time" \
  "($(nproc 2> /dev/null || echo "?") processors), and one at a time (-j1)"
printf '%6s %9s %9s %7s %10s %7s %9s %12s\n' sites "KELVA s" "plot s" ratio "plot -j1 s" ratio \
  "peak MB" "pictures MB"
printf '%s\n' "${plot_rows[@]}"
echo "kelva-plot / KELVA for $last_sites sites: $plot_ratio (one file at a time: $plot1_last_ratio)"
exit $failed
