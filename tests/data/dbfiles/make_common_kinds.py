#!/usr/bin/env python3
"""Writes DXF files holding the common entity kinds as another program writes them, for
the reader tests of those kinds: run with Debian's python3-ezdxf (0.18) from this folder;
the files it makes are committed beside it, so the tests need no Python.

Each file holds, in model space: a point, a solid, a text (Chinese, turned, aligned on a
second point), a paragraph text with format codes, a 2D polyline with an arc and widths,
a 3D polyline, and a turned and scaled reference of block OUTER (which holds a line and a
reference of block INNER, a circle) with two attributes; in paper space a point."""

import ezdxf
from ezdxf.enums import TextEntityAlignment


def add_kinds(doc):
    doc.layers.add("钢筋", color=1)
    inner = doc.blocks.new("INNER", base_point=(0, 0))
    inner.add_circle((0, 0), 2)
    outer = doc.blocks.new("OUTER", base_point=(1, 1))
    outer.add_line((0, 0), (10, 0))
    outer.add_blockref("INNER", (10, 0), dxfattribs={"xscale": 0.5, "yscale": 0.5})
    outer.add_attdef("TAG", (0, -2), dxfattribs={"height": 1.0})

    msp = doc.modelspace()
    msp.add_point((5, 6, 7))
    msp.add_solid([(0, 0), (4, 0), (0, 3), (4, 3)], dxfattribs={"layer": "钢筋"})
    text = msp.add_text("钢筋 text", dxfattribs={"height": 2.5, "rotation": 30, "width": 0.8,
                                                 "oblique": 15, "layer": "钢筋"})
    text.set_placement((20, 20), (30, 25), align=TextEntityAlignment.ALIGNED)
    msp.add_text("centre", dxfattribs={"height": 1.5}).set_placement(
        (40, 0), align=TextEntityAlignment.MIDDLE_CENTER)
    if doc.dxfversion > "AC1009":
        msp.add_mtext("{\\fArial|b1;Bold} line\\Pnext \\S1^2; 梁",
                      dxfattribs={"char_height": 2.0, "width": 40, "attachment_point": 5,
                                  "insert": (0, 40)})
    pline = msp.add_polyline2d([(0, 0), (10, 0), (10, 10), (0, 10)], close=True,
                               dxfattribs={"layer": "钢筋"})
    pline.vertices[0].dxf.bulge = 0.5
    pline.vertices[1].dxf.start_width = 0.25
    pline.vertices[1].dxf.end_width = 0.75
    msp.add_polyline3d([(0, 0, 0), (10, 0, 5), (10, 10, 10)])
    ref = msp.add_blockref("OUTER", (50, 50), dxfattribs={"xscale": 2, "yscale": 2,
                                                          "zscale": 2, "rotation": 45})
    ref.add_attrib("TAG", "梁-1", (50, 46), dxfattribs={"height": 1.0})
    ref.add_attrib("NOTE", "second", (50, 44), dxfattribs={"height": 1.0})
    doc.layout("Layout1").add_point((1, 2))
    return doc


for version, name in (("R12", "kinds_r12.dxf"), ("R2000", "kinds_r2000.dxf"),
                      ("R2018", "kinds_r2018.dxf")):
    add_kinds(ezdxf.new(version)).saveas(name)
