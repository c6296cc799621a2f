#!/usr/bin/env python3
"""Writes the data files the program runs on: material/material.txt, section/montak.txt
and section/qsrs.txt (UTF-16LE, CR LF, no byte-order mark).

The element and shear-element dimensions are invented, plausible values for a range of
rebend connections; they are not taken from any maker's catalogue.

Run from anywhere: python3 tools/make_data_files.py
"""
import os

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))


def write(relpath, lines):
    path = os.path.join(ROOT, relpath)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(("\r\n".join(lines) + "\r\n").encode("utf-16-le"))


# --- Materials --------------------------------------------------------------------------

# EN 1992-1-1, Table 3.1: class, fck [N/mm²], Ecm [GPa]
CONCRETES = [
    ("C12/15", 12, 27), ("C16/20", 16, 29), ("C20/25", 20, 30), ("C25/30", 25, 31),
    ("C30/37", 30, 33), ("C35/45", 35, 34), ("C40/50", 40, 35), ("C45/55", 45, 36),
    ("C50/60", 50, 37), ("C55/67", 55, 38), ("C60/75", 60, 39), ("C70/85", 70, 41),
    ("C80/95", 80, 42), ("C90/105", 90, 44),
]
# class, fyk, fyk of the shear reinforcement [N/mm²]; Es = 200 GPa
STEELS = [("B500A", 500, 500), ("B500B", 500, 500)]


def material_section(name, legend, factors, records):
    """Section name, two free lines, the head factors, the count and the records."""
    return [name, legend, "", factors, str(len(records))] + records + [""]


def materials():
    lines = ["Material file of MONTAK Design: concrete and reinforcing-steel classes (EN 1992-1-1)", ""]
    lines += material_section(
        "[CONCRETE]", "alpha_cc alpha_ct gamma_c, number of classes, then: kind(2) name E[kN/m2] fck[N/mm2]",
        "0.85 0.85 1.5", [f"2 {name} {ecm * 1000000} {fck}" for name, fck, ecm in CONCRETES])
    lines += material_section(
        "[REINFORCEMENT]", "gamma_s red, number of classes, then: kind(4) name E[kN/m2] fyk[N/mm2] fyk2[N/mm2]",
        "1.15 0.8", [f"4 {name} 200000000 {fyk} {fyk2}" for name, fyk, fyk2 in STEELS])
    return lines + ["EOF"]


# --- Element catalog --------------------------------------------------------------------

DIAMETERS = [8, 10, 12, 14]      # bar diameter ds [mm]
SPACINGS = [100, 150, 200, 250]  # bar spacing e [mm]
T = 30                            # box depth t [mm]

# Codes whose catalog elements carry their base type's key.
BASE_KEY = {7: "T06", 45: "T39", 46: "T44", 47: "T24", 48: "T24"}
E_TYPES = {19, 23, 24, 47, 48}               # no b column; box widths by clear height
HOOK_TYPES = {6, 7, 19, 24, 32, 39, 44, 45, 46, 47, 48}
CORBEL_TYPES = {35, 39, 42, 44, 45, 46}


def key(code):
    return f"T{code:02d}"


def box_width(ds):
    return 85 if ds <= 10 else 110


def box_widths(ds):
    """Box widths [mm] of the element types that span a wall or slab, from the narrowest
    box for the bar diameter up to 460 mm (a 500 mm member with 20 mm covers): the widest
    first, so that the narrowest box that fits, which the element search tries first
    (it walks the catalog from its end), is the one chosen."""
    return list(range(460, box_width(ds) - 1, -25))


def ranges(code):
    """hmin hmax luemin luemax [mm]"""
    if code in CORBEL_TYPES:
        return [100, 740, 100, 740]
    if code in (47, 48):
        return [100, 740, 140, 740]
    return [100, 500, 140, 700]


def hook(code):
    return [120, 400] if code in HOOK_TYPES else []


# Type 3 holds two boxes of width B, one at each face, with the clear gap h2 = b + 25 − 2 B
# between them; the element check asks 0.8 B <= h2 <= 1.25 B. Inner widths run up to
# 410 mm: no joint takes a clear width above 438.75 mm − 2 · 12.5 mm.
TYPE3_WIDTHS = range(100, 420, 10)


