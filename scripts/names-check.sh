#!/usr/bin/env bash
# Checks that no C++ identifier of match/, presentation/, menus/ or content/ is one of the scene
# object and component names that the code once copied as class and member names. Those names
# stay what scenes, scripts and logs see (inside string literals); the classes behind them are
# named for what they are (docs/NAMES.md). Comments and string literals are left out before the
# whole-word search. Prints every use found and fails if there is one.
# Usage: scripts/names-check.sh [source root]   (default: the checkout this script is in)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

names=(currentwap MoveINPawn BvsBGamecontroll KinightSound admanager1 checkbotandplayercolor
       GameController1 EventManager1 BvsBEventManager undo1 Spawner1 Spawner2)

files=()
for folder in match presentation menus content; do
  [ -d "$folder" ] || continue
  while IFS= read -r -d '' f; do files+=("$f"); done < <(
    find "$folder" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \
      -o -name '*.inl' -o -name '*.ipp' \) -print0 | sort -z)
done
if [ "${#files[@]}" -eq 0 ]; then
  echo "names check: no sources found under $PWD" >&2
  exit 1
fi

pattern=$(IFS='|'; echo "${names[*]}")
# Perl blanks out comments, raw strings, string and character literals (keeping the line breaks,
# so the line numbers stay), then reports each whole-word match as file:line: name.
found=$(perl -0777 -ne '
  BEGIN { $pattern = shift @ARGV }
  my $text = $_;
  $text =~ s{ (//[^\n]*) | (/\*.*?\*/) | (R"([^(\s]{0,16})\((?:.|\n)*?\)\4") | ("(?:\\.|[^"\\\n])*") |
              (\x27(?:\\.|[^\x27\\\n])*\x27) }{ my $m = $&; $m =~ s/[^\n]/ /g; $m }gsex;
  my $line = 1;
  for my $row (split /\n/, $text, -1) {
    while ($row =~ /\b($pattern)\b/g) { print "$ARGV:$line: $1\n" }
    $line++;
  }
' "$pattern" "${files[@]}")

if [ -n "$found" ]; then
  echo "$found"
  echo "names check: a scene object name above is used as a C++ identifier; name the class or" \
       "member for what it is and keep the object name in its string (docs/NAMES.md)" >&2
  exit 1
fi
echo "names check: ${#files[@]} files, no scene object name used as a C++ identifier"
