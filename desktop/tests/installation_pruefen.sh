#!/usr/bin/env bash
# Installs the build into a temporary prefix (with a blank in its path) and starts the
# installed programs from there: viruzo on a copy of the sample project, and kvverwalt. Both
# must run on what the prefix holds (libraries, data, icons), never on the build tree.
#   installation_pruefen.sh <build folder> <source folder>
# With KV_INSTALLATIONSBILDER set to a folder, the pictures of the started programs are kept
# there.
set -euo pipefail
bau=$1
quelle=$2
tmp=$(mktemp -d)
# The prefix is made read-only below, as an installation is to its users.
trap 'chmod -R u+w "$tmp"; rm -rf "$tmp"' EXIT
prefix="$tmp/Programme mit Leerzeichen"
fehler=0
falsch() {
    echo "FEHLER: $*" >&2
    fehler=1
}

cmake --install "$bau" --prefix "$prefix" >"$tmp/install.log"

# Everything installed lies below the prefix.
while IFS= read -r datei; do
    case "$datei" in
    "$prefix"/*) ;;
    *) falsch "installiert außerhalb des Präfixes: $datei" ;;
    esac
done <"$bau/install_manifest.txt"
for datei in bin/viruzo bin/kvverwalt share/kolviren/bs_din.dat share/kolviren/bt_qks.dat \
    share/kolviren/fnst_din.dat share/kolviren/ProjektGrafik.bmp \
    share/applications/viruzo.desktop share/applications/kvverwalt.desktop \
    share/icons/hicolor/48x48/apps/viruzo.png share/icons/hicolor/96x96/apps/viruzo.png \
    share/icons/hicolor/32x32/apps/kvverwalt.png share/icons/hicolor/128x128/apps/kvverwalt.png \
    share/mime/packages/kolviren-projekt.xml; do
    [ -s "$prefix/$datei" ] || falsch "fehlt: $datei"
done

# The programs the user starts and nothing of the tests: no test program, and no variable of
# the tests named in the installed programs and libraries.
for datei in "$prefix"/bin/*; do
    case "$(basename "$datei")" in
    viruzo | kvverwalt) ;;
    *) falsch "installiert ein weiteres Programm: bin/$(basename "$datei")" ;;
    esac
done
if grep -aoE 'KV_(TEST_[A-Z_]+|STARTBILD[A-Z_]*)' "$prefix"/bin/* "$prefix"/lib/* | sort -u >&2; then
    falsch "die installierten Programme lesen Variablen der Tests"
fi

# The sample project beside the program data, as in the repository and read-only.
for endung in pbt pbe; do
    beispiel="$prefix/share/kolviren/beispiel/einfamilienhaus.$endung"
    cmp -s "$quelle/examples/einfamilienhaus.$endung" "$beispiel" ||
        falsch "Beispielprojekt fehlt oder weicht ab: share/kolviren/beispiel/einfamilienhaus.$endung"
    if [ -n "$(find "$beispiel" -perm /222 2>/dev/null)" ]; then
        falsch "Beispielprojekt ist beschreibbar: $beispiel"
    fi
done

# The plant table files, the templates a user completes, every one of the sources.
for csv in "$quelle"/plant_tables/data/*.csv; do
    cmp -s "$csv" "$prefix/share/kolviren/anlagentabellen/$(basename "$csv")" ||
        falsch "Tabellendatei fehlt: share/kolviren/anlagentabellen/$(basename "$csv")"
done

# The desktop entries validate and name the installed programs.
desktop-file-validate "$prefix/share/applications/viruzo.desktop" \
    "$prefix/share/applications/kvverwalt.desktop" || falsch "desktop-file-validate"
grep -qxF "Exec=\"$prefix/bin/viruzo\" %f" "$prefix/share/applications/viruzo.desktop" ||
    falsch "viruzo.desktop startet nicht das installierte viruzo"
grep -qxF "MimeType=application/x-kolviren-projekt;" "$prefix/share/applications/viruzo.desktop" ||
    falsch "viruzo.desktop öffnet keine Projekte"
grep -qxF "Exec=\"$prefix/bin/kvverwalt\"" "$prefix/share/applications/kvverwalt.desktop" ||
    falsch "kvverwalt.desktop startet nicht das installierte kvverwalt"
# The MIME package is read by the desktop's database tool (into a copy, so that the prefix
# keeps only what was installed), and names .pbt files as projects.
if command -v update-mime-database >/dev/null; then
    mkdir -p "$tmp/mime"
    cp -r "$prefix/share/mime/packages" "$tmp/mime/"
    XDG_DATA_DIRS="$tmp:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
        update-mime-database "$tmp/mime" 2>"$tmp/mime.log" || falsch "update-mime-database"
    [ ! -s "$tmp/mime.log" ] || { cat "$tmp/mime.log" >&2; falsch "MIME-Paket mit Warnungen"; }
    grep -q '^application/x-kolviren-projekt:\*\.pbt$' "$tmp/mime/globs" ||
        falsch "*.pbt ist kein Projekt"
    grep -q '^application/x-kolviren-projektbeschreibung:\*\.pbe$' "$tmp/mime/globs" ||
        falsch "*.pbe ist keine Projektbeschreibung"
fi

# The programs load the suite's libraries from the prefix.
for programm in viruzo kvverwalt; do
    ldd "$prefix/bin/$programm" >"$tmp/ldd.txt"
    if grep -q "not found" "$tmp/ldd.txt"; then
        falsch "$programm: Bibliothek fehlt"
    fi
    if grep -F "$bau" "$tmp/ldd.txt"; then
        falsch "$programm lädt Bibliotheken aus dem Bauordner"
    fi
    grep -qF "$prefix/bin/../lib/libplatform.so" "$tmp/ldd.txt" ||
        grep -qF "$prefix/lib/libplatform.so" "$tmp/ldd.txt" ||
        falsch "$programm lädt libplatform.so nicht aus dem Präfix"
done

# The installed programs read no variable of the tests. What they run on inside (data folder,
# table files, the picture of the window) is written by the test programs of the build, the
# same programs with a start picture (KV_STARTBILD); for this test only they are copied beside
# the installed ones, so that they find what the prefix holds as those do, and take the
# suite's libraries from the prefix too.
cp "$bau/main/viruzo_testprogramm" "$bau/manager/kvverwalt_bild_testprogramm" "$prefix/bin/"

# A user of their own: settings, cache and runtime folder in the temporary folder. The user
# may not write into the installation: the prefix is read-only from here on, and what it
# holds is compared after the programs ran.
mkdir -p "$tmp/home" "$tmp/laufzeit"
chmod 700 "$tmp/laufzeit"
chmod -R a-w "$prefix"
praefix_inhalt() {
    (cd "$prefix" && find . -printf '%p %y %s %m %T@\n' | LC_ALL=C sort)
}
praefix_inhalt >"$tmp/praefix.vorher"
# A table file the user copied from the installed templates and completed in their folder
# (the row of 100 m²), read at the next start.
tabellen="$tmp/home/.local/share/kolviren/anlagentabellen"
mkdir -p "$tabellen"
sed 's/^100,?,?,?,?,?,?,?,?$/100,1.39,1.36,1.33,1.30,1.30,1.27,1.24,1.21/' \
    "$prefix/share/kolviren/anlagentabellen/c3_2b.csv" >"$tabellen/c3_2b.csv"
benutzer() { # command... : in place of the shell, as the test's user, without a screen
    exec env -u KV_PROGRAMM_VERZEICHNIS -u KV_KONFIG_VERZEICHNIS -u KV_STARTBILD \
        -u KV_TEST_SKRIPT -u KV_TEST_ANTWORTEN -u KV_TEST_PROTOKOLL \
        HOME="$tmp/home" XDG_CONFIG_HOME="$tmp/home/.config" XDG_CACHE_HOME="$tmp/home/.cache" \
        XDG_DATA_HOME="$tmp/home/.local/share" XDG_RUNTIME_DIR="$tmp/laufzeit" \
        QT_QPA_PLATFORM=offscreen ASAN_OPTIONS="${ASAN_OPTIONS:-}:detect_leaks=0" "$@"
}

# An installed program as its user starts it, with the variables of the tests set, which it
# ignores: once it did what shows that it started (the test command, tried for a minute), it
# still runs two seconds later from the prefix's program file and libraries; then it is ended.
laufen_lassen() { # name test-command arguments...
    local name=$1 gestartet=$2 i
    shift 2
    # A script that would end it at once.
    printf 'melde %s\nende\n' "$tmp/$name.marke" >"$tmp/$name.skript"
    (cd "$tmp" && benutzer env KV_TEST_SKRIPT="$tmp/$name.skript" KV_TEST_ANTWORTEN=2 \
        KV_TEST_PROTOKOLL="$tmp/$name.protokoll" KV_STARTBILD="$tmp/$name.falsch.png" \
        KV_STARTBILD_MS=0 "$@" >"$tmp/$name.log" 2>&1) &
    local pid=$!
    for ((i = 0; i < 600; i++)); do
        if eval "$gestartet" || ! kill -0 "$pid" 2>/dev/null; then
            break
        fi
        sleep 0.1
    done
    eval "$gestartet" || falsch "$name startete nicht"
    sleep 2
    if ! kill -0 "$pid" 2>/dev/null; then
        cat "$tmp/$name.log" >&2
        falsch "$name endete nach dem Start"
    else
        [ "$(readlink "/proc/$pid/exe")" = "$prefix/bin/$name" ] ||
            falsch "$name: falsche Programmdatei"
        grep -qF "$prefix/lib/libplatform.so" "/proc/$pid/maps" ||
            falsch "$name: libplatform.so nicht aus dem Präfix"
        if grep -F "$bau" "/proc/$pid/maps" >&2; then
            falsch "$name benutzt den Bauordner"
        fi
        kill -KILL "$pid"
    fi
    wait "$pid" 2>/dev/null || true
    if [ -e "$tmp/$name.marke" ] || [ -e "$tmp/$name.protokoll" ] || [ -e "$tmp/$name.falsch.png" ]; then
        falsch "$name folgt Variablen der Tests"
    fi
    # Without a screen a message box or dialog is written to standard error and answered
    # with its default button.
    if grep -E '^(Meldung|Dialog) „' "$tmp/$name.log" >&2; then
        falsch "$name meldete etwas beim Start"
    fi
}

# A test program with its start picture and the suite's libraries of the prefix: it ends by
# itself once the picture is written.
starten() { # name picture arguments...
    local name=$1 bild=$2
    shift 2
    (cd "$tmp" && benutzer env KV_STARTBILD="$bild" KV_STARTBILD_MS=2500 \
        LD_LIBRARY_PATH="$prefix/lib" timeout 120 "$@" >"$tmp/$name.log" 2>&1)
}

# What a started test program ran on (the facts it writes beside its picture): the program
# file, data folder and libraries of the prefix, nothing of the build tree.
angaben_pruefen() { # name picture data-folder
    local name=$1 angaben="$2.txt" daten=$3
    if [ ! -s "$angaben" ]; then
        falsch "$name: keine Angaben"
        return
    fi
    grep -qxF "programm=$prefix/bin/$name" "$angaben" || falsch "$name: falsche Programmdatei"
    grep -qxF "daten=$daten" "$angaben" || {
        grep '^daten=' "$angaben" >&2
        falsch "$name: Daten nicht aus $daten"
    }
    grep -qxF "bibliothek=$prefix/lib/libplatform.so" "$angaben" ||
        falsch "$name: libplatform.so nicht aus dem Präfix"
    if grep -F "$bau" "$angaben" >&2; then
        falsch "$name benutzt den Bauordner"
    fi
}

# kvverwalt starts from the prefix and asks nothing. At this first start of a new user it puts
# a copy of the sample into the user's project folder and opens it.
projekt="$tmp/home/projekte/einfamilienhaus.pbt"
laufen_lassen kvverwalt '[ -s "$tmp/home/projekte/einfamilienhaus.pbe" ]' "$prefix/bin/kvverwalt"
for endung in pbt pbe; do
    kopie="$tmp/home/projekte/einfamilienhaus.$endung"
    cmp -s "$quelle/examples/einfamilienhaus.$endung" "$kopie" ||
        falsch "kvverwalt legte keine Kopie des Beispielprojekts an: $kopie"
    [ -w "$kopie" ] || falsch "die Kopie des Beispielprojekts ist nicht beschreibbar: $kopie"
done

# viruzo opens the user's copy of the sample and asks nothing. The shell's open command that it
# enters for project files names the installed program.
laufen_lassen viruzo 'grep -rqF "$prefix/bin/viruzo %1" "$tmp/home" 2>/dev/null' \
    "$prefix/bin/viruzo" "$projekt"
grep -rqF "$prefix/bin/viruzo %1" "$tmp/home" ||
    falsch "viruzo trug nicht sich selbst als Öffnen-Befehl ein"

# kvverwalt finds the viruzo installed beside it.
name=kvverwalt_bild_testprogramm
if starten $name "$tmp/kvverwalt.png" "$prefix/bin/$name"; then
    [ -s "$tmp/kvverwalt.png" ] || falsch "kvverwalt: kein Bild"
    angaben_pruefen $name "$tmp/kvverwalt.png" "$prefix/bin"
    grep -qxF "viruzo=$prefix/bin/viruzo" "$tmp/kvverwalt.png.txt" ||
        falsch "kvverwalt findet das installierte viruzo nicht"
else
    cat "$tmp/$name.log" >&2
    falsch "kvverwalt endete mit Fehler"
fi

# viruzo's data folder is the prefix's; the templates folder the table dialog names is the
# installed one; the user's folder is read and the completed file is in use.
name=viruzo_testprogramm
if starten $name "$tmp/viruzo.png" "$prefix/bin/$name" "$projekt"; then
    [ -s "$tmp/viruzo.png" ] || falsch "viruzo: kein Bild"
    angaben_pruefen $name "$tmp/viruzo.png" "$prefix/share/kolviren"
    grep -qxF "anlagentabellen_vorlagen=$prefix/share/kolviren/anlagentabellen" "$tmp/viruzo.png.txt" ||
        falsch "viruzo: Vorlagen der Anlagentabellen nicht im Präfix"
    grep -qxF "anlagentabellen=$tabellen" "$tmp/viruzo.png.txt" ||
        falsch "viruzo: Anlagentabellen des Benutzers nicht aus $tabellen"
    grep -qxF "anlagentabelle=c3_2b.csv: 8 Werte ergänzt" "$tmp/viruzo.png.txt" ||
        falsch "viruzo: ergänzte Tabellendatei nicht gelesen"
else
    cat "$tmp/$name.log" >&2
    falsch "viruzo endete mit Fehler"
fi

# Nothing of the installation changed.
praefix_inhalt >"$tmp/praefix.nachher"
diff "$tmp/praefix.vorher" "$tmp/praefix.nachher" >&2 || falsch "die Programme änderten den Präfix"

if [ -n "${KV_INSTALLATIONSBILDER:-}" ]; then
    mkdir -p "$KV_INSTALLATIONSBILDER"
    cp "$tmp"/*.png "$tmp"/*.png.txt "$KV_INSTALLATIONSBILDER/" 2>/dev/null || true
fi
if [ "$fehler" -ne 0 ]; then
    exit 1
fi
echo "Installation in \"$prefix\" geprüft"
