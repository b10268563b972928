"""Meshes of the workshop's furniture and garbage, and the materials that go with them.

Garbage meshes are made in the unit space of the primitive they replace (1 across, the cylinder's
2 tall), so that each piece keeps its scale and its collider; the rest are made at their real
size and drawn unscaled. The pictures are tools/assetgen's (surfaces.cpp)."""

import math

from geometry import MeshBuilder

EDGE = (0.01, 0.01, 0.04, 0.04)     # a corner of plain colour in every room picture

MATERIALS = {
    "Room_View": {"color": [0.3, 0.3, 0.3], "texture": "Tex_Window", "emission": [0.85, 0.85, 0.85]},
    "Room_Frame": {"color": [0.94, 0.94, 0.91]},
    "Room_Glass": {"color": [0.8, 0.9, 1.0, 0.18], "transparent": True, "specular": 0.8, "gloss": 0.9},
    "Room_TabletUi": {"color": [0.2, 0.2, 0.2], "texture": "Tex_TabletUi", "emission": [0.9, 0.9, 0.9],
                      "specular": 0.5, "gloss": 0.85},
    "Room_CanLabel": {"color": [1, 1, 1], "texture": "Tex_Can", "specular": 0.6, "gloss": 0.7},
    "Room_Pizza": {"color": [1, 1, 1], "texture": "Tex_Pizza"},
    "Room_Cable": {"color": [0.12, 0.12, 0.13]},
    "Room_Cabinet": {"color": [0.35, 0.45, 0.6]},
    "Room_Bulb": {"color": [1.0, 0.97, 0.86], "emission": [1.0, 0.95, 0.8]},
    "Room_Rubber": {"color": [0.16, 0.17, 0.19]},
    "Room_PosterPrint": {"color": [1, 1, 1], "texture": "Tex_Poster"},
    "Room_ClockFace": {"color": [1, 1, 1], "texture": "Tex_Clock"},
}
# Objects of the room flat on a wall or a face: they take shadows and cast none.
RECEIVERS_ONLY = ("Poster", "Clock", "Pegboard", "Window", "Frame", "Glass", "Drawer", "Mat", "Door",
                  "CeilingLight")


def paper_ball():
    def crumple(d, row, column):
        return 0.82 + 0.2 * (((row * 7 + column * 13) * 2654435761) % 1000) / 1000.0
    return MeshBuilder().sphere((0, 0, 0), (0.5, 0.5, 0.5), rows=7, segments=11, jitter=crumple)


def soda_can():
    profile = [(0.0, 0.93), (0.36, 0.93), (0.4, 0.99), (0.44, 0.98), (0.47, 0.9), (0.5, 0.8),
               (0.5, -0.84), (0.45, -0.97), (0.32, -1.0), (0.0, -1.0)]
    m = MeshBuilder().lathe((0, 0, 0), profile, "y", segments=18, smooth=True, uv=(0.9, 0.9, 0.98, 0.98),
                            side_uv=(0.0, 0.0, 1.0, 1.0))
    m.rounded_box((0.12, 0.95, 0), (0.22, 0.03, 0.12), 0.012, steps=1, uv=(0.9, 0.9, 0.98, 0.98),
                  side_uv=(0.9, 0.9, 0.98, 0.98))
    return m


def bottle():
    profile = [(0.0, 1.0), (0.2, 1.0), (0.21, 0.86), (0.18, 0.84), (0.17, 0.62), (0.3, 0.42),
               (0.45, 0.22), (0.5, 0.05), (0.5, -0.9), (0.46, -0.99), (0.0, -1.0)]
    return MeshBuilder().lathe((0, 0, 0), profile, "y", segments=16, smooth=True)


def open_carton():
    m = MeshBuilder().rounded_box((0, 0, 0), (1, 1, 1), 0.02, steps=1, open_face=(0, 1, 0), wall=0.03)
    for axis, sign, length, width in (("x", 1, 0.5, 1.0), ("x", -1, 0.5, 1.0),
                                      ("z", 1, 0.5, 1.0), ("z", -1, 0.5, 1.0)):
        at = m.mark()
        if axis == "x":
            m.box((sign * (0.5 + length / 2), 0.5, 0), (length, 0.03, width * 0.98))
            m.turn_since(at, "z", -sign * 35 if sign > 0 else 35, (sign * 0.5, 0.5, 0))
        else:
            m.box((0, 0.5, sign * (0.5 + length / 2)), (width * 0.98, 0.03, length))
            m.turn_since(at, "x", sign * 40, (0, 0.5, sign * 0.5))
    return m


