#!/usr/bin/env python3
"""Writes the drawings of the round-trip tests as another program writes them: run with
Debian's python3-ezdxf (0.18) from this folder. The files it makes are committed beside it.

Each release holds the kinds it can: texts (Chinese included), points, solids, block
references with attributes, a block nested in a block, old-style and 3D polylines, a
mirrored outline (extrusion 0,0,-1), dimensions and their styles, hatches, splines,
leaders, a layout with a paper-space viewport, extended data of an application that the
file does not register, and an object of a class that no program here knows."""

import ezdxf

RELEASES = {"R12": "r12.dxf", "R2000": "r2000.dxf", "R2004": "r2004.dxf",
            "R2010": "r2010.dxf", "R2018": "r2018.dxf"}

# An object of a custom class: the CLASSES record and the object itself, written into the
# file after ezdxf has saved it (ezdxf makes no objects of classes it does not know).
CUSTOM_CLASS = """  0
CLASS
  1
VQ_FLOOR_NOTE
  2
VqFloorNote
  3
VqFloorApp
 90
0
 91
1
280
0
281
0
"""

CUSTOM_OBJECT = """  0
VQ_FLOOR_NOTE
  5
7FFF0
330
{owner}
100
VqFloorNote
  1
二层楼板
 40
2.75
 10
1.5
 20
2.5
 30
0.0
 70
3
340
{pointer}
310
00FF10AB
"""


def add_blocks(doc):
    inner = doc.blocks.new("INNER")
    inner.add_circle((0, 0), 2)
    inner.add_line((-2, 0), (2, 0))
    outer = doc.blocks.new("OUTER", base_point=(1, 1))
    outer.add_lwpolyline([(0, 0), (10, 0), (10, 5)]) if doc.dxfversion > "AC1009" else \
        outer.add_polyline2d([(0, 0), (10, 0), (10, 5)])
    outer.add_blockref("INNER", (5, 2), dxfattribs={"xscale": 0.5, "yscale": 0.5})
    outer.add_attdef("ROOM", (0, -2), dxfattribs={"height": 1.0, "prompt": "room"})
    outer.add_attdef("AREA", (0, -4), dxfattribs={"height": 1.0})


def add_entities(doc):
    modern = doc.dxfversion > "AC1009"
    doc.layers.add("钢筋", color=1)
    msp = doc.modelspace()
    msp.add_line((0, 0), (100, 50), dxfattribs={"layer": "钢筋"})
    msp.add_point((3, 4, 5))
    msp.add_text("楼板 B-1", dxfattribs={"height": 2.5, "rotation": 30, "style": "Standard"}) \
        .set_pos((10, 10), (20, 10), align="ALIGNED")
    msp.add_solid([(0, 0), (5, 0), (0, 5), (5, 5)])
    ref = msp.add_blockref("OUTER", (50, 50), dxfattribs={"rotation": 45, "xscale": 2, "yscale": 2})
    ref.add_attrib("ROOM", "101", (50, 48), dxfattribs={"height": 1.0})
    ref.add_attrib("AREA", "24.5", (50, 46), dxfattribs={"height": 1.0})
    msp.add_polyline2d([(0, 0), (20, 0), (20, 10)], close=True)
    msp.add_polyline3d([(0, 0, 0), (10, 0, 5), (10, 10, 10)])
    dim = msp.add_linear_dim(base=(0, -10), p1=(0, 0), p2=(100, 0))
    dim.render()
    line = msp.add_line((0, 100), (10, 110))
    # Extended data of an application that the file does not register in APPID.
    line.set_xdata("VQ_UNREGISTERED", [(1000, "kept"), (1070, 12), (1040, 0.5)])
    doc.dimstyles.new("VQ_DIM", dxfattribs={"dimtxt": 3.5, "dimasz": 2.0})
    if not modern:
        return
    msp.add_mtext("第一行\\P{\\fSimSun|b1;second} line", dxfattribs={"char_height": 2.0, "width": 40,
                                                                 "attachment_point": 5})
    # A mirrored outline: extrusion (0, 0, -1), vertices in its own plane.
    msp.add_lwpolyline([(-100, 0), (-200, 0), (-200, 80), (-100, 80)], close=True,
                       dxfattribs={"extrusion": (0, 0, -1)})
    hatch = msp.add_hatch(color=3)
    hatch.paths.add_polyline_path([(0, 0), (10, 0), (10, 10), (0, 10)], is_closed=True)
    msp.add_spline([(0, 0), (10, 10), (20, 0), (30, 10)])
    msp.add_leader([(0, 0), (10, 10), (20, 10)])
    layout = doc.layouts.new("平面图")
    layout.add_viewport(center=(100, 100), size=(150, 100), view_center_point=(50, 50),
                        view_height=120)
    layout.add_line((0, 0), (200, 0))


def write(release, name):
    doc = ezdxf.new(release)
    add_blocks(doc)
    add_entities(doc)
    doc.saveas(name)
    if release == "R12":
        return
    encoding = doc.output_encoding
    with open(name, encoding=encoding) as f:
        text = f.read()
    owner = doc.rootdict.dxf.handle
    pointer = doc.modelspace().block_record.dxf.handle
    classes_end = text.index("  0\nENDSEC", text.index("CLASSES"))
    text = text[:classes_end] + CUSTOM_CLASS + text[classes_end:]
    objects_end = text.rindex("  0\nENDSEC")
    text = text[:objects_end] + CUSTOM_OBJECT.format(owner=owner, pointer=pointer) + text[objects_end:]
    if encoding.lower().replace("-", "") != "utf8":
        # Texts beyond the code page of an older release go as \U+XXXX escapes.
        text = text.replace("二层楼板", r"\U+4E8C\U+5C42\U+697C\U+677F")
    with open(name, "w", encoding=encoding) as f:
        f.write(text)


if __name__ == "__main__":
    for release, name in RELEASES.items():
        write(release, name)