def type3_box_width(b):
    """Box width B [mm] for the inner width b: 100 mm up to b = 300, above that the lowest
    10 mm step with h2 <= 1.2 B (b + 25 <= 3.2 B), which keeps h2 >= 0.8 B as well."""
    if b <= 300:
        return 100
    return 10 * -(-(b + 25) // 32)


def corbel_heights(ds):
    """Box widths [mm] of the corbel elements, whose loops reach over the corbel's height:
    a corbel of height h takes B from h − cv2 − cvu + 25 − 39 mm to h − c2 − c3, so boxes up
    to 285 mm in 25 mm steps serve every height from 140 mm (165 mm for bars of 12 and
    14 mm) to the largest, 360 mm. The widest box that fits comes last and is chosen."""
    return list(range(box_width(ds), 310, 25))


def section(code):
    records = []
    for ds in DIAMETERS:
        for e in SPACINGS:
            if code in E_TYPES:
                for B in (60, 85, 110, 135):
                    # A bar bent round the 4 ds mandrel needs 6 ds of box height:
                    # the 60 mm box takes bars of 8 and 10 mm only.
                    if B < 6 * ds:
                        continue
                    cols = [B, T, e, ds] + ranges(code) + hook(code)
                    records.append((f"{B:03d}-{ds:02d}-{e // 10:02d}", cols))
            elif code == 3:
                # Named by diameter and spacing; the reader appends the inner width b.
                for b in TYPE3_WIDTHS:
                    cols = [type3_box_width(b), T, e, ds, b] + ranges(code)
                    records.append((f"{ds:02d}-{e}", cols))
            else:
                for B in corbel_heights(ds) if code in CORBEL_TYPES else box_widths(ds):
                    cols = [B, T, e, ds, B - 25] + ranges(code) + hook(code)
                    records.append((f"{B:03d}-{ds:02d}-{e // 10:02d}", cols))
    main = BASE_KEY.get(code, key(code))
    lines = [f"[MK_{key(code)}]",
             "MainName Name B t e ds " + ("" if code in E_TYPES else "b ") + "hmin hmax luemin luemax"
             + (" vmin vmax" if hook(code) else "") + " [mm]",
             "",
             str(len(records))]
    for name, cols in records:
        lines.append(" ".join([main, name] + [str(c) for c in cols]))
    lines.append("")
    return lines


CATALOG_CODES = [6, 7, 11, 35, 42, 45, 39, 46, 44, 19, 23, 24, 47, 48, 26, 32, 3]


def default_name(code):
    # Type 3: without the inner width, which the joints append from their clear width
    # (T03 08-150-230 for a clear width of 230 mm).
    if code == 3:
        return "08-150"
    # A new corbel (300 mm high, 40 mm covers) has bars of 8 mm at 250 mm.
    if code in CORBEL_TYPES:
        return "235-08-25"
    return "085-08-15"


def catalog():
    lines = ["Element catalog of the range MONTAK", ""]
    lines += ["[INFO]", "",
              "Q-Tan Dededuz GmbH",
              "Copyright \u00a9 Q-Tan Dededuz GmbH. All rights reserved.",
              "www.q-tan-dededuz.example",
              "E-Mail:  info@q-tan-dededuz.example",
              "Hotline: +49 000 0000000",
              "www.q-tan-dededuz.example",
              "E-Mail:  support@q-tan-dededuz.example",
              "Hotline: +49 000 0000001",
              "0", ""]
    lines += ["[UPDATES]", "", "https://update.q-tan.de/rqvframe/updates", ""]
    for code in CATALOG_CODES:
        lines += section(code)
    lines += ["[DEFAULT]", "type key and name of the default element of each type", "",
              str(len(CATALOG_CODES))]
    for code in CATALOG_CODES:
        lines.append(f"{key(code)} {default_name(code)}")
    lines += ["", "EOF"]
    return lines


# --- Shear-element catalog --------------------------------------------------------------

# anchor diameter d [mm]: smallest height, head diameter, head thickness, anchor spacing [mm]
# Only diameters the smallest-distance table lists are shipped (10 to 20 mm).
ANCHORS = [(10, 115, 30, 5, 100), (12, 135, 36, 5, 110), (14, 155, 42, 6, 120),
           (16, 175, 48, 7, 130), (18, 195, 54, 8, 140), (20, 215, 60, 9, 150)]


def qsrs():
    records = []
    for d, hmin, head, thick, s in ANCHORS:
        for h in range(hmin, 400, 10):
            standard = 1 if h <= 295 else 0
            for count in (2, 3):
                records.append(f"{h} {d} {head} {thick} {count} {count * s} {standard}")
    lines = ["Shear-element catalog of QSR-S elements", ""]
    lines += ["[QSR-S_RIBBED]",
              "h d HeadDiameter HeadThickness AnchorCount l [mm], Standard (0 or 1)",
              "",
              str(len(records))] + records + ["", "EOF"]
    return lines


if __name__ == "__main__":
    write("material/material.txt", materials())
    write("section/montak.txt", catalog())
    write("section/qsrs.txt", qsrs())