def pizza_box():
    m = MeshBuilder().rounded_box((0, 0, 0), (1, 1, 1), 0.02, steps=1, uv=(0.0, 0.0, 1.0, 1.0), side_uv=EDGE)
    return m


def cable():
    """A tangled cable lying on the floor, in the space of the OldCable (its length along y, the
    floor at x -0.032 below its centre) with a plug at one end."""
    pts = []
    for i in range(33):
        t = i / 32
        a = 2 * math.pi * 2.5 * t
        pts.append((-0.032 + 0.004 * math.sin(a * 3), -0.26 + 0.5 * t + 0.07 * math.cos(a),
                    0.09 * math.sin(a) * (0.6 + 0.4 * t)))
    m = MeshBuilder().tube(pts, 0.008, sides=5)
    end = pts[-1]
    m.rounded_box((end[0], end[1] + 0.03, end[2]), (0.02, 0.05, 0.03), 0.006, steps=1)
    for dz in (-0.007, 0.007):
        m.box((end[0], end[1] + 0.062, end[2] + dz), (0.003, 0.018, 0.005))
    return m


def scrap():
    m = MeshBuilder()
    pieces = [((0.0, -0.3, 0.0), (0.9, 0.08, 0.7), "y", 8), ((0.1, 0.0, -0.1), (0.7, 0.06, 0.6), "x", -18),
              ((-0.15, 0.2, 0.1), (0.5, 0.06, 0.5), "z", 25)]
    for centre, size, axis, degrees in pieces:
        at = m.mark()
        m.box(centre, size)
        m.turn_since(at, axis, degrees, centre)
    at = m.mark()
    m.lathe((0.2, 0.05, 0.15), [(0.12, 0.4), (0.16, 0.4), (0.16, -0.4), (0.12, -0.4), (0.12, 0.4)], "x",
            segments=12)
    m.turn_since(at, "y", 30, (0.2, 0.05, 0.15))
    return m


def bin_mesh():
    m = MeshBuilder().lathe((0, 0, 0), [(0.46, 1.0), (0.5, 1.0), (0.47, -1.0), (0.0, -1.0)], "y", segments=20)
    return m.lathe((0, 0, 0), [(0.46, 1.0), (0.43, -0.96), (0.0, -0.96)], "y", segments=20, inward=True)


def floor():
    return MeshBuilder().grid_plane((0, 0, 0), (8.0, 0.0, 8.0), (10, 10), "y")


def window():
    """The view (a picture facing -x), its frame with a cross of bars, the sill; 1.0 tall,
    1.6 wide, at the wall's face."""
    view = MeshBuilder()
    ids = [view.vertex((0.0, y, z), (-1, 0, 0), ((z + 0.8) / 1.6, (y + 0.5) / 1.0))
           for y, z in ((-0.5, -0.8), (-0.5, 0.8), (0.5, 0.8), (0.5, -0.8))]
    view.quad(*ids)
    frame = MeshBuilder()
    t, d = 0.06, 0.08
    for y in (-0.5 - t / 2, 0.5 + t / 2):
        frame.box((-d / 2, y, 0), (d, t, 1.6 + 2 * t))
    for z in (-0.8 - t / 2, 0.8 + t / 2):
        frame.box((-d / 2, 0, z), (d, 1.0, t))
    frame.box((-0.03, 0.0, 0), (0.03, 0.035, 1.6))
    frame.box((-0.03, 0.0, 0), (0.03, 1.0, 0.035))
    frame.rounded_box((-0.1, -0.5 - t - 0.015, 0), (0.2, 0.03, 1.6 + 2 * t + 0.1), 0.008, steps=1)
    glass = MeshBuilder()
    ids = [glass.vertex((-0.045, y, z), (-1, 0, 0)) for y, z in ((-0.5, -0.8), (-0.5, 0.8), (0.5, 0.8), (0.5, -0.8))]
    glass.quad(*ids)
    return view, frame, glass


def tablet():
    body = MeshBuilder().slab((0, 0, 0), (0.3, 0.02, 0.22), 0.018, "y", bevel=0.004, segments=4)
    body.cylinder((0.142, 0.0105, 0.0), 0.004, 0.001, "y", segments=10)
    # the list reads from the side the player comes from (the tablet lies turned on its table)
    screen = MeshBuilder().slab((0, 0.0102, 0), (0.262, 0.0006, 0.186), 0.006, "y", segments=2, uv=(1, 1, 0, 0))
    return body, screen


