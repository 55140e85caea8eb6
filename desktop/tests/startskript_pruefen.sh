#!/usr/bin/env bash
# What scripts/run.sh builds before it starts viruzo: its configure options (the line
# "optionen=(...)") in a fresh build folder, and the build plan of the default target. It holds
# the programs, their libraries, the generated data and the sample, and no test program or
# benchmark. The plan is the list of commands the default target needs (ninja -t commands).
#   startskript_pruefen.sh <source folder>
set -euo pipefail
quelle=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fehler=0
falsch() {
    echo "FEHLER: $*" >&2
    fehler=1
}

skript="$quelle/scripts/run.sh"
zeile=$(grep -m1 '^optionen=(' "$skript") || {
    echo "FEHLER: run.sh hat keine Zeile optionen=(...)" >&2
    exit 1
}
grep -qF 'cmake -S . -B "$build" "${optionen[@]}"' "$skript" ||
    falsch "run.sh konfiguriert nicht mit seinen optionen"
grep -qE '^cmake --build "\$build"( |$)' "$skript" || falsch "run.sh baut nicht das Standardziel"
eval "$zeile"
cmake -S "$quelle" -B "$tmp/bau" "${optionen[@]}" >"$tmp/konfiguration.log" 2>&1 || {
    cat "$tmp/konfiguration.log" >&2
    exit 1
}
ninja -C "$tmp/bau" -t commands all >"$tmp/plan.txt"
# Every file a command writes with -o: programs have no extension.
grep -oE ' -o [^ ]+' "$tmp/plan.txt" | awk '{print $2}' | sort -u >"$tmp/ausgaben.txt"
grep -vE '\.(o|so[.0-9]*|a|cpp|h|gch|pch)$' "$tmp/ausgaben.txt" | grep -v '^/' >"$tmp/programme.txt" || true

for programm in main/viruzo manager/kvverwalt examples/beispiel_erzeugen desktop/symbole_erzeugen; do
    grep -qxF "$programm" "$tmp/programme.txt" || falsch "baut $programm nicht"
done
grep -q 'kvanlage_tabellen .*TabC3_2b' "$tmp/plan.txt" || falsch "erzeugt die Anlagentabellen nicht"
while IFS= read -r programm; do
    case "$programm" in
    *_tests | *_testprogramm | *test_pch* | bench/*) falsch "baut das Testprogramm $programm" ;;
    esac
done <"$tmp/programme.txt"
if grep -E '(/tests?/|^bench/|/bench/|test_pch|/testing/)' "$tmp/ausgaben.txt" | head -3 >&2; then
    falsch "übersetzt Tests oder Benchmarks"
fi

if [ "$fehler" -ne 0 ]; then
    exit 1
fi
echo "run.sh baut $(wc -l <"$tmp/programme.txt") Programme, keine Tests und Benchmarks"
