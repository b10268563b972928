"""The six device templates, one per order, and the materials they use.

A device's children are its parts in removal order, then "Base": the shell that stays, with the
tool models, protection guards and accessories. Every part sits at the device's origin or at its
own centre with no rotation or scale (its geometry is baked into its mesh), so that a part's
sub-pieces and the tool models under Base all move in the device's own space, which is where
the take-out and put-back moves drive them."""

import math

import inspection
from geometry import MeshBuilder
from scene import comp, obj, primitive

HIGHLIGHT = "Dev_Highlight"
GHOST = "Dev_Ghost"
OUTLINE = "Dev_Outline"  # over the ghost of a piece that can be put back next
GUARD = "Dev_Guard"

MATERIALS = {
    # Seen through whatever is before them: a cover left in place by the rule for parts finished
    # by their last sub-piece would otherwise hide the pieces to press next.
    HIGHLIGHT: {"color": [0.25, 0.9, 1.0, 0.55], "transparent": True, "in_front": True},
    GHOST: {"color": [0.75, 0.9, 1.0, 0.18], "transparent": True},
    OUTLINE: {"color": [1.0, 0.78, 0.3, 0.42], "transparent": True, "in_front": True},
    GUARD: {"color": [1.0, 0.82, 0.1, 0.45], "transparent": True},
    "Dev_Metal": {"color": [0.62, 0.64, 0.68], "specular": 0.6, "gloss": 0.6},
    "Dev_Silver": {"color": [0.8, 0.81, 0.84], "specular": 0.5, "gloss": 0.55},
    "Dev_Black": {"color": [0.1, 0.1, 0.12]},
    "Dev_Dark": {"color": [0.22, 0.23, 0.26]},
    "Dev_Board": {"color": [1, 1, 1], "texture": "Tex_Pcb"},
    "Dev_Chip": {"color": [0.05, 0.05, 0.06]},
    "Dev_Battery": {"color": [1, 1, 1], "texture": "Tex_Cell"},
    "Dev_Pack": {"color": [1, 1, 1], "texture": "Tex_Pack"},
    "Dev_Grille": {"color": [1, 1, 1], "texture": "Tex_Grille"},
    "Dev_Keys": {"color": [1, 1, 1], "texture": "Tex_Keys"},
    "Dev_Lens": {"color": [1, 1, 1], "texture": "Tex_Lens", "specular": 0.6, "gloss": 0.85},
    "Dev_CamModule": {"color": [1, 1, 1], "texture": "Tex_Lens"},
    "Dev_Screw": {"color": [0.7, 0.7, 0.72], "specular": 0.8, "gloss": 0.7},
    "Dev_Solder": {"color": [0.85, 0.85, 0.8], "specular": 0.9, "gloss": 0.8},
    "Dev_RadioRed": {"color": [0.72, 0.16, 0.14], "specular": 0.35, "gloss": 0.6},
    "Dev_RadioCream": {"color": [0.93, 0.88, 0.74]},
    "Dev_PhoneBack": {"color": [1, 1, 1], "texture": "Tex_PhoneBack", "specular": 0.5, "gloss": 0.75},
    "Dev_LaptopLid": {"color": [1, 1, 1], "texture": "Tex_LaptopLid"},
    "Dev_Screen": {"color": [1, 1, 1], "texture": "Tex_Glass", "specular": 0.7, "gloss": 0.9},
    "Dev_PadBlue": {"color": [0.2, 0.3, 0.75], "specular": 0.3, "gloss": 0.5},
    "Dev_PadGrey": {"color": [0.35, 0.36, 0.4]},
    "Dev_Red": {"color": [0.85, 0.2, 0.2]},
    "Dev_Sensor": {"color": [0.45, 0.3, 0.55]},
    "Dev_Strap": {"color": [0.45, 0.28, 0.15]},
    "Dev_Sticker": {"color": [0.95, 0.75, 0.15]},
    "Dev_Orange": {"color": [0.95, 0.5, 0.1]},
    "Dev_DroneWhite": {"color": [0.92, 0.93, 0.95], "specular": 0.3, "gloss": 0.5},
    "Dev_Handle": {"color": [0.9, 0.35, 0.1]},
    "Dev_IronGrip": {"color": [0.15, 0.4, 0.75]},
}

# Euler angles that turn a tool model (built along +y, tip at its origin) or a screw to stand
# out of a face with the given outward normal.
FACE_EULER = {
    (0, 1, 0): (0, 0, 0), (0, -1, 0): (180, 0, 0),
    (0, 0, 1): (90, 0, 0), (0, 0, -1): (-90, 0, 0),
    (1, 0, 0): (0, 0, -90), (-1, 0, 0): (0, 0, 90),
}

FRONT, BACK, TOP = (0, 0, -1), (0, 0, 1), (0, 1, 0)
SHOW_FRONT, SHOW_BACK = (0, 0, 0), (0, 180, 0)


def add(a, b):
    return tuple(round(a[i] + b[i], 4) for i in range(3))


def scaled(v, k):
    return tuple(c * k for c in v)


class Part:
    def __init__(self, name, picture, material, shape, out, view, face, good=True,
                 tool="None", screws=(), solders=(), guard=None, prop=None):
        self.name, self.picture, self.material = name, picture, material
        self.shape = shape          # fills a MeshBuilder in device space
        self.out = out              # how far the part travels when it comes out
        self.view = view            # device rotation that presents this part
        self.face = face            # outward normal of the side the part leaves by
        self.good = good
        self.tool = tool            # tool the part itself needs ("None": any, no tool shown)
        self.screws = screws        # [(position, normal)]
        self.solders = solders
        self.guard = guard          # shape of its protection, shown while it is current
        self.prop = prop            # (name, material, shape) of its accessory


TOOL_MESHES = ("Tool_DriverShaft", "Tool_DriverHandle", "Tool_IronTip", "Tool_IronBody", "Tool_IronCable")


