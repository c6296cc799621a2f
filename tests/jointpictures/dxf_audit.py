"""Loads every DXF file of a folder with ezdxf and audits it; fails on a file that does not
load or whose audit finds errors. Usage: python3 dxf_audit.py FOLDER [COUNT]; with COUNT the
folder must hold that many DXF files."""
import pathlib
import sys

import ezdxf
from ezdxf import recover

folder = pathlib.Path(sys.argv[1])
files = sorted(folder.glob("*.dxf"))
failed = False
if len(sys.argv) > 2 and len(files) != int(sys.argv[2]):
    print(f"{folder}: {len(files)} DXF files, expected {sys.argv[2]}")
    failed = True
for path in files:
    try:
        doc = ezdxf.readfile(path)
    except (IOError, ezdxf.DXFStructureError) as e:
        print(f"{path.name}: does not load: {e}")
        failed = True
        continue
    auditor = doc.audit()
    entities = len(doc.modelspace())
    print(f"{path.name}: {doc.dxfversion}, {entities} entities, {len(auditor.errors)} errors, {len(auditor.fixes)} fixes")
    for error in auditor.errors:
        print(f"  error {error.code}: {error.message}")
    if auditor.errors or entities == 0:
        failed = True
sys.exit(1 if failed else 0)
