"""Loads DXF files with ezdxf and audits them; fails on a file that does not load or whose
audit finds errors.

Usage: python3 dxf_audit.py [--strict] [--texts] FOLDER_OR_FILE [COUNT]
  FOLDER_OR_FILE  a folder (every *.dxf in it) or one DXF file;
  COUNT           the folder must hold that many DXF files;
  --strict        the audit must make no fixes either, and every layer, line type and text
                  style an entity names must stand in its table;
  --texts         prints the content of every TEXT entity ("text: ...") as ezdxf reads it.
"""
import pathlib
import sys

import ezdxf

args = [a for a in sys.argv[1:] if not a.startswith("--")]
strict = "--strict" in sys.argv
texts = "--texts" in sys.argv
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
                print(f"text: {entity.dxf.text}")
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
        if auditor.fixes or missing:
            failed = True
sys.exit(1 if failed else 0)
