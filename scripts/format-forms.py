#!/usr/bin/env python3
"""Rewrites the form drawings (resources/forms/*.json) in one layout: the report's name and page,
then one line for each element and each named box, keys in a fixed order. The numbers are kept
exactly as written, so a drawing's recording does not change. Run it after editing a drawing:

    scripts/format-forms.py [FILE ...]      (default: every drawing)
"""
import json
import pathlib
import sys

ELEMENT_KEYS = ["line", "box", "fill", "text", "param", "at", "width", "radius", "rgb",
                "font", "size", "bold", "italic", "align"]
BOX_KEYS = ["param", "control", "box", "font", "size", "align", "fit"]


def item(obj, order):
    unknown = set(obj) - set(order)
    if unknown:
        raise SystemExit(f"unknown keys {sorted(unknown)} in {obj}")
    fields = [f"{json.dumps(k)}: {json.dumps(obj[k], ensure_ascii=False)}" for k in order if k in obj]
    return "{" + ", ".join(fields) + "}"


def formatted(report):
    if set(report) != {"name", "page", "elements", "boxes"}:
        raise SystemExit(f"a report has the keys name, page, elements and boxes: {sorted(report)}")
    lines = ["{",
             f'  "name": {json.dumps(report["name"])},',
             f'  "page": {json.dumps(report["page"])},',
             '  "elements": [']
    lines.append(",\n".join("    " + item(e, ELEMENT_KEYS) for e in report["elements"]))
    lines.append("  ],")
    lines.append('  "boxes": [')
    lines.append(",\n".join("    " + item(b, BOX_KEYS) for b in report["boxes"]))
    lines.append("  ]")
    lines.append("}")
    return "\n".join(lines) + "\n"


def main(paths):
    if not paths:
        paths = sorted(pathlib.Path(__file__).resolve().parent.parent.glob("resources/forms/*.json"))
    for path in map(pathlib.Path, paths):
        text = formatted(json.loads(path.read_text(encoding="utf-8")))
        path.write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main(sys.argv[1:])
