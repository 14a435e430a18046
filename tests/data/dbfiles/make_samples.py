#!/usr/bin/env python3
"""Writes the DXF files that other programs write, for the reader tests: run with Debian's
python3-ezdxf (0.18) from this folder; the files it makes are committed beside it, so the
tests need no Python."""

import ezdxf


def add_layers(doc):
    doc.layers.add("钢筋", color=1)
    doc.layers.add("FROZEN", color=3).freeze()
    doc.layers.add("LOCKED", color=5).lock()


def r12():
    doc = ezdxf.new("R12")
    add_layers(doc)
    msp = doc.modelspace()
    msp.add_line((0, 0, 0), (100.5, 50.25, 0), dxfattribs={"layer": "钢筋", "color": 2})
    msp.add_circle((10, 10), 5, dxfattribs={"layer": "FROZEN"})
    msp.add_arc((0, 0), 20, 0, 90)
    # A 2D polyline of three vertices, closed, with one arc segment.
    msp.add_polyline2d([(0, 0), (10, 0), (10, 10)], format="xy", close=True).vertices[0].dxf.bulge = 0.5
    msp.add_text("ignored", dxfattribs={"height": 2.5})
    doc.saveas("r12.dxf")


def r2000_objects(doc):
    add_layers(doc)
    doc.appids.new("VQ_APP")
    msp = doc.modelspace()
    line = msp.add_line((0, 0), (1, 1))
    line.set_xdata("VQ_APP", [(1000, "note"), (1070, 7), (1040, 2.5)])
    pline = msp.add_lwpolyline([(0, 0, 0, 0, 0.5), (10, 0), (10, 10)], format="xyseb",
                               close=True, dxfattribs={"layer": "钢筋"})
    xdict = pline.new_extension_dict()
    record = xdict.add_xrecord("VQ_ROW")
    record.reset([(1, "row"), (90, 42), (40, 1.25)])
    msp.add_ellipse((5, 5), major_axis=(3, 0), ratio=0.5)
    msp.add_xline((0, 0), (1, 0))
    msp.add_ray((0, 0), (0, 1))
    hatch = msp.add_hatch(color=4)
    hatch.set_pattern_fill("ANSI31", scale=2.0)
    hatch.paths.add_polyline_path([(0, 0, 0), (20, 0, 0.5), (20, 10, 0), (0, 10, 0)], is_closed=True)
    msp.add_mtext("skipped")
    group = doc.groups.new("PAIR")
    group.extend([line, pline])
    return doc


def r2000():
    r2000_objects(ezdxf.new("R2000")).saveas("r2000.dxf")


def r2004_gbk():
    doc = r2000_objects(ezdxf.new("R2004"))
    doc.encoding = "gbk"  # ezdxf names it in $DWGCODEPAGE as ANSI_936
    doc.saveas("r2004_gbk.dxf")


def r2018():
    r2000_objects(ezdxf.new("R2018")).saveas("r2018.dxf")


if __name__ == "__main__":
    r12()
    r2000()
    r2004_gbk()
    r2018()