def tool_meshes():
    """A screwdriver and a soldering iron, tip at the origin, pointing down along -y."""
    shaft = MeshBuilder().cylinder((0, 0.047, 0), 0.0035, 0.086, "y", segments=8)
    shaft.lathe((0, 0, 0), [(0.0, 0.006), (0.0035, 0.006), (0.0012, 0.0), (0.0, 0.0)], "y", segments=8)
    handle = MeshBuilder().lathe((0, 0, 0), [(0.0, 0.178), (0.011, 0.178), (0.018, 0.172), (0.02, 0.16),
                                             (0.02, 0.1), (0.016, 0.094), (0.009, 0.088), (0.0, 0.088)],
                                 "y", segments=18, smooth=True)
    for i in range(6):          # the grip's flutes
        at = handle.mark()
        handle.box((0.0195, 0.13, 0), (0.004, 0.05, 0.005))
        handle.turn_since(at, "y", 60 * i)
    tip = MeshBuilder().lathe((0, 0, 0), [(0.0, 0.05), (0.004, 0.05), (0.004, 0.012), (0.0015, 0.002),
                                          (0.0, 0.0)], "y", segments=10)
    body = MeshBuilder().lathe((0, 0, 0), [(0.0, 0.2), (0.012, 0.2), (0.019, 0.19), (0.02, 0.13), (0.017, 0.115),
                                           (0.011, 0.11), (0.011, 0.05), (0.0, 0.05)], "y", segments=16,
                               smooth=True)
    cable = MeshBuilder().tube([(0, 0.2, 0), (0, 0.23, 0.005), (0.01, 0.26, 0.02), (0.03, 0.28, 0.04)],
                               0.0045, sides=6)
    return dict(zip(TOOL_MESHES, (shaft, handle, tip, body, cable)))


def tool_models():
    """The screwdriver and the soldering iron, hidden until a move shows them, the screwdriver
    spinning while shown."""
    screwdriver = obj("Screwdriver", [comp("ToolRotator", RotTime=1, RotationAxis=[0, 12, 0])], children=[
        primitive("Shaft", "Tool_DriverShaft", "Dev_Metal"),
        primitive("Handle", "Tool_DriverHandle", "Dev_Handle"),
    ], active=False)
    iron = obj("SolderingIron", children=[
        primitive("Tip", "Tool_IronTip", "Dev_Silver"),
        primitive("Grip", "Tool_IronBody", "Dev_IronGrip"),
        primitive("Cable", "Tool_IronCable", "Dev_Black"),
    ], active=False)
    return [screwdriver, iron]


SCREW_MESH, JOINT_MESH = "Dev_ScrewHead", "Dev_SolderJoint"


def piece_meshes():
    """A screw and a solder joint, standing up +y from the surface they sit on."""
    screw = MeshBuilder().screw((0, 0, 0), 0.007, head=0.0045, skirt=0.0025, shank=0.005)
    joint = MeshBuilder().blob((0, -0.0018, 0), 0.0042, 0.0052, pad=0.0064)
    return {SCREW_MESH: screw, JOINT_MESH: joint}


def shared_meshes():
    """The meshes every device uses: its screws, joints and tools (kept out of each device's own
    meshes, which measure the device)."""
    return dict(piece_meshes(), **tool_meshes(), **{PROPELLER_MESH: propeller_mesh()})


class Device:
    def __init__(self, name, shell_material, shell, parts, decor=()):
        self.name, self.shell_material, self.shell, self.parts = name, shell_material, shell, parts
        self.decor = decor          # [(name, material, shape)]: more of the shell, in other colours

    def build(self, meshes):
        """The template object; adds the baked meshes to `meshes` (name -> MeshBuilder)."""
        shell = MeshBuilder()
        self.shell(shell)
        meshes[self.name + "_Base"] = shell
        base_children = tool_models()
        part_objects, records = [], []
        for i, p in enumerate(self.parts):
            part_objects.append(self._part(p, meshes, base_children))
            records.append(self._record(i, p))
        for name, material, shape in self.decor:
            mesh = MeshBuilder()
            shape(mesh)
            meshes["%s_%s" % (self.name, name)] = mesh
            base_children.append(obj(name, [comp("MeshRenderer", mesh="%s_%s" % (self.name, name),
                                                 material=material)]))
        base = obj("Base", [comp("MeshRenderer", mesh=self.name + "_Base", material=self.shell_material)],
                   children=base_children)
        template = obj(self.name, [comp("Electronics", parts=records)],
                       part_objects + [base], rotation=self.parts[0].view)
        template["components"] += inspection.device_components(
            template, dict(meshes, **shared_meshes()), sorted({tuple(p.view) for p in self.parts}),
            self.rest_view())
        return template

    def rest_view(self):
        """How the device stands when handed back: its top up to the viewer when it opens
        from the top, else its front."""
        first = self.parts[0]
        return first.view if first.face == TOP else SHOW_FRONT

    def _record(self, i, p):
        screw = "./%s/Screw0" % p.name if p.screws else None
        solder = "./%s/Joint0" % p.name if p.solders else None
        return {
            "Spriterender": p.picture, "part": "./" + p.name, "thisIndex": i,
            "Totalcount": len(p.screws) + len(p.solders), "Condition": p.good,
            "rotation": list(p.view), "isScrew": bool(p.screws), "Screw": screw,
            "IsSolder": bool(p.solders), "Solder": solder,
        }

    def _piece(self, material, tool, face, position, final, guard=None, prop=None):
        needs = tool != "None"
        fields = {
            "Assemblytool": tool, "is_tool_Required": needs,
            "Tool": "./Base/" + ("Screwdriver" if tool == "Screw" else "SolderingIron")
            if needs else None,
            "Offset_Rot": list(FACE_EULER[face]),
            "ActualMaterial": material, "TransparentMaterial": HIGHLIGHT, "FullMaterial": GHOST,
            "initialPos": list(position), "FinalPos": list(final),
            "hasProtection": guard is not None, "ProtectionPart": guard,
            "HasPropes": prop is not None, "Propesobj": prop,
        }
        return comp("AssamblyPart", **fields)

    def _part(self, p, meshes, base_children):
        mesh = MeshBuilder()
        p.shape(mesh)
        has_pieces = bool(p.screws or p.solders)
        # A part with sub-pieces keeps the device's origin so that its pieces share the device's
        # space; one without stands at its own centre, where its tool is shown.
        pivot = (0.0, 0.0, 0.0) if has_pieces else mesh.centre()
        mesh_name = "%s_%s" % (self.name, p.name)
        meshes[mesh_name] = mesh.shifted(pivot)
        guard = prop = None
        if p.guard:
            guard_mesh = MeshBuilder()
            p.guard(guard_mesh)
            meshes[mesh_name + "Guard"] = guard_mesh
            base_children.append(obj(p.name + "Guard", [
                comp("MeshRenderer", mesh=mesh_name + "Guard", material=GUARD)],
                active=False))
            guard = "./Base/%sGuard" % p.name
        if p.prop:
            prop_name, prop_material, prop_shape = p.prop
            prop_mesh = MeshBuilder()
            prop_shape(prop_mesh)
            meshes["%s_%s" % (self.name, prop_name)] = prop_mesh
            base_children.append(obj(prop_name, [
                comp("MeshRenderer", mesh="%s_%s" % (self.name, prop_name), material=prop_material)]))
            prop = "./Base/" + prop_name
        pieces = [self._sub_piece("Screw%d" % i, SCREW_MESH, "Dev_Screw", "Screw", pos, n)
                  for i, (pos, n) in enumerate(p.screws)]
        pieces += [self._sub_piece("Joint%d" % i, JOINT_MESH, "Dev_Solder", "Solder", pos, n)
                   for i, (pos, n) in enumerate(p.solders)]
        components = [
            comp("MeshRenderer", mesh=mesh_name, material=p.material),
            comp("MeshCollider"),
            self._piece(p.material, p.tool, p.face, pivot, add(pivot, p.out), guard, prop),
        ]
        return obj(p.name, components, pieces, position=pivot, tag="parts")

    def _sub_piece(self, name, mesh, material, tool, position, normal):
        final = add(position, scaled(normal, 0.08))
        components = [comp("MeshRenderer", mesh=mesh, material=material),
                      comp("MeshCollider"),
                      self._piece(material, tool, normal, position, final)]
        return obj(name, components, position=position, rotation=FACE_EULER[normal], tag="parts")


