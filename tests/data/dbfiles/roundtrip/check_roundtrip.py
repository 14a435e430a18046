#!/usr/bin/env python3
"""Checks with ezdxf (an independent reader) that drawings read and saved by the host layer
keep what they held:

    check_roundtrip.py VQCAD FOLDER ORIGINAL.dxf...

converts each file with `VQCAD convert` DXF to DXF, and DXF to the native format and back
to DXF (into FOLDER), and checks that each written file holds what the original held: the
same entities in each layout and block, in the same order, with the same attributes
and extended data (and blocks with the same flags and base point); the same table records
(layers, linetypes, text styles, dimension styles, viewports, views, coordinate systems,
applications and block records) with the same attributes, linetypes with the same dashes
and shape and text elements; the same header variables; the
same objects (a custom object of an unknown class with the same group items); and no
pointer that names an object the file does not hold. An attribute that names another
object by handle is compared by what that object is (its kind and name). Prints each
difference and exits 1 when there is one."""

import io
import os
import re
import subprocess
import sys

import ezdxf
from ezdxf.lldxf.tagger import ascii_tags_loader

# Pointer groups: handles of other objects.
POINTER_CODES = set(range(320, 370)) | set(range(390, 400)) | {480, 481, 1005}
# Attributes that say where an object is filed: they differ between files by design.
SKIPPED_ATTRIBUTES = {"handle", "owner", "paperspace", "layout"}
# Header variables that a program sets anew on each save: times, handles, the release and
# code page it writes, the extents it measures. ezdxf also sets the creation times to the
# time it reads a file, so they cannot be compared through it.
SAVE_VARIABLES = {"$HANDSEED", "$TDUPDATE", "$TDUUPDATE", "$TDINDWG", "$TDUSRTIMER",
                  "$TDCREATE", "$TDUCREATE",
                  "$VERSIONGUID", "$LASTSAVEDBY", "$ACADVER", "$ACADMAINTVER", "$DWGCODEPAGE",
                  "$EXTMIN", "$EXTMAX"}
# Tables that a written file may add records to: the layers its entities are on and the
# applications of their extended data are registered.
GROWING_TABLES = {"layers", "appids"}
ESCAPE = re.compile(r"\\U\+([0-9A-Fa-f]{4})")


def plain(value):
    """Values as compared: texts with \\U+XXXX escapes undone, numbers rounded, a point
    with z 0 as its x and y (a reader takes a missing z as 0)."""
    if isinstance(value, str):
        return ESCAPE.sub(lambda m: chr(int(m.group(1), 16)), value)
    if isinstance(value, float):
        return round(value, 9)
    if isinstance(value, (tuple, list)) or hasattr(value, "__iter__"):
        values = tuple(plain(v) for v in value)
        if len(values) == 3 and all(isinstance(v, (int, float)) for v in values) and values[2] == 0:
            return values[:2]
        return values
    return value


def kind(entity):
    """A 2D POLYLINE and the LWPOLYLINE it can be read as count as one kind."""
    name = entity.dxftype()
    if name == "POLYLINE" and entity.get_mode() == "AcDb2dPolyline":
        return "LWPOLYLINE"
    return name


# Attributes that name table records, whose names DXF compares without regard to case.
RECORD_NAMES = {"layer", "linetype", "style", "dimstyle", "name"}


def default(entity, key):
    """The value a reader takes for an attribute the file leaves out."""
    try:
        return plain(entity.dxf.get_default(key))
    except ezdxf.DXFAttributeError:
        return None


def named(doc, handle):
    """What a handle names: the kind and name of the object (None for none)."""
    target = doc.entitydb.get(handle) if doc is not None and handle not in (None, "0") else None
    if target is None:
        return None
    name = target.dxf.get("name", "") if target.dxf.is_supported("name") else ""
    return target.dxftype(), plain(name)


def attributes(entity):
    found = {}
    for key, value in entity.dxfattribs().items():
        if key in SKIPPED_ATTRIBUTES:
            continue
        found[key] = named(entity.doc, value) if key.endswith("handle") else plain(value)
    return found


