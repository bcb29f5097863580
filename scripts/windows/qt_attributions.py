#!/usr/bin/env python3
# Copyright (C) 2026 The VELK developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""The notices of Qt's attribution list for the Windows zip.

  qt_attributions.py keep SOURCE ATTRIBUTIONS
      copies each qt_attribution.json of the Qt source at SOURCE, with the
      licence files it names, to the same place under ATTRIBUTIONS.
  qt_attributions.py notices ATTRIBUTIONS LIST OUT
      writes to OUT the notice of every entry LIST marks "in": its name, its
      files, its copyright, its licence and the text of its licence file.
  qt_attributions.py check ATTRIBUTIONS LIST NOTICES
      fails, naming each, on an entry of the attribution list that LIST does
      not name (or names twice), on a LIST entry the attribution list does not
      hold, and on an "in" entry whose copyright or licence text NOTICES lacks.

ATTRIBUTIONS is the folder qt.sh keeps of the Qt source, holding each
qt_attribution.json at its place in the source with the licence files beside.
"""
import json
import fnmatch
import pathlib
import re
import sys


def entries(root):
    found = {}
    for path in sorted(pathlib.Path(root).rglob("qt_attribution.json")):
        data = json.loads(path.read_text(encoding="utf-8"), strict=False)
        for entry in data if isinstance(data, list) else [data]:
            found.setdefault(entry["Id"], []).append((path.parent, entry))
    return found


def decisions(list_file, found):
    """Each Id of found decided in list_file, by its name or by a pattern
    (fnmatch, as "vulkan-*") covering a family of entries; a line that
    decides no entry of found, or an entry decided twice, is a problem."""
    decided = {}
    problems = []
    for line in pathlib.Path(list_file).read_text(encoding="utf-8").splitlines():
        words = line.split(None, 2)
        if not words or words[0].startswith("#"):
            continue
        matched = [i for i in found if fnmatch.fnmatchcase(i, words[0])]
        if not matched:
            problems.append(f"{words[0]}: named in {list_file}, not in Qt's attribution list")
        for entry_id in matched:
            if entry_id in decided:
                problems.append(f"{entry_id}: decided twice in {list_file}")
            decided[entry_id] = words[1]
    return decided, problems


def licence_text(folder, entry):
    name = entry.get("LicenseFile")
    if not name:
        return ""
    return (folder / name).read_text(encoding="utf-8", errors="replace")


def notice(root, folder, entry):
    where = folder.relative_to(root).as_posix()
    files = f"{where}: {entry['Files']}" if entry.get("Files") else where
    parts = [
        "=" * 72,
        f"{entry.get('Name', entry['Id'])} ({entry['Id']})",
        entry.get("QtUsage", "").strip(),
        f"Files: {files}",
        "",
        entry.get("Copyright", "").strip(),
        "",
        f"License: {entry.get('License', '')} ({entry.get('LicenseId', '')})",
        "",
        licence_text(folder, entry).strip(),
        "",
    ]
    return "\n".join(parts) + "\n"


def squeezed(text):
    return re.sub(r"\s+", " ", text).strip()


def keep(source, dest):
    source, dest = pathlib.Path(source), pathlib.Path(dest)
    for folder_entries in entries(source).values():
        for folder, entry in folder_entries:
            names = ["qt_attribution.json"] + ([entry["LicenseFile"]] if entry.get("LicenseFile") else [])
            for name in names:
                # Resolved, for a licence file named from another folder ("../../3rdparty/...").
                kept = dest / (folder / name).resolve().relative_to(source.resolve())
                kept.parent.mkdir(parents=True, exist_ok=True)
                kept.write_bytes((folder / name).read_bytes())


def main(argv):
    if len(argv) == 4 and argv[1] == "keep":
        keep(argv[2], argv[3])
        return
    if len(argv) != 5 or argv[1] not in ("notices", "check"):
        sys.exit(__doc__)
    _, command, root, list_file, target = argv
    found = entries(root)
    decided, problems = decisions(list_file, found)
    if not found:
        sys.exit(f"no qt_attribution.json under {root}")
    if command == "notices":
        with open(target, "w", encoding="utf-8") as out:
            out.write("The notices of what Qt's own attribution list names in the code\n"
                      "compiled into Qt6Core.dll, Qt6Gui.dll, Qt6Widgets.dll and the\n"
                      "plugins of this folder, as that list gives them.\n\n")
            for entry_id in sorted(found):
                if decided.get(entry_id) == "in":
                    for folder, entry in found[entry_id]:
                        out.write(notice(pathlib.Path(root), folder, entry))
        return
    shipped = squeezed(pathlib.Path(target).read_text(encoding="utf-8", errors="replace"))
    for entry_id in sorted(found):
        if entry_id not in decided:
            problems.append(f"{entry_id}: in Qt's attribution list, not decided in {list_file}")
        elif decided[entry_id] == "in":
            for folder, entry in found[entry_id]:
                for what, text in (("copyright", entry.get("Copyright", "")),
                                   ("licence text", licence_text(folder, entry))):
                    if squeezed(text) not in shipped:
                        problems.append(f"{entry_id}: its {what} is not in the zip's notices")
    for problem in problems:
        print(problem, file=sys.stderr)
    if problems:
        sys.exit(1)
    print(f"Qt's attribution list: {sum(v == 'in' for v in decided.values())} notices shipped, "
          f"{sum(v == 'out' for v in decided.values())} entries not in the zip")


if __name__ == "__main__":
    main(sys.argv)