def open_box(m, centre, size, wall, open_face):
    """Five walls of a box; open_face is the normal of the missing one."""
    cx, cy, cz = centre
    sx, sy, sz = size
    walls = {
        (0, 0, -1): ((cx, cy, cz - sz / 2 + wall / 2), (sx, sy, wall)),
        (0, 0, 1): ((cx, cy, cz + sz / 2 - wall / 2), (sx, sy, wall)),
        (0, -1, 0): ((cx, cy - sy / 2 + wall / 2, cz), (sx, wall, sz)),
        (0, 1, 0): ((cx, cy + sy / 2 - wall / 2, cz), (sx, wall, sz)),
        (-1, 0, 0): ((cx - sx / 2 + wall / 2, cy, cz), (wall, sy, sz)),
        (1, 0, 0): ((cx + sx / 2 - wall / 2, cy, cz), (wall, sy, sz)),
    }
    for normal, (c, s) in walls.items():
        if normal != open_face:
            m.box(c, s)


# ---- the devices ----
#
# Each device keeps the outline its tests, views and shows were made for; the blocks below give
# it its look. Textured parts take their colours from their picture (material colour white):
# EDGE is a corner of plain body colour in every device picture, for faces that show no detail.

EDGE = (0.01, 0.01, 0.04, 0.04)
# Regions of Tex_Pcb: the board itself above, strips of part colours along the bottom.
BOARD_UV = (0.0, 0.25, 1.0, 1.0)
BOARD_EDGE = (0.02, 0.27, 0.05, 0.3)
CHIP_UV = (0.01, 0.01, 0.24, 0.24)
CAP_UV = (0.26, 0.01, 0.49, 0.24)
GOLD_UV = (0.51, 0.01, 0.74, 0.24)
SILVER_UV = (0.76, 0.01, 0.99, 0.24)


def board(m, centre, size, normal_axis="z"):
    """A circuit board, its face toward +normal_axis."""
    return m.box(centre, size, uv=BOARD_UV, side_uv=BOARD_EDGE, top_axis=normal_axis)


def chip(m, centre, size, axis="z", uv=CHIP_UV):
    return m.box(centre, size, uv=uv, side_uv=uv, top_axis=axis)


def capacitor(m, centre, radius, height, axis="z"):
    return m.cylinder(centre, radius, height, axis, segments=10, bevel=radius * 0.25, uv=SILVER_UV,
                      side_uv=CAP_UV)


def pack(m, centre, size, axis):
    """A flat battery pack, its label toward +axis."""
    return m.rounded_box(centre, size, min(size) * 0.2, steps=1, uv=(0.0, 0.0, 1.0, 1.0),
                         side_uv=EDGE, top_axis=axis)


def screw_tab(m, centre, size, axis="z"):
    return m.rounded_box(centre, size, min(size) * 0.45, steps=1, top_axis=axis)


