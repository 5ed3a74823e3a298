#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build over its seeds, one after another, with the libFuzzer
# options given (e.g. -max_total_time=5). New inputs a run finds go to BUILD/fuzz-corpus/NAME, so
# the committed seeds in fuzz/corpus/NAME stay as they are; fuzz/NAME.dict is used when present.
# Stops at the first target that fails (a crash, leak or sanitizer report), with its exit code.
#   fuzz/run.sh build-fuzz -max_total_time=5
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="${1:?usage: fuzz/run.sh BUILD_DIR [libFuzzer options...]}"
shift
found=0
for target in "$build"/fuzz/*_fuzz; do
  [ -x "$target" ] || continue
  found=1
  name="$(basename "$target" _fuzz)"
  work="$build/fuzz-corpus/$name"
  mkdir -p "$work"
  options=("$@")
  [ -f "$here/$name.dict" ] && options+=("-dict=$here/$name.dict")
  echo "== $name"
  log="$build/fuzz-corpus/$name.log"
  status=0
  "$target" "${options[@]}" -artifact_prefix="$build/fuzz-corpus/$name-" "$work" "$here/corpus/$name" >"$log" 2>&1 ||
    status=$?
  if [ "$status" -ne 0 ]; then
    tail -n 60 "$log" >&2
    echo "fuzz target $name failed (exit $status); the input is kept as $build/fuzz-corpus/$name-*" >&2
    exit "$status"
  fi
  # libFuzzer's closing line tells the runs and the time; the rest stays in the log.
  grep -E '^Done [0-9]+ runs' "$log" || tail -n 1 "$log"
done
[ "$found" -eq 1 ] || { echo "no fuzz target in $build/fuzz" >&2; exit 1; }
