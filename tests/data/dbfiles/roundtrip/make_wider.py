#!/usr/bin/env python3
"""Writes the wider drawings of the round-trip tests: run with Debian's python3-ezdxf (0.18)
from this folder; the files it makes are committed beside it.

Where make_roundtrip.py holds the kinds that matter to a floor drawing, these hold what
other programs put on any entity and in the tables: lineweights, true colours without a
colour index, transparency, materials, hyperlinks; the kinds of a richer
drawing (ellipses, construction lines, multilines, meshes, multileaders, wipeouts, images,
3D faces, traces, regions and solids, edge-path pattern hatches, aligned and radius
dimensions), groups, extended records, a layer with its own lineweight and true colour,
and header variables; complex linetypes (a text and a shape element), a shape-file style, and
a layer and a style with more flag bits. The R12 drawing holds polygon meshes and polyface meshes."""

import ezdxf
from ezdxf.math import Vec2
from ezdxf.render.mleader import ConnectionSide

# A small body in the ACIS text format (its content is kept, not read).
BODY = ["400 0 1 0", "16 ASM-BODY 1.0 0", "body $-1 -1 $-1 $1 $-1 $-1 #", "End-of-ACIS-data"]


def add_tables(doc):
    doc.layers.add("梁", color=5, true_color=ezdxf.rgb2int((200, 120, 40)), lineweight=50,
                   transparency=0.25)
    doc.linetypes.add("VQ_DASHED", pattern=[12.0, 8.0, -4.0], description="Dashed __ __")
    doc.styles.add("VQ_TEXT", font="simsun.ttc", dxfattribs={"width": 0.8, "oblique": 15,
                                                             "generation_flags": 2,
                                                             "height": 2.5})
    doc.dimstyles.new("VQ_WIDE", dxfattribs={"dimtxt": 2.5, "dimexe": 1.25, "dimclrd": 3})
    doc.appids.add("VQ_APP")
    doc.header["$INSUNITS"] = 4
    doc.header["$LTSCALE"] = 10.0
    doc.header["$TEXTSIZE"] = 3.5
    doc.header["$PDMODE"] = 34
    doc.header["$LUPREC"] = 2
    doc.header["$DIMSCALE"] = 50.0


def add_richer_records(doc):
    """Added after the entities, so that theirs keep the handles the tests name."""
    # Complex linetypes: a text element in style STANDARD, a shape of a shape file.
    doc.linetypes.add("VQ_GAS", pattern='A,.5,-.2,["GAS",STANDARD,S=.1,R=0.0,X=-0.1,Y=-.05],-.25',
                      description="Gas line ----GAS----", length=0.95)
    doc.styles.add_shx("ltypeshp.shx")
    doc.linetypes.add("VQ_FENCE", pattern="A,.25,-.1,[132,ltypeshp.shx,x=-.1,s=.1,r=15],-.1,1",
                      description="Fence ----[]----", length=1.45)
    style = doc.styles.add("VQ_LETTERS", font="simsun.ttc", dxfattribs={"height": 2.5,
                                                                        "flags": 4})
    style.dxf.last_height = 3.5  # set after: ezdxf gives the height on adding
    # Flag bits beyond a layer's own states: frozen in new viewports, referenced.
    doc.layers.add("VQ_HELD", color=3, dxfattribs={"flags": 2 | 64})


def add_properties(doc, msp):
    steel = doc.materials.new("VQ_STEEL")
    msp.add_circle((0, 0), 500, dxfattribs={"lineweight": 35})
    msp.add_circle((1000, 0), 500, dxfattribs={"true_color": ezdxf.rgb2int((255, 128, 0))})
    outline = msp.add_lwpolyline([(0, 0), (3000, 0), (3000, 2000)], dxfattribs={"layer": "梁"})
    outline.transparency = 0.5
    msp.add_line((0, 0), (0, 3000), dxfattribs={"material_handle": steel.dxf.handle,
                                                  "color": 1, "linetype": "VQ_DASHED",
                                                  "ltscale": 2.0, "shadow_mode": 1})
    link = msp.add_line((0, 0), (2000, 3000))
    link.set_hyperlink("https://example.com/plan", "the plan")