def bench_top(width, depth):
    top = MeshBuilder().rounded_box((0, 0, 0), (width, 0.05, depth), 0.012, steps=1)
    mat = MeshBuilder()
    mat.grid_plane((0, 0.004, 0), (1.6, 0.0, 0.8), (4, 2), "y")
    mat.slab((0, 0.002, 0), (1.6, 0.004, 0.8), 0.0, "y", segments=1, uv=EDGE, faces=())
    return top, mat


def desk_lamp():
    """Foot, two arms with their joints, the shade and its bulb, as parts of one lamp standing
    at its foot: the shade hangs over the middle of the mat."""
    foot = MeshBuilder().lathe((0, 0, 0), [(0.0, 0.03), (0.05, 0.03), (0.075, 0.018), (0.09, 0.008),
                                          (0.09, 0.0), (0.0, 0.0)], "y", segments=14, smooth=True)
    foot.cylinder((0, 0.045, 0), 0.018, 0.03, "y", segments=12, bevel=0.003)
    arm = MeshBuilder()
    elbow = (0.12, 0.42, -0.03)
    head = (0.42, 0.56, -0.17)
    arm.tube([(0, 0.055, 0), elbow], 0.009, sides=8)
    arm.tube([elbow, head], 0.008, sides=8)
    for p in ((0, 0.055, 0), elbow, head):
        arm.sphere(p, (0.017, 0.017, 0.017), rows=4, segments=8)
    arm.tube([(0.0, 0.08, 0.02), (0.07, 0.26, 0.01), (0.11, 0.4, -0.01)], 0.0025, sides=5)  # the spring
    shade = MeshBuilder()
    c = (0.46, 0.5, -0.19)
    shade.lathe(c, [(0.0, 0.075), (0.03, 0.075), (0.04, 0.055), (0.1, -0.02), (0.104, -0.024),
                    (0.098, -0.024), (0.035, 0.05), (0.0, 0.05)], "y", segments=16)
    bulb = MeshBuilder().sphere((c[0], c[1] + 0.01, c[2]), (0.035, 0.035, 0.035), rows=5, segments=10)
    return foot, arm, shade, bulb


def poster():
    """A chart on the wall, its print on the face toward +x."""
    return MeshBuilder().box((0, 0, 0), (0.02, 0.8, 0.6), side_uv=EDGE, top_axis="x")


def clock():
    """A wall clock: a rim round a face toward +y (turned to the room by its object)."""
    m = MeshBuilder().lathe((0, 0, 0), [(0.0, 0.012), (0.17, 0.012), (0.17, 0.02), (0.2, 0.02), (0.2, -0.02),
                                        (0.0, -0.02)], "y", segments=20, uv=(0.0, 0.0, 1.0, 1.0), side_uv=EDGE)
    return m


def pegboard():
    """The board of tools behind the repair table, its picture toward the room (-z)."""
    return MeshBuilder().slab((0, 0, 0), (2.2, 1.0, 0.03), 0.01, "z", segments=1, side_uv=EDGE, faces=(-1,))


def drawer():
    """A drawer front of the parts cabinet with its pull."""
    m = MeshBuilder().box((0, 0, 0), (0.5, 0.16, 0.02))
    m.tube([(-0.08, 0.0, -0.01), (-0.075, 0.0, -0.028), (0.075, 0.0, -0.028), (0.08, 0.0, -0.01)], 0.007, sides=6)
    m.box((0.0, 0.045, -0.0105), (0.09, 0.03, 0.002))      # the label holder
    return m


def meshes():
    out = {"Room_PaperBall": paper_ball(), "Room_SodaCan": soda_can(), "Room_Bottle": bottle(),
           "Room_OpenCarton": open_carton(), "Room_PizzaBox": pizza_box(), "Room_CableCoil": cable(),
           "Room_Scrap": scrap(), "Room_FloorTiles": floor(), "Room_WasteBin": bin_mesh(),
           "Room_Poster": poster(), "Room_Clock": clock(), "Room_PegboardPanel": pegboard(),
           "Room_Drawer": drawer()}
    view, frame, glass = window()
    out.update({"Room_WindowView": view, "Room_WindowFrame": frame, "Room_WindowGlass": glass})
    body, screen = tablet()
    out.update({"Room_TabletBody": body, "Room_TabletScreen": screen})
    top, mat = bench_top(2.4, 1.1)
    out.update({"Room_BenchTop": top, "Room_RepairMat": mat})
    foot, arm, shade, bulb = desk_lamp()
    out.update({"Room_LampFoot": foot, "Room_LampArm": arm, "Room_LampShade": shade, "Room_LampBulb": bulb})
    return out
