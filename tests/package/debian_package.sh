#!/usr/bin/env bash
# Makes the Debian package of the Release tree with CPack, checks that it depends on the
# package of every outside library its programs and libraries need, unpacks it into a
# fresh root with dpkg -x and runs vqcad demo from there.
# Usage: debian_package.sh WORK_DIR   (exit 77: a Debian tool is missing)
set -euo pipefail
work=$1
build=$work/release
fail() { echo "FAILED: $*" >&2; exit 1; }
for tool in cpack dpkg dpkg-deb objdump ldconfig; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is missing"; exit 77; }
done

rm -rf "$work/deb" "$work/root" "$work/demo"
(cd "$build" && cpack -G DEB -B "$work/deb" >/dev/null)
deb=$(ls "$work"/deb/vqmodule_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
depended=$(sed 's/ *([^)]*)//g; s/, */\n/g' <<<"$depends")

dpkg -x "$deb" "$work/root"
binaries=("$work/root/usr/bin/vqcad" "$work"/root/usr/lib/libvq*.so.*.*.*)
for needed in $(objdump -p "${binaries[@]}" | awk '$1 == "NEEDED" {print $2}' | sort -u); do
    case $needed in libvq*) continue ;; esac
    path=$(ldconfig -p | awk -v name="$needed" '$1 == name && /x86-64/ && !found {found = $NF} END {print found}')
    [ -n "$path" ] || fail "$needed is not a library of this system"
    owner=$(dpkg -S "$path" 2>/dev/null || dpkg -S "$(readlink -f "$path")")
    package=${owner%%:*}
    grep -qxF "$package" <<<"$depended" || fail "$needed ($package) is not in Depends"
done

# The run path finds the libraries and vqcad finds the module in the library folder.
output=$(cd "$work" && "$work/root/usr/bin/vqcad" demo --out "$work/demo")
echo "$output"
grep -qF "loaded module $work/root/usr/lib/libvqmodule.so" <<<"$output" ||
    fail "vqcad did not load the module of the unpacked package"
[ -s "$work/demo/F1.svg" ] || fail "the demo made no picture"