def add_kinds(doc, msp):
    msp.add_ellipse((5000, 0), major_axis=(800, 200), ratio=0.4, start_param=0.5, end_param=4.0)
    msp.add_xline((0, 0), (1, 1))
    msp.add_ray((100, 100), (0, 1))
    msp.add_mline([(0, 5000), (2000, 5000), (2000, 7000)])
    mesh = msp.add_mesh()
    with mesh.edit_data() as data:
        data.vertices = [(0, 0, 0), (1000, 0, 0), (1000, 1000, 0), (0, 1000, 500)]
        data.faces = [(0, 1, 2, 3)]
    ml = msp.add_multileader_mtext("Standard")
    ml.set_content("柱 C1", char_height=250)
    ml.add_leader_line(ConnectionSide.left, [Vec2(-2000, 2000)])
    ml.build(insert=Vec2(-1000, 2500))
    msp.add_wipeout([(6000, 6000), (7000, 6000), (7000, 7000), (6000, 7000)])
    image = doc.add_image_def("plan.png", size_in_pixel=(640, 480))
    msp.add_image(image, insert=(8000, 0), size_in_units=(640, 480), rotation=15)
    msp.add_3dface([(0, 0, 0), (1000, 0, 0), (1000, 1000, 300), (0, 1000, 300)])
    msp.add_trace([(0, -1000), (1000, -1000), (0, -1200), (1000, -1200)])
    msp.add_region().sat = BODY
    msp.add_3dsolid().sat = BODY
    hatch = msp.add_hatch(color=4)
    hatch.set_pattern_fill("ANSI31", scale=20.0, angle=30)
    edges = hatch.paths.add_edge_path()
    edges.add_line((0, 0), (2000, 0))
    edges.add_arc((2000, 1000), radius=1000, start_angle=-90, end_angle=90)
    edges.add_line((2000, 2000), (0, 2000))
    edges.add_arc((0, 1000), radius=1000, start_angle=90, end_angle=270)
    # A boundary of elliptic and spline edges too.
    curved = msp.add_hatch(color=6)
    curved.set_pattern_fill("ANSI31", scale=10.0)
    edges = curved.paths.add_edge_path()
    edges.add_ellipse((4000, 0), major_axis=(1000, 0), ratio=0.5, start_angle=0,
                      end_angle=180)
    edges.add_spline(control_points=[(3000, 0), (3500, -800), (4500, -800), (5000, 0)],
                     degree=3)
    msp.add_aligned_dim(p1=(0, 0), p2=(3000, 4000), distance=500).render()
    msp.add_radius_dim(center=(0, 0), radius=500, angle=53.13).render()
    group = doc.groups.new("VQ_BAY")
    group.extend([msp.add_line((10000, 0), (11000, 0)), msp.add_line((11000, 0), (11000, 1000))])
    record = doc.rootdict.add_xrecord("VQ_SETTINGS")
    record.reset([(1, "楼层 3"), (40, 3600.0), (70, 2), (10, (1.0, 2.0, 3.0))])


def add_meshes(msp):
    mesh = msp.add_polymesh((3, 3))
    for m in range(3):
        for n in range(3):
            mesh.set_mesh_vertex((m, n), (m * 1000, n * 1000, (m + n) * 100))
    faces = msp.add_polyface()
    faces.append_faces([[(0, 0, 0), (1000, 0, 0), (1000, 1000, 0), (0, 1000, 0)],
                        [(1000, 0, 0), (2000, 0, 0), (2000, 1000, 500)]])


def write_modern(name):
    doc = ezdxf.new("R2018")
    add_tables(doc)
    msp = doc.modelspace()
    add_properties(doc, msp)
    add_kinds(doc, msp)
    add_richer_records(doc)
    doc.saveas(name)


def write_r12(name):
    doc = ezdxf.new("R12")
    doc.layers.add("梁", color=5)
    doc.header["$INSUNITS"] = 4
    doc.header["$LTSCALE"] = 10.0
    msp = doc.modelspace()
    add_meshes(msp)
    msp.add_3dface([(0, 0, 0), (1000, 0, 0), (1000, 1000, 300), (0, 1000, 300)])
    msp.add_trace([(0, -1000), (1000, -1000), (0, -1200), (1000, -1200)])
    doc.saveas(name)


if __name__ == "__main__":
    write_modern("wider_r2018.dxf")
    write_r12("wider_r12.dxf")
