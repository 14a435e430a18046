#!/usr/bin/env bash
# Installs the Release tree into a fresh prefix, checks that nothing installed names the
# source or build tree, builds the example sibling module out of tree against that prefix
# only, and runs its commands in the installed vqcad with both modules loaded.
# Usage: install_sibling.sh SOURCE_DIR WORK_DIR
set -euo pipefail
source_dir=$1
work=$2
build=$work/release
prefix=$work/prefix
sibling=$work/sibling
run=$work/run
fail() { echo "FAILED: $*" >&2; exit 1; }

rm -rf "$prefix" "$sibling" "$run"
mkdir -p "$run"
cmake --install "$build" --prefix "$prefix" >/dev/null
if grep -rlF -e "$build" -e "$source_dir" "$prefix"; then
    fail "the installed files above name the source or build tree"
fi
for library in vqhost vqsupport vqmodule; do
    soname=$(objdump -p "$prefix/lib/lib$library.so" | awk '$1 == "SONAME" {print $2}')
    [ "$soname" = "lib$library.so.1" ] || fail "lib$library.so has the SONAME '$soname'"
done

# pkg-config gives the include folder that holds the host, support and module headers.
printf '#include "host/db/core/AcDbDatabase.h"\n#include "geometry/CVQGeoOpr.h"\nint main() { return CVQGeoOpr::Instance() == nullptr; }\n' >"$run/uses_headers.cpp"
flags=$(PKG_CONFIG_PATH="$prefix/lib/pkgconfig" pkg-config --cflags --libs vqmodule)
# shellcheck disable=SC2086
g++ -std=c++17 "$run/uses_headers.cpp" -o "$run/uses_headers" $flags -Wl,-rpath,"$prefix/lib"
"$run/uses_headers" || fail "a program built with pkg-config's flags did not run"

cmake -S "$source_dir/examples/sibling-module" -B "$sibling" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_PREFIX_PATH="$prefix" >/dev/null
grep -qxF "vqmodule_DIR:PATH=$prefix/lib/cmake/vqmodule" "$sibling/CMakeCache.txt" ||
    fail "the example found a package other than the installed one"
cmake --build "$sibling" -j2 >/dev/null

vqcad=$prefix/bin/vqcad
modules=(--module "$prefix/lib/libvqmodule.so" --module "$sibling/libvqsibling.so")
printf 'text 25,30,25,30\ntext C10@100/200(2)\n' >"$run/covers.txt"
printf 'text BEAM\n' >"$run/layer.txt"
cp "$source_dir/tests/data/package/beams.dxf" "$run/beams.dxf"
"$vqcad" "${modules[@]}" run "$run/beams.dxf" VQSETCOVERS --script "$run/covers.txt" -o "$run/covered.dwg"
"$vqcad" "${modules[@]}" run "$run/covered.dwg" VQCOVERBARS --script "$run/layer.txt" -o "$run/bars.dxf"

# Two bar outlines were added on layer BEAM; the first lies 30 inside the beam's left edge.
"$vqcad" info "$run/bars.dxf" | grep -qF "LWPOLYLINE on BEAM: 4" || fail "no bar outlines on BEAM"
"$vqcad" ptin "$run/bars.dxf" 28,200 32,200 | tr -s ' \n' ' ' |
    grep -qE "polyline [0-9A-F]+ \(4 vertices\): 28,200 outside 32,200 inside" ||
    fail "no bar outline 30 inside the beam's left edge"
# The rebar rows stored on the outlines travel in the drawing.
grep -aqF "C10@100/200(2)" "$run/bars.dxf" || fail "the stirrup row is not in the drawing"
grep -aqxF "12580" "$run/bars.dxf" || fail "the bar length row is not in the drawing"

# Without the toolbox module first, the sibling refuses to start and says why.
if output=$("$vqcad" --module "$sibling/libvqsibling.so" run "$run/beams.dxf" VQSETCOVERS 2>&1); then
    fail "the sibling module loaded without the toolbox module"
fi
grep -qF "the toolbox module (libvqmodule) is not loaded" <<<"$output" || fail "unclear refusal: $output"
echo "installed, built the sibling module against $prefix and ran its commands"
