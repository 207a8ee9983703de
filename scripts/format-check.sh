#!/usr/bin/env bash
# Fails when a C++ source of ours is not as clang-format (the repo's .clang-format) leaves it.
# Names the files; `clang-format -i FILE` mends them.
set -euo pipefail
cd "$(dirname "$0")/.."
files=$(git ls-files '*.cpp' '*.h')
if ! clang-format --dry-run --Werror $files 2>/dev/null; then
  echo "format-check: not formatted:" >&2
  for f in $files; do
    clang-format --dry-run --Werror "$f" >/dev/null 2>&1 || echo "  $f" >&2
  done
  exit 1
fi
echo "format-check: $(wc -w <<<"$files") files formatted"