def radio():
    def shell(m):
        m.rounded_box((0, 0, 0), (0.32, 0.2, 0.1), 0.022, steps=2, open_face=BACK, wall=0.008)
        for sx in (-1, 1):                                   # feet
            m.rounded_box((sx * 0.12, -0.104, 0), (0.03, 0.01, 0.08), 0.004, steps=1)
        for i in range(3):                                   # band buttons on the top
            m.rounded_box((0.02 + 0.028 * i, 0.102, -0.018), (0.02, 0.006, 0.014), 0.002, steps=1)

    def handle(m):
        pts = [(-0.118 + 0.236 * t / 10,
                0.098 + 0.05 * math.sin(math.pi * t / 10) ** 0.35, 0.0) for t in range(11)]
        m.tube(pts, 0.007, sides=8)

    def dial_marks(m):
        m.box((0, -0.038, -0.0525), (0.13, 0.0012, 0.001))
        for i in range(11):
            tall = 0.012 if i % 2 == 0 else 0.007
            m.box((-0.06 + 0.012 * i, -0.038 + tall / 2, -0.0525), (0.0014, tall, 0.001))
        for i in range(7):
            m.box((-0.06 + 0.02 * i, 0.038, -0.0525), (0.0014, 0.008, 0.001))

    def knob(m):
        m.cylinder((0.115, 0.01, -0.0535), 0.028, 0.004, "z", segments=18, bevel=0.001)
        m.cylinder((0.115, 0.01, -0.062), 0.023, 0.016, "z", segments=18, bevel=0.004)
        m.rounded_box((0.115, 0.022, -0.0705), (0.003, 0.014, 0.002), 0.0008, steps=1)

    def back_cover(m):
        # No inner face: seen from the front it would only be shaded under the shell.
        m.slab((0, 0, 0.047), (0.3, 0.18, 0.006), 0.015, "z", bevel=0.0015, segments=4, faces=(1,))
        m.slab((-0.02, -0.05, 0.0505), (0.17, 0.06, 0.001), 0.006, "z", segments=2)  # battery door
        for i in range(6):                                   # vents over the speaker
            m.slab((-0.08, 0.04 - 0.01 * i, 0.0505), (0.09, 0.0035, 0.001), 0.0015, "z", segments=1)

    def antenna(m):
        m.rounded_box((0.13, 0.104, 0.03), (0.016, 0.012, 0.016), 0.004, steps=1)
        for lo, hi, r in ((0.1, 0.17, 0.0052), (0.17, 0.24, 0.0041), (0.24, 0.3, 0.003)):
            m.cylinder((0.13, (lo + hi) / 2, 0.03), r, hi - lo, "y", segments=10, bevel=0.0006)
        m.sphere((0.13, 0.302, 0.03), (0.005, 0.005, 0.005), rows=5, segments=10)

    def cells(m):
        for x in (-0.06, 0.02):
            m.cylinder((x, -0.05, 0.02), 0.018, 0.07, "x", segments=18, bevel=0.002, uv=EDGE,
                       side_uv=(0.0, 0.0, 1.0, 1.0))
            m.cylinder((x + 0.037, -0.05, 0.02), 0.006, 0.004, "x", segments=10, uv=(0.96, 0.96, 0.99, 0.99),
                       side_uv=(0.96, 0.96, 0.99, 0.99))
        m.box((-0.02, -0.05, 0.02), (0.02, 0.03, 0.03), uv=(0.96, 0.96, 0.99, 0.99))

    def radio_board(m):
        board(m, (0.04, 0.035, 0.025), (0.2, 0.09, 0.004))
        chip(m, (0.0, 0.035, 0.029), (0.03, 0.03, 0.005))
        chip(m, (0.09, 0.05, 0.029), (0.02, 0.02, 0.005))
        chip(m, (0.045, 0.015, 0.028), (0.03, 0.008, 0.003), uv=(0.76, 0.01, 0.99, 0.24))
        for x, y in ((-0.045, 0.05), (-0.03, 0.05), (0.125, 0.06)):
            capacitor(m, (x, y, 0.033), 0.005, 0.012)
        chip(m, (0.125, 0.035, 0.029), (0.016, 0.01, 0.006), uv=GOLD_UV)       # the tuning coil

    def speaker(m):
        profile = [(0.0, -0.004), (0.024, -0.004), (0.025, -0.005), (0.025, -0.019), (0.032, -0.02),
                   (0.052, -0.035), (0.055, -0.035), (0.055, -0.04), (0.05, -0.04), (0.016, -0.031),
                   (0.014, -0.033), (0.008, -0.0345), (0.0, -0.035)]
        m.lathe((-0.08, 0.0, 0.0), profile, "z", segments=18)
        for x, y in ((-0.135, 0.05), (-0.025, -0.05)):
            screw_tab(m, (x + (0.012 if x < -0.08 else -0.012), y, -0.022), (0.034, 0.016, 0.003))

    parts = [
        Part("Knob", "Radio_Knob", "Dev_Black", knob,
             (0.04, 0.08, -0.18), SHOW_FRONT, FRONT),
        Part("BackCover", "Radio_Case", "Dev_RadioCream", back_cover,
             (0, 0.1, 0.2), SHOW_BACK, BACK,
             screws=[((-0.13, 0.07, 0.052), BACK), ((0.13, -0.07, 0.052), BACK)],
             prop=("Antenna", "Dev_Metal", antenna)),
        Part("Battery", "Radio_Battery", "Dev_Battery", cells,
             (0, 0.06, 0.22), SHOW_BACK, BACK,
             guard=lambda m: open_box(m, (-0.02, -0.05, 0.02), (0.18, 0.05, 0.05), 0.004, BACK)),
        Part("Board", "Radio_Board", "Dev_Board", radio_board,
             (0, 0.12, 0.2), SHOW_BACK, BACK,
             solders=[((0.12, 0.01, 0.028), BACK), ((-0.04, 0.065, 0.028), BACK)]),
        Part("Speaker", "Radio_Speaker", "Dev_Dark", speaker,
             (0, 0.12, 0.22), SHOW_BACK, BACK, good=False,
             screws=[((-0.135, 0.05, -0.018), BACK), ((-0.025, -0.05, -0.018), BACK)]),
    ]
    decor = [("Dial", "Dev_RadioCream",
              lambda m: m.slab((0, 0, -0.0505), (0.16, 0.12, 0.003), 0.01, "z", bevel=0.001)),
             ("DialMarks", "Dev_Black", dial_marks),
             ("Grille", "Dev_Grille",
              lambda m: m.slab((-0.121, -0.005, -0.0505), (0.056, 0.15, 0.003), 0.008, "z", bevel=0.001)),
             ("Handle", "Dev_Black", handle)]
    return Device("Radio", "Dev_RadioRed", shell, parts, decor)


# Regions of Tex_PhoneBack: the back above, the camera's island, a lens and the flash in the
# bottom strip.
PHONE_BACK_UV = (0.0, 0.25, 1.0, 1.0)
PHONE_ISLAND_UV = (0.05, 0.05, 0.2, 0.2)
PHONE_LENS_UV = (0.5, 0.0, 0.75, 0.25)
PHONE_FLASH_UV = (0.77, 0.02, 0.98, 0.23)


