#!/usr/bin/env bash
# Runs each fuzz target of a build made with -DORUK_FUZZ=ON for a given time
# and prints, per target, the runs it made, the corpus it grew and what it
# found. Inputs that crash, leak or hang (10 s) are kept under
# BUILD/fuzz/findings/TARGET/.
#
#   bench/fuzz/run_fuzzers.sh BUILD SECONDS [TARGET...]
#
# The corpus of each target lives in BUILD/fuzz/corpus/TARGET and starts from
# seeds: the sample sources, and plain copies deciphered from BUILD/app when
# the application folder and oruk-pack are there. Exits 1 when a target found
# something.
set -uo pipefail
root="$(cd "$(dirname "$0")/../.." && pwd)"
build="$(cd "${1:?usage: run_fuzzers.sh BUILD SECONDS [TARGET...]}" && pwd)"
seconds="${2:?usage: run_fuzzers.sh BUILD SECONDS [TARGET...]}"
shift 2
targets=("$@")
[ ${#targets[@]} -eq 0 ] && mapfile -t targets < "$build/fuzz/targets.txt"

bin="$build/fuzz/bin"
corpus="$build/fuzz/corpus"
findings="$build/fuzz/findings"
app="${ORUK_APP:-$build/app}"
pack="${ORUK_PACK:-$build/tools/bin/oruk-pack}"
export QT_QPA_PLATFORM=offscreen
# Qt and the system libraries keep some memory for the life of the process.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan.supp:print_suppressions=0"
export ASAN_OPTIONS="${ASAN_OPTIONS:-}:allocator_may_return_null=1"

seed() {  # seed TARGET FILE...
  local dir="$corpus/$1"; shift
  local f
  for f in "$@"; do
    [ -f "$f" ] && cp "$f" "$dir/seed-$(basename "$f" | tr ' ' '_')"
  done
  return 0
}

decipher() {  # decipher ENCIPHERED PLAINNAME: a plain copy in the seeds folder
  [ -x "$pack" ] && [ -f "$1" ] && "$pack" decipher "$1" "$seeds/$2" >/dev/null 2>&1
  return 0
}

seeds="$build/fuzz/seeds"
if [ ! -d "$seeds" ]; then
  mkdir -p "$seeds"
  decipher "$app/treestruct(E).dat" treestruct.dat
  decipher "$app/treestructt(E).dat" treestructt.dat
  decipher "$app/vranges(e).dat" vranges.dat
  decipher "$app/vdata(e).dat" vdata.dat
  decipher "$app/vtips(E).dat" vtips.dat
  for clip in "$app"/data/a.kvd "$app"/data/baby.kvd "$app/Tips/finger spelling.kvd"; do
    decipher "$clip" "$(basename "$clip" .kvd).mpg"
  done
  printf 'pictures/hand.jpg#Top\n/doc\nfile:///srv/tips/\n/srv/tips/Welcome.htm\n' > "$seeds/link-relative.txt"
  printf '..\\..\\Other%%20Page.htm\n\nDosPath\nC|/tips/page.htm\n' > "$seeds/link-dos.txt"
  printf 'file:///C|/a/./b/../c.htm\n' > "$seeds/link-file-url.txt"
fi

for target in "${targets[@]}"; do
  mkdir -p "$corpus/$target"
  case "$target" in
    fuzz_decipher) seed "$target" "$app/vranges(e).dat" "$app/treestruct(E).dat" "$app/data/a.kvd" ;;
    fuzz_tree_structure) seed "$target" "$root"/content/sample/*.tree "$seeds"/treestruct*.dat ;;
    fuzz_range_records) seed "$target" "$seeds/vranges.dat" ;;
    fuzz_word_records) seed "$target" "$seeds/vdata.dat" ;;
    fuzz_tip_records) seed "$target" "$seeds/vtips.dat" ;;
    fuzz_link_expansion) seed "$target" "$seeds"/link-*.txt ;;
    fuzz_html_view) seed "$target" "$root"/content/sample/tips/*.htm /usr/share/doc/bc/bc.html ;;
    fuzz_media_device) seed "$target" "$seeds"/*.mpg ;;
  esac
done

printf '%-22s %8s %10s %8s %7s  %s\n' target seconds runs runs/s corpus found
status=0
for target in "${targets[@]}"; do
  mkdir -p "$findings/$target"
  log="$build/fuzz/$target.log"
  dictionary=()
  [ -f "$root/bench/fuzz/$target.dict" ] && dictionary=(-dict="$root/bench/fuzz/$target.dict")
  started=$(date +%s)
  "$bin/$target" "$corpus/$target" "${dictionary[@]}" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=4096 -max_len=65536 \
      -print_final_stats=1 -artifact_prefix="$findings/$target/" >"$log" 2>&1
  code=$?
  took=$(( $(date +%s) - started ))
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
  [ -z "$runs" ] && runs=$(sed -n 's/.*Done \([0-9]*\) runs.*/\1/p' "$log" | tail -1)
  runs=${runs:-0}
  size=$(ls "$corpus/$target" | wc -l)
  found="nothing"
  if [ "$code" -ne 0 ]; then
    found="$(grep -m1 -E 'ERROR: |runtime error|broken invariant|ALARM|Timeout|out-of-memory' "$log" || echo "exit $code") (see $log)"
    status=1
  fi
  printf '%-22s %8s %10s %8s %7s  %s\n' "$target" "$took" "$runs" "$(( runs / (took > 0 ? took : 1) ))" "$size" "$found"
done
exit $status
