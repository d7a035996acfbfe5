#!/usr/bin/env bash
# The sanitizer build and every test, ending with the build and test times,
# the ten slowest tests and the machine's load, so that the next slowdown
# shows.
# Usage: scripts/test.sh BUILD_DIR JOBS
set -uo pipefail
dir=$1
jobs=$2

# The style is checked first and its verdict kept for the end, so that one
# unformatted file does not hide what the tests say.
bash scripts/format-check.sh "$jobs"
style=$?

started=$(date +%s)
cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DTORVO_SANITIZE=ON -DTORVO_WERROR=ON || exit
cmake --build "$dir" -j "$jobs" -- --no-print-directory || exit
built=$(date +%s)

log="$dir/ctest.log"
(cd "$dir" && ctest --output-on-failure -j "$jobs") 2>&1 | tee "$log"
status=${PIPESTATUS[0]}
tested=$(date +%s)

echo
echo "Os dez testes mais lentos:"
# "  12/1601 Test  #345: Suite.Name ......   Passed   12.34 sec"
sed -nE 's/^ *[0-9]+\/[0-9]+ +Test +#[0-9]+: +([^ ]+) [ .*]+[^0-9]*([0-9]+\.[0-9]+) sec$/\2 \1/p' "$log" |
  sort -rn | head -10 | awk '{ printf "  %8.2f s  %s\n", $1, $2 }'
echo "Compilação: $((built - started)) s; testes: $((tested - built)) s; total: $((tested - started)) s."
# On a shared machine the times say little without the load they ran under.
echo "Carga da máquina ao fim (1, 5 e 15 min): $(cut -d' ' -f1-3 /proc/loadavg)."
if [ "$status" -eq 0 ] && [ "$style" -ne 0 ]; then
  echo "Os testes passaram, mas há arquivos fora do estilo (acima)."
  status=1
fi
exit "$status"