def phone():
    def shell(m):
        m.rounded_box((0, 0, 0), (0.078, 0.158, 0.012), 0.005, steps=2, open_face=BACK, wall=0.0015)

    def keys(m):
        m.rounded_box((0.0395, 0.035, 0.0), (0.0022, 0.022, 0.004), 0.0009, steps=1)
        m.rounded_box((0.0395, 0.008, 0.0), (0.0022, 0.012, 0.004), 0.0009, steps=1)
        m.box((0, -0.0791, 0), (0.009, 0.0008, 0.0028))     # the charging port
        for i in range(4):
            m.cylinder((0.016 + 0.004 * i, -0.0791, 0), 0.0007, 0.0008, "y", segments=6)

    def back(m):
        m.slab((0, 0, 0.0055), (0.078, 0.158, 0.002), 0.005, "z", bevel=0.0006, segments=4, uv=PHONE_BACK_UV,
               side_uv=EDGE)
        m.slab((0.022, 0.06, 0.0071), (0.022, 0.032, 0.0014), 0.006, "z", bevel=0.0004, segments=3,
               uv=PHONE_ISLAND_UV, side_uv=PHONE_ISLAND_UV)
        for y in (0.0675, 0.0525):
            m.cylinder((0.022, y, 0.0082), 0.0052, 0.0012, "z", segments=16, bevel=0.0003, uv=PHONE_LENS_UV,
                       side_uv=PHONE_ISLAND_UV)
        m.cylinder((0.0125, 0.073, 0.0081), 0.0016, 0.001, "z", segments=8, uv=PHONE_FLASH_UV,
                   side_uv=PHONE_ISLAND_UV)

    def module(m):
        m.rounded_box((0.022, 0.06, 0.002), (0.022, 0.022, 0.005), 0.0015, steps=1, uv=EDGE, side_uv=EDGE,
                      top_axis="z")
        m.cylinder((0.022, 0.06, 0.0048), 0.0065, 0.0012, "z", segments=16, bevel=0.0003, side_uv=EDGE)
        m.box((0.012, 0.06, 0.0005), (0.008, 0.006, 0.0008), uv=EDGE)       # its flex

    def phone_board(m):
        board(m, (-0.012, 0.052, 0.0015), (0.045, 0.045, 0.003))
        chip(m, (-0.012, 0.052, 0.0035), (0.014, 0.014, 0.002))
        chip(m, (-0.026, 0.04, 0.0036), (0.012, 0.016, 0.0022), uv=SILVER_UV)   # the shield can
        chip(m, (0.002, 0.07, 0.0034), (0.008, 0.005, 0.0018), uv=GOLD_UV)
        capacitor(m, (0.002, 0.044, 0.0036), 0.002, 0.0022)

    parts = [
        Part("BackCover", "Phone_Back", "Dev_PhoneBack", back,
             (0, 0.05, 0.15), SHOW_BACK, BACK),
        Part("Battery", "Phone_Battery", "Dev_Pack",
             lambda m: pack(m, (0, -0.025, 0.002), (0.062, 0.085, 0.005), "z"),
             (0, -0.02, 0.16), SHOW_BACK, BACK,
             guard=lambda m: m.box((0, -0.025, 0.0035), (0.066, 0.089, 0.003)),
             prop=("Label", "Dev_Sticker", lambda m: m.box((0, -0.055, 0.0047), (0.03, 0.012, 0.0006)))),
        Part("CameraModule", "Phone_Camera", "Dev_CamModule", module,
             (0.03, 0.05, 0.15), SHOW_BACK, BACK,
             screws=[((0.022, 0.045, 0.0025), BACK)]),
        Part("Board", "Phone_Board", "Dev_Board", phone_board,
             (0, 0.06, 0.15), SHOW_BACK, BACK,
             screws=[((-0.03, 0.07, 0.0025), BACK), ((0.005, 0.035, 0.0025), BACK)]),
        Part("Screen", "Phone_Screen", "Dev_Screen",
             # Proud of the shell's front (-0.006) by under half a millimetre: level with it, the
             # two faces would fight for the same depth; the test's pictures stand before it.
             lambda m: m.slab((0, 0, -0.0056), (0.074, 0.152, 0.0016), 0.0042, "z", bevel=0.0003, segments=3),
             (0, 0.05, -0.15), SHOW_FRONT, FRONT, tool="Solder"),
    ]
    return Device("Phone", "Dev_Dark", shell, parts, [("Keys", "Dev_Metal", keys)])


PAD_VIEW = (-50, 0, 0)


