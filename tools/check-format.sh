#!/usr/bin/env bash
# Fails, naming them, when C++ sources of the repository are not laid out as .clang-format says.
# Run from anywhere; it checks the files git knows (committed or added) and those not yet added.
#
#   tools/check-format.sh          check
#   tools/check-format.sh --fix    lay them out in place
set -euo pipefail
cd "$(dirname "${BASH_SOURCE[0]}")/.."
format=${CLANG_FORMAT:-clang-format}
if ! command -v "$format" > /dev/null 2>&1; then
  echo "check-format: $format is not installed (Debian's clang-format)" >&2
  exit 2
fi
mapfile -t files < <(git ls-files --cached --others --exclude-standard -- \
  '*.cpp' '*.hpp' '*.h' '*.c' | while read -r f; do [[ -f $f ]] && echo "$f"; done)
if [[ ${1:-} == --fix ]]; then
  "$format" -i "${files[@]}"
  exit 0
fi
bad=()
for f in "${files[@]}"; do
  "$format" --dry-run -Werror "$f" > /dev/null 2>&1 || bad+=("$f")
done
if ((${#bad[@]} > 0)); then
  echo "check-format: ${#bad[@]} file(s) not laid out as .clang-format says (tools/check-format.sh --fix):" >&2
  printf '  %s\n' "${bad[@]}" >&2
  exit 1
fi
echo "check-format: ${#files[@]} files laid out as .clang-format says"
