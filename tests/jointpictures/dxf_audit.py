"""Loads DXF files with ezdxf and audits them; fails on a file that does not load or whose
audit finds errors.

Usage: python3 dxf_audit.py [--strict] [--texts] [--layers] [--looks] [--entities] [--text-boxes]
                            FOLDER_OR_FILE [COUNT]
  FOLDER_OR_FILE  a folder (every *.dxf in it) or one DXF file;
  COUNT           the folder must hold that many DXF files;
  --strict        the audit must make no fixes either, every layer, line type and text
                  style an entity names must stand in its table, and the header's
                  $EXTMIN/$EXTMAX must hold every point of the entities (line ends,
                  vertices, points, arc centres, text insertion points);
  --texts         prints the content of every TEXT entity ("text: ...") as a reader shows
                  it, with its "\\U+XXXX" escapes decoded;
  --layers        prints every record of the LAYER table ("layer: NAME COLOUR LINETYPE")
                  and how many entities stand on each layer ("on: NAME COUNT");
  --looks         prints the colour number each entity is shown with (its own, or its
                  layer's for BYLAYER) and how many entities on each layer show it
                  ("colour: LAYER NUMBER COUNT"), and for every TEXT its height, colour and
                  text as the file holds it ("look: HEIGHT NUMBER TEXT");
  --entities      prints every LINE, ARC and POLYLINE with its layer, its own colour number
                  (256 for BYLAYER) and its place in mm with one decimal: "entity: LINE
                  LAYER COLOUR X1 Y1 X2 Y2", "entity: ARC LAYER COLOUR CX CY RADIUS",
                  "entity: POLYLINE LAYER COLOUR CLOSED XMIN YMIN XMAX YMAX" (CLOSED 0 or 1);
  --text-boxes    prints the box ezdxf gives every TEXT (its own measure of the letters, from
                  the height and the width factor) in mm with one decimal, and the text as a
                  reader shows it: "textbox: XMIN YMIN XMAX YMAX TEXT".
"""
import pathlib
import sys

import ezdxf
from ezdxf import bbox

args = [a for a in sys.argv[1:] if not a.startswith("--")]
strict = "--strict" in sys.argv
texts = "--texts" in sys.argv
layers_shown = "--layers" in sys.argv
looks = "--looks" in sys.argv
entities_shown = "--entities" in sys.argv
text_boxes = "--text-boxes" in sys.argv
target = pathlib.Path(args[0])
files = sorted(target.glob("*.dxf")) if target.is_dir() else [target]
failed = False
if len(args) > 1 and len(files) != int(args[1]):
    print(f"{target}: {len(files)} DXF files, expected {args[1]}")
    failed = True