def gamepad():
    def grips(m, y, half_height):
        for sx in (-1, 1):
            m.sphere((sx * 0.062, y, 0.036), (0.03, half_height, 0.042), rows=5, segments=12)

    def shell(m):
        m.rounded_box((0, -0.008, 0), (0.16, 0.014, 0.08), 0.006, steps=2)
        grips(m, -0.009, 0.008)

    def bumpers(m):
        for sx in (-1, 1):
            m.rounded_box((sx * 0.05, 0.002, 0.041), (0.034, 0.008, 0.01), 0.003, steps=1)

    def top(m):
        m.rounded_box((0, 0.0055, 0), (0.16, 0.013, 0.08), 0.006, steps=2)
        grips(m, 0.004, 0.0085)
        m.cylinder((0, 0.0125, 0.008), 0.0055, 0.002, "y", segments=14, bevel=0.0006)       # home
        for x in (-0.012, 0.012):
            m.rounded_box((x, 0.0125, -0.008), (0.008, 0.0016, 0.003), 0.0007, steps=1)   # select, start

    def buttons(m):
        for x, z in ((0.05, -0.012), (0.062, 0.0), (0.038, 0.0), (0.05, 0.012)):
            m.lathe((x, 0.0, z), [(0.0, 0.0205), (0.0035, 0.0198), (0.0055, 0.018), (0.006, 0.0165),
                                  (0.006, 0.012), (0.0, 0.012)], "y", segments=14, smooth=True)
        m.rounded_box((-0.05, 0.016, 0.0), (0.03, 0.008, 0.0095), 0.0022, steps=1)
        m.rounded_box((-0.05, 0.016, 0.0), (0.0095, 0.008, 0.03), 0.0022, steps=1)

    def sticks(m):
        for x in (-0.022, 0.022):
            m.cylinder((x, 0.018, 0.025), 0.004, 0.02, "y", segments=10)
            m.lathe((x, 0.0, 0.025), [(0.0, 0.0315), (0.006, 0.0318), (0.0095, 0.0328), (0.0105, 0.0318),
                                      (0.0105, 0.0285), (0.008, 0.0275), (0.0, 0.0275)], "y", segments=18)

    def pad_board(m):
        board(m, (0, 0.002, 0), (0.13, 0.003, 0.06), "y")
        chip(m, (0, 0.0045, -0.01), (0.02, 0.003, 0.02), "y")
        chip(m, (0.03, 0.0042, 0.012), (0.012, 0.0024, 0.006), "y")
        for x in (-0.04, -0.034):
            capacitor(m, (x, 0.0062, -0.018), 0.0025, 0.0055, "y")
        chip(m, (0, 0.0045, 0.026), (0.014, 0.004, 0.006), "y", uv=SILVER_UV)   # the charging port
        for sx in (-1, 1):                                   # the rumble motors and their weights
            m.cylinder((sx * 0.052, 0.0075, 0.006), 0.0055, 0.009, "x", segments=12, uv=SILVER_UV,
                       side_uv=SILVER_UV)
            m.lathe((sx * (0.052 + 0.0055), 0.0075, 0.006),
                    [(0.0, 0.002), (0.0045, 0.002), (0.0045, -0.002), (0.0, -0.002)], "x", segments=8,
                    uv=GOLD_UV, side_uv=GOLD_UV)

    parts = [
        Part("Shell", "Pad_Shell", "Dev_PadBlue", top,
             (0, 0.12, 0.02), PAD_VIEW, TOP,
             screws=[((-0.07, 0.0125, -0.03), TOP), ((0.07, 0.0125, -0.03), TOP)]),
        Part("Buttons", "Pad_Buttons", "Dev_Red", buttons,
             (0, 0.1, 0.02), PAD_VIEW, TOP, good=False),
        Part("Sticks", "Pad_Stick", "Dev_Black", sticks,
             (0, 0.1, 0.04), PAD_VIEW, TOP, good=False,
             solders=[((-0.022, 0.0065, 0.04), TOP), ((0.022, 0.0065, 0.04), TOP)]),
        Part("Board", "Pad_Board", "Dev_Board", pad_board,
             (0, 0.1, 0.0), PAD_VIEW, TOP, good=False, tool="Solder"),
    ]
    return Device("GamePad", "Dev_PadGrey", shell, parts, [("Bumpers", "Dev_Dark", bumpers)])


def camera():
    def shell(m):
        m.rounded_box((0, 0, 0.0), (0.13, 0.08, 0.06), 0.008, steps=2, open_face=BACK, wall=0.006)
        m.rounded_box((-0.048, -0.006, -0.033), (0.03, 0.064, 0.012), 0.005, steps=2)     # the grip
        m.cylinder((0.04, 0.043, 0.0), 0.0095, 0.008, "y", segments=16, bevel=0.002)    # shutter collar

    def controls(m):
        m.cylinder((0.04, 0.0485, 0.0), 0.0065, 0.004, "y", segments=14, bevel=0.0012)  # shutter button
        m.cylinder((0.012, 0.0435, 0.012), 0.011, 0.007, "y", segments=14, bevel=0.0015)  # mode dial
        for i in range(12):
            at = m.mark()
            m.box((0.012 + 0.0112, 0.0435, 0.012), (0.0012, 0.0055, 0.002))
            m.turn_since(at, "y", 30 * i, (0.012, 0.0435, 0.012))
        m.rounded_box((0.06, 0.015, 0.0), (0.01, 0.01, 0.018), 0.003, steps=1)             # strap lug

    def lens(m):
        profile = [(0.0, -0.03), (0.026, -0.03), (0.026, -0.044), (0.0272, -0.0445), (0.0272, -0.058),
                   (0.026, -0.0585), (0.026, -0.068), (0.029, -0.0685), (0.029, -0.074), (0.028, -0.075),
                   (0.0215, -0.075), (0.0215, -0.071), (0.0, -0.071)]
        m.lathe((0.02, 0.0, 0.0), profile, "z", segments=18, side_uv=EDGE)
        for i in range(12):                                   # the focus ring's grip
            at = m.mark()
            m.box((0.02 + 0.0272, 0.0, -0.051), (0.0016, 0.002, 0.012), uv=EDGE)
            m.turn_since(at, "z", 30 * i, (0.02, 0.0, -0.051))

    def flash(m):
        m.rounded_box((-0.04, 0.048, -0.01), (0.032, 0.016, 0.022), 0.003, steps=1)
        m.slab((-0.04, 0.048, -0.0208), (0.026, 0.011, 0.0008), 0.002, "z", segments=1)

    def cover(m):
        m.slab((0, 0, 0.032), (0.13, 0.08, 0.004), 0.007, "z", bevel=0.0008, segments=3)
        m.slab((0.01, 0, 0.0345), (0.062, 0.042, 0.0012), 0.002, "z", bevel=0.0003, segments=1)   # the screen
        m.torus((-0.048, -0.012, 0.0345), 0.008, 0.0016, "z", segments=16, sides=6)             # four ways
        m.cylinder((-0.048, -0.012, 0.0345), 0.004, 0.002, "z", segments=10)
        for y in (0.01, 0.022):
            m.cylinder((-0.048, y, 0.0345), 0.0035, 0.002, "z", segments=10, bevel=0.0005)

    def cam_board(m):
        board(m, (0.012, 0.012, 0.02), (0.09, 0.05, 0.003))
        chip(m, (0.03, 0.02, 0.0225), (0.018, 0.018, 0.003))
        chip(m, (-0.01, 0.0, 0.0222), (0.014, 0.01, 0.0024))
        chip(m, (0.012, -0.008, 0.0222), (0.02, 0.006, 0.0024), uv=GOLD_UV)
        for x in (0.0, 0.008):
            capacitor(m, (x, 0.026, 0.0245), 0.0028, 0.006)

    def sensor(m):
        m.box((0.02, 0.0, -0.02), (0.03, 0.03, 0.004))
        m.box((0.02, 0.0, -0.0178), (0.022, 0.017, 0.0008))

    parts = [
        Part("Lens", "Cam_Lens", "Dev_Lens", lens,
             (0, 0.04, -0.2), SHOW_FRONT, FRONT, good=False),
        Part("Flash", "Cam_Flash", "Dev_Silver", flash,
             (0, 0.12, -0.05), (-30, 0, 0), TOP,
             screws=[((-0.04, 0.0575, 0.0), TOP)]),
        Part("Cover", "Cam_Body", "Dev_Black", cover,
             (0, 0.08, 0.18), SHOW_BACK, BACK,
             screws=[((-0.055, 0.03, 0.035), BACK), ((0.055, -0.03, 0.035), BACK)],
             prop=("Strap", "Dev_Strap",
                   lambda m: m.tube([(-0.066, 0.028, -0.012), (-0.072, 0.03, 0.0), (-0.066, 0.028, 0.012),
                                     (-0.07, 0.0, 0.016), (-0.08, -0.04, 0.018)], 0.003, sides=6))),
        Part("Battery", "Cam_Battery", "Dev_Pack",
             lambda m: pack(m, (-0.035, -0.02, 0.012), (0.04, 0.026, 0.022), "z"),
             (0, 0.02, 0.18), SHOW_BACK, BACK,
             guard=lambda m: m.box((-0.035, -0.02, 0.012), (0.044, 0.03, 0.026))),
        Part("Board", "Cam_Board", "Dev_Board", cam_board,
             (0, 0.1, 0.18), SHOW_BACK, BACK,
             solders=[((0.05, 0.03, 0.0225), BACK), ((-0.02, 0.025, 0.0225), BACK)]),
        Part("Sensor", "Cam_Sensor", "Dev_Sensor", sensor,
             (0, 0.06, 0.16), SHOW_BACK, BACK, tool="Solder"),
    ]
    return Device("Camera", "Dev_Dark", shell, parts, [("Controls", "Dev_Black", controls)])