def xdata(entity):
    if not entity.xdata:
        return {}
    return {plain(app): [plain(tuple(tag)) for tag in tags] for app, tags in entity.xdata.data.items()}


def entities(container):
    return [(kind(e), e) for e in container]


class Check:
    def __init__(self):
        self.faults = []

    def fault(self, text):
        self.faults.append(text)

    def same_entities(self, where, original, written):
        a = entities(original)
        b = entities(written)
        if [k for k, _ in a] != [k for k, _ in b]:
            self.fault(f"{where}: entities {[k for k, _ in a]} became {[k for k, _ in b]}")
            return
        for (name, e), (_, f) in zip(a, b):
            if name == "LWPOLYLINE" and e.dxftype() != f.dxftype():
                if [plain(tuple(v)[:2]) for v in e.points()] != [plain(tuple(v)) for v in f.vertices()]:
                    self.fault(f"{where}: {name} changed its vertices")
                continue
            self.same_attributes(f"{where}: {name}", e, f)
            if name == "INSERT":
                self.same_entities(f"{where}: INSERT attributes", e.attribs, f.attribs)

    def same_attributes(self, where, e, f):
        ea, fa = attributes(e), attributes(f)
        for key in sorted(set(ea) | set(fa)):
            va, vb = ea.get(key, default(e, key)), fa.get(key, default(f, key))
            if key in RECORD_NAMES and isinstance(va, str) and isinstance(vb, str):
                va, vb = va.upper(), vb.upper()
            if va != vb:
                self.fault(f"{where} {key}: {va!r} became {vb!r}")
        if xdata(e) != xdata(f):
            self.fault(f"{where} extended data {xdata(e)} became {xdata(f)}")

    def same_tables(self, original, written):
        for table in TABLES:
            a, b = records(original, table), records(written, table)
            lost = sorted(set(a) - set(b)) if table in GROWING_TABLES else sorted(a) != sorted(b)
            if lost:
                self.fault(f"table {table}: records {sorted(a)} became {sorted(b)}")
            for name in sorted(set(a) & set(b)):
                self.same_attributes(f"table {table}: {name}", a[name], b[name])
                if table == "linetypes" and pattern(a[name]) != pattern(b[name]):
                    self.fault(f"table linetypes: {name} pattern {pattern(a[name])} became "
                               f"{pattern(b[name])}")

    def same_header(self, original, original_path, written):
        for name in header_variables(original_path):
            if name in SAVE_VARIABLES:
                continue
            va = plain(original.header.get(name))
            vb = plain(written.header.get(name)) if name in written.header else None
            if va != vb:
                self.fault(f"header {name}: {va!r} became {vb!r}")


TABLES = ("layers", "linetypes", "styles", "dimstyles", "viewports", "views", "ucs", "appids",
          "block_records")


def header_variables(path):
    """The names of the header variables a file holds (a reader adds others)."""
    names = []
    with open(path, "rb") as f:
        tags = ascii_tags_loader(io.StringIO(f.read().decode("utf-8", errors="replace")))
        for tag in tags:
            if tag.code == 0 and tag.value == "ENDSEC":
                break
            if tag.code == 9:
                names.append(tag.value)
    return names


def records(doc, table):
    """The records of a table by name (in upper case: DXF compares record names so)."""
    return {plain(r.dxf.name).upper(): r for r in getattr(doc, table)}


def pattern(linetype):
    """The dashes of a linetype with the shape and text elements of each, in file order (a
    text style by what it names; without the handle that R12 files give among them, and
    without the "no element" flag 74 0 that later releases write after a plain dash and
    R12 leaves out)."""
    return [(t.code, named(linetype.doc, t.value) if t.code == 340 else plain(t.value))
            for t in linetype.pattern_tags.tags
            if t.code != 5 and not (t.code == 74 and t.value == 0)]


def layouts(doc):
    return {plain(layout.name): layout for layout in doc.layouts}