for path in files:
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as e:
        print(f"{path.name}: does not load: {e}")
        failed = True
        continue
    # What the file's own tables hold, before the audit adds what is missing.
    layers = {layer.dxf.name for layer in doc.layers}
    linetypes = {lt.dxf.name.upper() for lt in doc.linetypes} | {"BYLAYER", "BYBLOCK"}
    styles = {style.dxf.name for style in doc.styles}
    msp = doc.modelspace()
    missing = []
    for entity in msp:
        if entity.dxf.get("layer", "0") not in layers:
            missing.append(f"{entity.dxftype()} layer {entity.dxf.layer}")
        if entity.dxf.get("linetype", "BYLAYER").upper() not in linetypes:
            missing.append(f"{entity.dxftype()} line type {entity.dxf.linetype}")
        if entity.dxftype() == "TEXT":
            if entity.dxf.get("style", "STANDARD") not in styles:
                missing.append(f"TEXT style {entity.dxf.style}")
            if texts:
                print(f"text: {ezdxf.decode_dxf_unicode(entity.dxf.text)}")
    if layers_shown:
        for layer in doc.layers:
            print(f"layer: {layer.dxf.name} {layer.dxf.color} {layer.dxf.linetype}")
        counts = {}
        for entity in msp:
            counts[entity.dxf.layer] = counts.get(entity.dxf.layer, 0) + 1
        for name, count in sorted(counts.items()):
            print(f"on: {name} {count}")
    if looks:
        def shown_colour(entity):
            colour = entity.dxf.get("color", 256)
            if colour == 256 and entity.dxf.get("layer", "0") in doc.layers:
                colour = abs(doc.layers.get(entity.dxf.layer).dxf.color)
            return colour
        colours = {}
        for entity in msp:
            key = (entity.dxf.get("layer", "0"), shown_colour(entity))
            colours[key] = colours.get(key, 0) + 1
            if entity.dxftype() == "TEXT":
                print(f"look: {entity.dxf.height:.3f} {shown_colour(entity)} {entity.dxf.text}")
        for (layer, colour), count in sorted(colours.items()):
            print(f"colour: {layer} {colour} {count}")
    if entities_shown:
        for entity in msp:
            kind = entity.dxftype()
            head = f"entity: {kind} {entity.dxf.get('layer', '0')} {entity.dxf.get('color', 256)}"
            if kind == "LINE":
                a, b = entity.dxf.start, entity.dxf.end
                print(f"{head} {a[0]:.1f} {a[1]:.1f} {b[0]:.1f} {b[1]:.1f}")
            elif kind == "ARC":
                c = entity.dxf.center
                print(f"{head} {c[0]:.1f} {c[1]:.1f} {entity.dxf.radius:.1f}")
            elif kind == "POLYLINE":
                xs = [v.dxf.location[0] for v in entity.vertices]
                ys = [v.dxf.location[1] for v in entity.vertices]
                closed = 1 if entity.is_closed else 0
                print(f"{head} {closed} {min(xs):.1f} {min(ys):.1f} {max(xs):.1f} {max(ys):.1f}")
    if text_boxes:
        for entity in msp.query("TEXT"):
            box = bbox.extents([entity])
            low, high = box.extmin, box.extmax
            text = ezdxf.decode_dxf_unicode(entity.dxf.text)
            print(f"textbox: {low[0]:.1f} {low[1]:.1f} {high[0]:.1f} {high[1]:.1f} {text}")
    outside = []
    if strict and len(msp) > 0:
        low = doc.header.get("$EXTMIN")
        high = doc.header.get("$EXTMAX")
        if low is None or high is None or low[0] > high[0] or low[1] > high[1]:
            outside.append("no extents in the header")
        else:
            for entity in msp:
                kind = entity.dxftype()
                points = []
                if kind == "LINE":
                    points = [entity.dxf.start, entity.dxf.end]
                elif kind == "POLYLINE":
                    points = [v.dxf.location for v in entity.vertices]
                elif kind in ("ARC", "CIRCLE"):
                    points = [entity.dxf.center]
                elif kind == "POINT":
                    points = [entity.dxf.location]
                elif kind == "TEXT":
                    points = [entity.dxf.insert]
                for p in points:
                    if not (low[0] - 1e-6 <= p[0] <= high[0] + 1e-6 and low[1] - 1e-6 <= p[1] <= high[1] + 1e-6):
                        outside.append(f"{kind} point ({p[0]:.1f}, {p[1]:.1f}) outside the extents")
    auditor = doc.audit()
    entities = len(msp)
    print(f"{path.name}: {doc.dxfversion}, {entities} entities, {len(auditor.errors)} errors, {len(auditor.fixes)} fixes")
    for error in auditor.errors:
        print(f"  error {error.code}: {error.message}")
    if auditor.errors or entities == 0:
        failed = True
    if strict:
        for fix in auditor.fixes:
            print(f"  fix {fix.code}: {fix.message}")
        for m in missing:
            print(f"  not in its table: {m}")
        for o in outside:
            print(f"  {o}")
        if auditor.fixes or missing or outside:
            failed = True
sys.exit(1 if failed else 0)
