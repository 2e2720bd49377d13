#!/usr/bin/env python3
"""Fails when a catalog is behind its sources: a text that the sources show
without a finished translation, or a translation whose text they no longer
show. lupdate reads the sources into a copy of the catalog, as the
update_translations target does into the catalog itself, and the copy tells
what it added and what it set aside; the catalog is left as it is.

usage: check-catalog.py --lupdate LUPDATE --catalog FILE.ts SOURCE...
"""
import argparse
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--lupdate", required=True)
    parser.add_argument("--catalog", required=True)
    parser.add_argument("sources", nargs="+")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory() as scratch:
        copy = os.path.join(scratch, os.path.basename(args.catalog))
        shutil.copyfile(args.catalog, copy)
        # The options of the update_translations target.
        run = subprocess.run([args.lupdate, "-silent", "-locations", "none", *args.sources, "-ts", copy],
                             stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if run.returncode != 0:
            sys.exit(f"{args.lupdate} failed:\n{run.stdout}")
        # lupdate warns of a tr() it cannot place in a context, which would
        # then be looked up under a context that the catalog does not have.
        if run.stdout.strip():
            print(run.stdout.strip())
        tree = ET.parse(copy)

    untranslated = []
    obsolete = []
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            kind = message.find("translation").get("type")
            text = f"  {name}: {message.findtext('source')!r}"
            if kind == "unfinished":
                untranslated.append(text)
            elif kind in ("vanished", "obsolete"):
                obsolete.append(text)

    catalog = os.path.basename(args.catalog)
    if untranslated:
        print(f"{catalog}: these texts of the sources have no finished translation:", *untranslated, sep="\n")
    if obsolete:
        print(f"{catalog}: these translations are of texts the sources no longer have:", *obsolete, sep="\n")
    if untranslated or obsolete or run.stdout.strip():
        print(f"Run the update_translations target, then translate and finish each text in {catalog}.")
        sys.exit(1)
    print(f"{catalog}: every text of the sources has a finished translation, and no other text has one.")


if __name__ == "__main__":
    main()