LAPTOP_VIEW = (-45, 0, 0)


def laptop():
    def shell(m):
        m.rounded_box((0, -0.001, 0), (0.34, 0.018, 0.24), 0.006, steps=2, open_face=TOP, wall=0.004)

    def details(m):
        m.cylinder((0, 0.009, 0.118), 0.0065, 0.26, "x", segments=14)               # the hinge
        for sx in (-1, 1):
            for sz in (-1, 1):
                m.cylinder((sx * 0.14, -0.0105, sz * 0.095), 0.008, 0.002, "y", segments=12, bevel=0.0006)
        for i, z in enumerate((-0.06, -0.04, -0.02)):                             # ports on the side
            m.box((-0.1702, -0.002, z), (0.0006, 0.005 if i else 0.003, 0.012 if i else 0.007))
        for z in range(8):                                                        # vents
            m.box((0.1702, -0.002, -0.03 + z * 0.006), (0.0006, 0.007, 0.0025))

    def lid(m):
        m.slab((0, 0.0125, 0), (0.34, 0.007, 0.24), 0.012, "y", bevel=0.002, segments=4, side_uv=EDGE)

    def fan(m):
        c = (0.1, 0.0, -0.05)
        m.cylinder((c[0], -0.0055, c[2]), 0.034, 0.001, "y", segments=20)
        m.lathe(c, [(0.031, 0.004), (0.035, 0.004), (0.035, -0.006), (0.031, -0.006), (0.031, 0.004)],
                "y", segments=16)
        for sx in (-1, 1):
            screw_tab(m, (c[0] + sx * 0.039, 0.0025, c[2]), (0.016, 0.003, 0.014), "y")
        m.cylinder((c[0], 0.0005, c[2]), 0.012, 0.007, "y", segments=16, bevel=0.0015)
        for i in range(9):
            at = m.mark()
            m.box((c[0] + 0.021, 0.0, c[2]), (0.019, 0.006, 0.0012))
            m.turn_since(at, "x", 35, (c[0], 0.0, c[2]))
            m.turn_since(at, "y", 40 * i, (c[0], 0.0, c[2]))

    def laptop_board(m):
        board(m, (-0.05, -0.006, -0.04), (0.18, 0.003, 0.1), "y")
        chip(m, (-0.08, -0.003, -0.05), (0.03, 0.004, 0.03), "y", uv=SILVER_UV)
        chip(m, (-0.02, -0.003, -0.02), (0.02, 0.004, 0.02), "y")
        for i in range(4):
            chip(m, (0.0 + 0.011 * i, -0.0038, -0.07), (0.008, 0.0024, 0.014), "y")
        for x in (-0.12, -0.112, -0.104):
            capacitor(m, (x, -0.0015, -0.075), 0.003, 0.006, "y")
        chip(m, (0.03, -0.0035, 0.0), (0.02, 0.002, 0.006), "y", uv=GOLD_UV)

    parts = [
        Part("Lid", "Laptop_Lid", "Dev_LaptopLid", lid,
             (0, 0.16, 0.06), LAPTOP_VIEW, TOP,
             screws=[((-0.15, 0.017, 0.11), TOP), ((0.15, 0.017, 0.11), TOP)],
             prop=("Sticker", "Dev_Sticker",
                   lambda m: m.slab((0.06, 0.0165, -0.04), (0.05, 0.001, 0.035), 0.004, "y", segments=2))),
        Part("Keyboard", "Laptop_Keyboard", "Dev_Keys",
             lambda m: m.box((0, 0.0068, -0.035), (0.3, 0.003, 0.12), side_uv=EDGE),
             (0, 0.12, -0.06), LAPTOP_VIEW, TOP),
        Part("Battery", "Laptop_Battery", "Dev_Pack",
             lambda m: pack(m, (0, 0.0, 0.075), (0.2, 0.01, 0.06), "y"),
             (0, 0.12, 0.08), LAPTOP_VIEW, TOP, good=False,
             screws=[((-0.09, 0.0055, 0.075), TOP), ((0.09, 0.0055, 0.075), TOP)],
             guard=lambda m: open_box(m, (0, 0.0, 0.075), (0.21, 0.013, 0.07), 0.003, TOP)),
        Part("Fan", "Laptop_Fan", "Dev_Metal", fan,
             (0.05, 0.12, -0.05), LAPTOP_VIEW, TOP, good=False,
             screws=[((0.055, 0.0045, -0.05), TOP), ((0.145, 0.0045, -0.05), TOP)]),
        Part("Board", "Laptop_Board", "Dev_Board", laptop_board,
             (0, 0.12, -0.04), LAPTOP_VIEW, TOP, tool="Solder"),
    ]
    return Device("Laptop", "Dev_Silver", shell, parts, [("Details", "Dev_Black", details)])


