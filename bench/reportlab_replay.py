#!/usr/bin/env python3
"""Writes a report snapshot of the program as a PDF with ReportLab, the peer of our PDF writer in
the PDF benchmark (bench/PdfBench.cpp): the same pages, the same TrueType faces (from fontconfig,
embedded as subsets), compressed pages.

usage: reportlab_replay.py SNAPSHOT OUTPUT.pdf

A snapshot is a text file: a header line, then per page a line "P<tab>n" and one line per item
(T text, L line, B box, F filled bar; inches from the sheet's top left, texts on their baseline),
and an end line "E<tab>pages".
"""
import subprocess
import sys

from reportlab.lib.pagesizes import letter
from reportlab.pdfbase import pdfmetrics
from reportlab.pdfbase.ttfonts import TTFont
from reportlab.pdfgen import canvas as rl_canvas

INCH = 72.0
SHEET_HEIGHT = letter[1]
STYLE_QUERY = {"N": "", "B": ":bold", "I": ":italic", "BI": ":bold:italic"}
UNESCAPE = {"\\\\": "\\", "\\t": "\t", "\\n": "\n", "\\r": "\r"}

_faces = {}


def face(name, style):
    """The ReportLab font for a face and style: fontconfig's TrueType file, or Helvetica."""
    key = (name, style)
    if key not in _faces:
        path = subprocess.run(["fc-match", "-f", "%{file}", name + STYLE_QUERY[style]],
                              capture_output=True, text=True, check=False).stdout
        if path.lower().endswith(".ttf"):
            font_name = "F%d" % len(_faces)
            pdfmetrics.registerFont(TTFont(font_name, path))
            _faces[key] = font_name
        else:
            _faces[key] = "Helvetica-Bold" if "B" in style else "Helvetica"
    return _faces[key]


def unescape(field):
    if "\\" not in field:
        return field
    out, i = [], 0
    while i < len(field):
        pair = field[i:i + 2]
        if pair in UNESCAPE:
            out.append(UNESCAPE[pair])
            i += 2
        else:
            out.append(field[i])
            i += 1
    return "".join(out)


def y_of(inches):
    return SHEET_HEIGHT - float(inches) * INCH


def draw_item(pdf, fields, state):
    tag = fields[0]
    if tag == "T":
        font = (face(unescape(fields[1]), fields[3]), float(fields[2]))
        if font != state.get("font"):
            pdf.setFont(*font)
            state["font"] = font
        x, y, text = float(fields[4]) * INCH, y_of(fields[5]), unescape(fields[7])
        if fields[6] == "L":
            pdf.drawString(x, y, text)
        elif fields[6] == "R":
            pdf.drawRightString(x, y, text)
        else:
            pdf.drawCentredString(x, y, text)
    elif tag in ("L", "B"):
        x1, y1, x2, y2, width = (float(v) for v in fields[1:6])
        pdf.setLineWidth(width * INCH)
        if tag == "L":
            pdf.line(x1 * INCH, y_of(y1), x2 * INCH, y_of(y2))
        else:
            left, bottom = min(x1, x2) * INCH, min(y_of(y1), y_of(y2))
            w, h = abs(x2 - x1) * INCH, abs(y2 - y1) * INCH
            radius = float(fields[6]) * INCH
            if radius > 0:
                pdf.roundRect(left, bottom, w, h, radius, stroke=1, fill=0)
            else:
                pdf.rect(left, bottom, w, h, stroke=1, fill=0)
    elif tag == "F":
        x1, y1, x2, y2 = (float(v) for v in fields[1:5])
        rgb = int(fields[5], 16)
        pdf.setFillColorRGB((rgb >> 16 & 255) / 255, (rgb >> 8 & 255) / 255, (rgb & 255) / 255)
        pdf.rect(min(x1, x2) * INCH, min(y_of(y1), y_of(y2)), abs(x2 - x1) * INCH, abs(y2 - y1) * INCH,
                 stroke=0, fill=1)
        pdf.setFillColorRGB(0, 0, 0)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    pdf = rl_canvas.Canvas(sys.argv[2], pagesize=letter, pageCompression=1)
    pages = 0
    state = {}
    with open(sys.argv[1], encoding="utf-8", newline="\n") as snapshot:
        next(snapshot)  # the header
        for line in snapshot:
            fields = line.rstrip("\n").split("\t")
            if fields[0] == "P":
                if pages:
                    pdf.showPage()
                    state = {}
                pages += 1
            elif fields[0] == "E":
                break
            else:
                draw_item(pdf, fields, state)
    pdf.save()


if __name__ == "__main__":
    main()
