#!/usr/bin/env bash
# Checks the layer rule on the include lines of the sources. Layers, bottom up:
#   engine < platform < match < presentation < menus < content < app
# A file may include headers of its own layer and of the layers below it, never of one above.
# Besides: engine/ includes only the standard library and engine/; platform/ never includes
# engine/ (it knows nothing about chess); only platform/backend/sdl/ includes SDL, OpenGL or
# Dear ImGui headers. Prints every include that breaks a rule and fails if there is one.
# Usage: scripts/layer-check.sh [source root]   (default: the checkout this script is in)
set -euo pipefail
root="${1:-$(dirname "$0")/..}"
cd "$root"

layers=(engine platform match presentation menus content app)
files=()
for layer in "${layers[@]}"; do
  [ -d "$layer" ] || continue
  while IFS= read -r -d '' f; do files+=("$f"); done < <(
    find "$layer" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.cpp' -o -name '*.cc' \
      -o -name '*.inl' -o -name '*.ipp' \) -print0 | sort -z)
done
if [ "${#files[@]}" -eq 0 ]; then
  echo "layer check: no sources found under $PWD" >&2
  exit 1
fi

# The headers of the C++ standard library (with the C library's <cxxx> forms): the only
# headers outside engine/ that engine/ may include.
standard_headers="algorithm any array atomic barrier bit bitset cassert cctype cerrno cfenv cfloat
charconv chrono cinttypes climits clocale cmath codecvt compare complex concepts
condition_variable coroutine csetjmp csignal cstdarg cstddef cstdint cstdio cstdlib cstring
ctime cuchar cwchar cwctype deque exception execution expected filesystem format forward_list
fstream functional future initializer_list iomanip ios iosfwd iostream istream iterator latch
limits list locale map memory memory_resource mutex new numbers numeric optional ostream queue
random ranges ratio regex scoped_allocator semaphore set shared_mutex source_location span
sstream stack stdexcept stop_token streambuf string string_view syncstream system_error thread
tuple type_traits typeindex typeinfo unordered_map unordered_set utility valarray variant
vector version"

# The awk program reads "file:line:text" include lines and prints one message per broken rule.
status=0
grep -nHE '^[[:space:]]*#[[:space:]]*include[[:space:]]*[<"]' "${files[@]}" |
  awk -v layer_list="${layers[*]}" -v std_list="$standard_headers" '
    BEGIN {
      n = split(layer_list, names, " ")
      for (i = 1; i <= n; i++) rank[names[i]] = i
      m = split(std_list, std_names, /[ \n]+/)
      for (i = 1; i <= m; i++) standard[std_names[i]] = 1
      broken = 0
    }
    # The path of a header found in the folder of the file that includes it, with ".." resolved.
    function beside(from, name,    k, count, segs, out, depth, result) {
      count = split(from, segs, "/")
      depth = 0
      for (k = 1; k < count; k++) out[++depth] = segs[k]
      count = split(name, segs, "/")
      for (k = 1; k <= count; k++) {
        if (segs[k] == "..") { if (depth > 0) depth--; else out[++depth] = ".." }
        else if (segs[k] != "." && segs[k] != "") out[++depth] = segs[k]
      }
      result = ""
      for (k = 1; k <= depth; k++) result = result (k > 1 ? "/" : "") out[k]
      return result
    }
    function layer_of(path,    segs) {
      split(path, segs, "/")
      return segs[1]
    }
    function complain(what) {
      printf "%s:%s: %s (%s)\n", file, line, what, header
      broken = 1
    }
    {
      # file:line:text; the text itself may hold colons.
      first = index($0, ":"); file = substr($0, 1, first - 1); rest = substr($0, first + 1)
      second = index(rest, ":"); line = substr(rest, 1, second - 1); text = substr(rest, second + 1)
      if (!match(text, /[<"][^>"]+[>"]/)) next
      header = substr(text, RSTART + 1, RLENGTH - 2)
      quoted = (substr(text, RSTART, 1) == "\"")
      split(file, parts, "/"); own = parts[1]
      split(header, hparts, "/"); target = hparts[1]
      in_sdl_backend = (file ~ /^platform\/backend\/sdl\//)
      if (header ~ /^(SDL|SDL2\/|GL\/|GLES|EGL\/|imgui|backends\/imgui|glad\/|KHR\/)/) {
        if (!in_sdl_backend) complain("only platform/backend/sdl/ includes SDL, OpenGL or Dear ImGui headers")
        next
      }
      # A quoted include that does not start at the source root is found beside the file.
      if (quoted && !(target in rank)) target = layer_of(beside(file, header))

      if (target in rank) {
        if (rank[target] > rank[own])
          complain(own "/ includes a header of " target "/, a layer above it")
        else if (own == "platform" && target == "engine")
          complain("platform/ knows nothing about chess: it never includes engine/")
        next
      }
      # A header outside the layers: the standard library, or a library of its own.
      if (own == "engine" && (quoted || !(header in standard)))
        complain("engine/ includes only the standard library and engine/")
    }
    END { exit broken }' || status=1

if [ "$status" -ne 0 ]; then
  echo "layer check: an include above breaks the layer rule (engine < platform < match <" \
       "presentation < menus < content < app)" >&2
  exit 1
fi
echo "layer check: ${#files[@]} files, every include keeps to its layer"
