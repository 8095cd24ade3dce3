#!/usr/bin/env bash
# Builds the libFuzzer targets with clang++ (AddressSanitizer and UndefinedBehaviorSanitizer
# included), seeds each corpus from the project's own fixtures, runs every target for a bounded
# time and prints, per target, the executions and the findings.
#
#   tools/fuzz.sh [SECONDS_PER_TARGET] [TARGET...]     (default 60 seconds, all targets)
#
# Findings (crashing, leaking, hanging inputs) are written to build-fuzz/artifacts/<target>/;
# keep each one as a regression fixture once it is fixed.
set -euo pipefail

seconds=${1:-60}
shift || true
root=$(cd "$(dirname "$0")/.." && pwd)
build=$root/build-fuzz
all_targets=(free_format stathd readers config run edi_plot)
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=("${all_targets[@]}")

cmake -S "$root" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DKELVA_FUZZ=ON -DBUILD_TESTING=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target $(printf 'fuzz_%s ' "${targets[@]}") >/dev/null

sep=$'\n===\n'
data_files() {
  find "$root/tests" "$root/examples" "$root/fuzz/regressions" -type f \
    \( -name '*.dat' -o -name '*.DAT' \) 2>/dev/null | sort
}
edi_files() {
  find "$root" -path "$root/build*" -prune -o -type f \( -name '*.edi' -o -name '*.EDI' \) -print \
    2>/dev/null | sort
}
cfg_files() {
  find "$root/tests" "$root/examples" -type f \( -name 'kelva.cfg' -o -name 'kelva-*.cfg' \) \
    2>/dev/null | sort
}

# A data file whose station line (the first line that begins with neither "#" nor ">") names
# station $1.
as_station() {
  awk -v st="$1" '!done && !/^[#>]/ { print st substr($0, 7); done = 1; next } { print }' "$2"
}

seed_corpus() {
  local target=$1 dir=$2 n=0 f
  mkdir -p "$dir"
  case $target in
    free_format | stathd)
      while read -r f; do cp "$f" "$dir/seed$((n++))"; done < <(data_files) ;;
    readers)
      while read -r f; do
        for head in "SIT001RXY0" "SIT001RAV0" "SIT001RDE0" "SIT001ZXY1" "SIT001TZX1" "ABC001ZXX1"; do
          { printf '%s%s' "$head" "$sep"; cat "$f"; printf '%sRXY\n' "$sep"; } >"$dir/seed$((n++))"
        done
      done < <(data_files) ;;
    edi_plot)
      while read -r f; do cp "$f" "$dir/seed$((n++))"; done < <(edi_files) ;;
    config)
      while read -r f; do { cat "$f"; printf '%s0\nSTOP\n' "$sep"; } >"$dir/seed$((n++))"; done < <(cfg_files)
      printf '%s0\n\n\n\n\n\n\n\n\nME\n01/15/98\nME\n01/16/98\nNOWHERE\nNONE\nNONE\nSTOP\n' "$sep" >"$dir/seed$((n++))" ;;
    run)
      # One site with the first corpus's settings; then two sites, the data files renamed to
      # their stations, under each of a few settings (DEGEAST RHOPHA DISCARD GBDATA MODELDATA
      # TFDATA TFINMT).
      while read -r f; do
        { cat "$f"; printf '%s1\nSIT001\nSTOP\nSIT001tf.dat\n10\n%s' "$sep" "$sep"; cat "$f"; } \
          >"$dir/seed$((n++))"
        for flags in FFFFFTT FTTFFTF FFFTFTT FFFFTTF FTFTFFT; do
          { as_station SIT001 "$f"
            printf '%s1\nSIT001\nSIT002\nSTOP\nSIT001tf.dat\n10\nSIT002tf.dat\n10\n%s' "$sep" "$sep"
            as_station SIT001 "$f"; printf '%s%s%s' "$sep" "$flags" "$sep"
            as_station SIT002 "$f"; printf '%s' "$sep"; as_station SIT002 "$f"; } >"$dir/seed$((n++))"
        done
      done < <(data_files) ;;
  esac
  # libFuzzer's own regression inputs for this target, if any were kept
  if [ -d "$root/fuzz/regressions/$target" ]; then cp "$root/fuzz/regressions/$target"/* "$dir/" 2>/dev/null || true; fi
}

printf '%-12s %12s %9s\n' target executions findings
status=0
for t in "${targets[@]}"; do
  corpus=$build/corpus/$t
  artifacts=$build/artifacts/$t
  rm -rf "$artifacts"
  mkdir -p "$artifacts"
  seed_corpus "$t" "$corpus"
  log=$build/fuzz_$t.log
  "$build/fuzz/fuzz_$t" "$corpus" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
    -max_len=65536 -print_final_stats=1 -artifact_prefix="$artifacts/" >"$log" 2>&1 || true
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  findings=$(find "$artifacts" -type f | wc -l)
  printf '%-12s %12s %9s\n' "$t" "${execs:-?}" "$findings"
  [ "$findings" -eq 0 ] || status=1
done
exit $status