def objects(doc):
    counts = {}
    for o in doc.objects:
        counts[o.dxftype()] = counts.get(o.dxftype(), 0) + 1
    return counts


def custom_tags(doc, dxftype):
    found = []
    for o in doc.objects:
        if o.dxftype() == dxftype:
            found.append([[plain(tuple(tag)) for tag in sub if tag.code not in (5, 330)]
                          for sub in o.xtags.subclasses])
    return found


def dangling_pointers(path):
    with open(path, "rb") as f:
        text = f.read().decode("utf-8", errors="replace")
    tags = list(ascii_tags_loader(io.StringIO(text)))
    handles = {t.value.upper() for t in tags if t.code in (5, 105)}
    return sorted({f"{t.code} {t.value}" for t in tags
                   if t.code in POINTER_CODES and t.value.upper() not in handles and t.value != "0"})


def check(original_path, written_path):
    original = ezdxf.readfile(original_path)
    written = ezdxf.readfile(written_path)
    found = Check()
    a, b = layouts(original), layouts(written)
    if sorted(a) != sorted(b):
        found.fault(f"layouts {sorted(a)} became {sorted(b)}")
    for name in sorted(set(a) & set(b)):
        found.same_entities(f"layout {name}", a[name], b[name])
        viewports = lambda layout: [plain(tuple(v.dxf.center)) for v in layout.query("VIEWPORT")]
        if viewports(a[name]) != viewports(b[name]):
            found.fault(f"layout {name}: viewports {viewports(a[name])} became {viewports(b[name])}")
    blocks = lambda doc: {plain(block.name): block for block in doc.blocks
                          if not block.block_record.is_any_layout}
    ba, bb = blocks(original), blocks(written)
    if sorted(ba) != sorted(bb):
        found.fault(f"blocks {sorted(ba)} became {sorted(bb)}")
    for name in sorted(set(ba) & set(bb)):
        found.same_entities(f"block {name}", ba[name], bb[name])
        heads = [(b.block.dxf.flags, plain(tuple(b.block.dxf.base_point))) for b in (ba[name], bb[name])]
        if heads[0] != heads[1]:
            found.fault(f"block {name}: flags and base point {heads[0]} became {heads[1]}")
    found.same_tables(original, written)
    found.same_header(original, original_path, written)
    oa, ob = objects(original), objects(written)
    for dxftype in sorted(oa):
        if ob.get(dxftype, 0) < oa[dxftype]:
            found.fault(f"objects: {oa[dxftype]} {dxftype} became {ob.get(dxftype, 0)}")
    if custom_tags(original, "VQ_FLOOR_NOTE") != custom_tags(written, "VQ_FLOOR_NOTE"):
        found.fault(f"custom object {custom_tags(original, 'VQ_FLOOR_NOTE')} became "
                    f"{custom_tags(written, 'VQ_FLOOR_NOTE')}")
    for pointer in dangling_pointers(written_path):
        found.fault(f"pointer {pointer} names no object of the file")
    for text in found.faults:
        print(f"{written_path}: {text}")
    return not found.faults


def convert(vqcad, source, target):
    run = subprocess.run([vqcad, "convert", source, target], capture_output=True, text=True)
    if run.returncode != 0:
        print(f"{vqcad} convert {source} {target} failed:\n{run.stdout}{run.stderr}")
    return run.returncode == 0


def main(vqcad, folder, originals):
    os.makedirs(folder, exist_ok=True)
    good = True
    for original in originals:
        name = os.path.join(folder, os.path.splitext(os.path.basename(original))[0])
        steps = [(original, name + ".dxf"), (original, name + ".dwg"), (name + ".dwg", name + ".native.dxf")]
        if not all(convert(vqcad, source, target) for source, target in steps):
            good = False
            continue
        for written in (name + ".dxf", name + ".native.dxf"):
            good = check(original, written) and good
    return 0 if good else 1


if __name__ == "__main__":
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2], sys.argv[3:]))
