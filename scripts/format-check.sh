#!/usr/bin/env bash
# Every C++ file in the one style of .clang-format; lists those that are not.
# Usage: scripts/format-check.sh JOBS
set -uo pipefail
jobs=${1:-2}
bad=$(git ls-files '*.cpp' '*.h' |
      xargs -P "$jobs" -I{} sh -c 'clang-format --dry-run -Werror "$1" >/dev/null 2>&1 || echo "$1"' _ {} | sort)
if [ -n "$bad" ]; then
  echo "Arquivos fora do estilo (make format os corrige):"
  echo "$bad" | sed 's/^/  /'
  exit 1
fi
echo "Estilo: todos os arquivos conferem."
