#!/usr/bin/env bash
# Fails when a catalogue lacks a translation for a text of the sources (a new tr() text), or
# keeps one the sources no longer have: lupdate brings a copy of each catalogue up to the
# sources, and the copy must hold no unfinished, obsolete or vanished entry.
# Usage: complete.sh <lupdate> <source folder> <catalogue.ts>... -- <source file>...
set -euo pipefail

lupdate=$1
include=$2
shift 2
catalogues=()
while [ "$1" != -- ]; do
    catalogues+=("$1")
    shift
done
shift

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for catalogue in "${catalogues[@]}"; do
    copy="$work/$(basename "$catalogue")"
    cp "$catalogue" "$copy"
    "$lupdate" -silent -locations none -I "$include" "$@" -ts "$copy"
    # One line per entry that needs a translator: its context and source text.
    if ! python3 - "$copy" "$catalogue" <<'PY'
import sys
import xml.etree.ElementTree as ET

copy, catalogue = sys.argv[1], sys.argv[2]
bad = 0
for context in ET.parse(copy).getroot().iter("context"):
    name = context.findtext("name")
    for message in context.iter("message"):
        kind = message.find("translation").get("type")
        if kind in ("unfinished", "obsolete", "vanished"):
            source = "".join(message.find("source").itertext())
            print(f"{catalogue}: {kind}: [{name}] {source[:80]!r}")
            bad += 1
sys.exit(1 if bad else 0)
PY
    then
        status=1
    fi
done
exit $status