DRONE_VIEW = (-35, 0, 0)
ARM_TIPS = [(0.13, 0), (-0.13, 0), (0, 0.13), (0, -0.13)]


def propeller(m, x, z, along_x, y=0.032):
    """Two tapered blades and a hub at an arm's tip, the blades along x or z."""
    m.cylinder((x, y + 0.0005, z), 0.006, 0.004, "y", segments=12, bevel=0.0012)
    for side in (-1, 1):
        at = m.mark()
        m.sphere((x + side * 0.03, y, z), (0.027, 0.0014, 0.0068), rows=3, segments=8)
        m.turn_since(at, "z", side * 8, (x + side * 0.03, y, z))
        if not along_x:
            m.turn_since(at, "y", 90, (x, y, z))


PROPELLER_MESH = "Drone_Propeller"


def propeller_mesh():
    """One propeller about its own hub, for the drone's test and its completion view."""
    m = MeshBuilder()
    propeller(m, 0.0, 0.0, True, y=0.0)
    return m


def drone():
    def shell(m):
        m.rounded_box((0, -0.02, 0.0), (0.09, 0.008, 0.11), 0.003, steps=1)
        for sx in (-1, 1):
            x = sx * 0.05
            m.tube([(x * 0.8, -0.024, -0.04), (x, -0.04, -0.048), (x, -0.049, -0.05), (x, -0.049, 0.05),
                    (x, -0.04, 0.048), (x * 0.8, -0.024, 0.04)], 0.0035, sides=8)

    def rotors(m):
        for x, z in ARM_TIPS:
            propeller(m, x, z, z == 0)

    def body(m):
        m.rounded_box((0, 0.022, 0), (0.1, 0.018, 0.12), 0.008, steps=2)
        m.lathe((0, 0.0, 0), [(0.0, 0.037), (0.015, 0.0362), (0.028, 0.034), (0.033, 0.032), (0.034, 0.0295), (0.0, 0.0295)],
                "y", segments=20, smooth=True)
        m.rounded_box((0, 0.022, -0.0605), (0.05, 0.008, 0.002), 0.001, steps=1)   # the front light bar

    def arms(m):
        m.rounded_box((0, 0.008, 0), (0.26, 0.01, 0.02), 0.004, steps=1)
        m.rounded_box((0, 0.008, 0), (0.02, 0.01, 0.26), 0.004, steps=1)
        for x, z in ARM_TIPS:
            m.lathe((x, 0.0, z), [(0.0, 0.027), (0.009, 0.027), (0.012, 0.024), (0.012, 0.013),
                                  (0.0105, 0.013), (0.0, 0.013)], "y", segments=12)

    def gimbal(m):
        m.rounded_box((0, -0.0045, -0.064), (0.026, 0.004, 0.012), 0.0015, steps=1, uv=EDGE, side_uv=EDGE)
        m.sphere((0, -0.013, -0.068), (0.011, 0.011, 0.011), rows=6, segments=12)
        m.cylinder((0, -0.013, -0.078), 0.0065, 0.004, "z", segments=16, side_uv=EDGE)

    def drone_board(m):
        board(m, (0, 0.0, 0), (0.06, 0.003, 0.06), "y")
        chip(m, (0, 0.0025, 0), (0.018, 0.003, 0.018), "y")
        chip(m, (-0.016, 0.0022, 0.014), (0.01, 0.0024, 0.008), "y")
        capacitor(m, (0.016, 0.0035, -0.012), 0.0025, 0.006, "y")
        chip(m, (0.0, 0.0025, -0.024), (0.02, 0.003, 0.005), "y", uv=GOLD_UV)

    parts = [
        Part("Rotors", "Drone_Rotor", "Dev_Orange", rotors,
             (0, 0.12, 0.0), DRONE_VIEW, TOP, good=False,
             screws=[((0.13, 0.036, 0), TOP), ((-0.13, 0.036, 0), TOP)]),
        Part("Shell", "Drone_Shell", "Dev_DroneWhite", body,
             (0, 0.12, 0.0), DRONE_VIEW, TOP,
             screws=[((-0.04, 0.0315, -0.05), TOP), ((0.04, 0.0315, -0.05), TOP)],
             prop=("Gimbal", "Dev_CamModule", gimbal)),
        Part("Arms", "Drone_Arm", "Dev_Dark", arms,
             (0, 0.1, 0.08), DRONE_VIEW, TOP),
        Part("Board", "Drone_Board", "Dev_Board", drone_board,
             (0, 0.1, 0.0), DRONE_VIEW, TOP,
             solders=[((0.022, 0.002, 0.022), TOP), ((-0.022, 0.002, -0.022), TOP)]),
        Part("Battery", "Drone_Battery", "Dev_Pack",
             lambda m: pack(m, (0, -0.01, 0), (0.05, 0.014, 0.09), "y"),
             (0, 0.1, -0.04), DRONE_VIEW, TOP,
             guard=lambda m: m.box((0, -0.01, 0), (0.054, 0.018, 0.094))),
    ]
    return Device("Drone", "Dev_Silver", shell, parts)


# In order index order: the camera is order 3.
DEVICES = [radio, phone, gamepad, camera, laptop, drone]
