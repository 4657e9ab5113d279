#!/usr/bin/python3
# Writes the drawing fixtures of the DXF import tests with an independent writer (ezdxf):
# the same entities in an R12 and an R2000 file, and a drawing of entities seen from below
# (extrusion direction (0, 0, -1)). Run it from this folder when they change:
#   /usr/bin/python3 make_dxf.py
import ezdxf


def entities(msp, lw):
    msp.add_line((0, 0, 0), (10, 0, 0), dxfattribs={"layer": "LINE", "color": 10})
    msp.add_circle((5, 5, 0), 0.5)
    msp.add_arc((0, 0, 0), 2, 350, 10)
    msp.add_arc((1, 2, 0), 3, 0, 90, dxfattribs={"extrusion": (0, 0, -1)})
    msp.add_polyline3d([(0, 0, 1), (1, 0, 2), (1, 1, 3), (0, 1, 4)])
    if lw:
        msp.add_lwpolyline([(0, 0), (2, 0), (2, 2), (0, 2)])
    msp.add_point((1.5, 2.5, 3.5), dxfattribs={"layer": "ARC"})
    msp.add_text("POINT", dxfattribs={"layer": "CIRCLE"})


for version, name, lw in (("R12", "entities_r12.dxf", False), ("R2000", "entities_r2000.dxf", True)):
    doc = ezdxf.new(version)
    entities(doc.modelspace(), lw)
    doc.saveas(name)

# Seen from below: x of the entity's own coordinates runs along -X in the drawing.
doc = ezdxf.new("R2000")
msp = doc.modelspace()
below = {"extrusion": (0, 0, -1)}
msp.add_circle((1, 2, 0), 3, dxfattribs=below)
# The light-weight polyline at elevation 1.5 along its extrusion: z -1.5 in the drawing.
msp.add_lwpolyline([(1, 0), (2, 1)], dxfattribs={**below, "elevation": 1.5})
msp.add_polyline2d([(1, 0), (2, 1)], dxfattribs=below)
doc.saveas("extrusion_r2000.dxf")
