"""The six device templates, one per order, and the materials they use.

A device's children are its parts in removal order, then "Base": the shell that stays, with the
tool models, protection guards and accessories. Every part sits at the device's origin or at its
own centre with no rotation or scale (its geometry is baked into its mesh), so that a part's
sub-pieces and the tool models under Base all move in the device's own space, which is where
the take-out and put-back moves drive them."""

import inspection
from geometry import MeshBuilder
from scene import comp, obj, primitive

HIGHLIGHT = "Dev_Highlight"
GHOST = "Dev_Ghost"
GUARD = "Dev_Guard"

MATERIALS = {
    HIGHLIGHT: {"color": [0.25, 0.9, 1.0, 0.55], "transparent": True},
    GHOST: {"color": [0.75, 0.9, 1.0, 0.18], "transparent": True},
    GUARD: {"color": [1.0, 0.82, 0.1, 0.45], "transparent": True},
    "Dev_Metal": {"color": [0.62, 0.64, 0.68]},
    "Dev_Silver": {"color": [0.8, 0.81, 0.84]},
    "Dev_Black": {"color": [0.1, 0.1, 0.12]},
    "Dev_Dark": {"color": [0.22, 0.23, 0.26]},
    "Dev_Board": {"color": [0.1, 0.45, 0.2]},
    "Dev_Chip": {"color": [0.05, 0.05, 0.06]},
    "Dev_Battery": {"color": [0.15, 0.35, 0.85]},
    "Dev_Screw": {"color": [0.7, 0.7, 0.72]},
    "Dev_Solder": {"color": [0.85, 0.85, 0.8]},
    "Dev_RadioRed": {"color": [0.72, 0.16, 0.14]},
    "Dev_RadioCream": {"color": [0.93, 0.88, 0.74]},
    "Dev_PhoneBack": {"color": [0.42, 0.25, 0.6]},
    "Dev_Screen": {"color": [0.05, 0.1, 0.22]},
    "Dev_PadBlue": {"color": [0.2, 0.3, 0.75]},
    "Dev_PadGrey": {"color": [0.35, 0.36, 0.4]},
    "Dev_Red": {"color": [0.85, 0.2, 0.2]},
    "Dev_Sensor": {"color": [0.45, 0.3, 0.55]},
    "Dev_Strap": {"color": [0.45, 0.28, 0.15]},
    "Dev_Sticker": {"color": [0.95, 0.75, 0.15]},
    "Dev_Orange": {"color": [0.95, 0.5, 0.1]},
    "Dev_DroneWhite": {"color": [0.92, 0.93, 0.95]},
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


def tool_models():
    """A screwdriver and a soldering iron, tip at the origin, pointing down along -y from
    a handle above; both hidden until a move shows them, the screwdriver spinning while shown."""
    screwdriver = obj("Screwdriver", [comp("ToolRotator", RotTime=1, RotationAxis=[0, 12, 0])], children=[
        primitive("Shaft", "Cylinder", "Dev_Metal", (0, 0.045, 0), scale=(0.007, 0.045, 0.007)),
        primitive("Handle", "Cylinder", "Dev_Handle", (0, 0.125, 0), scale=(0.026, 0.04, 0.026)),
        primitive("Cap", "Sphere", "Dev_Handle", (0, 0.165, 0), scale=(0.026, 0.012, 0.026)),
    ], active=False)
    iron = obj("SolderingIron", children=[
        primitive("Tip", "Cylinder", "Dev_Silver", (0, 0.025, 0), scale=(0.004, 0.025, 0.004)),
        primitive("Barrel", "Cylinder", "Dev_Metal", (0, 0.08, 0), scale=(0.011, 0.03, 0.011)),
        primitive("Grip", "Cylinder", "Dev_IronGrip", (0, 0.15, 0), scale=(0.02, 0.04, 0.02)),
        primitive("Cable", "Cylinder", "Dev_Black", (0, 0.205, 0), scale=(0.005, 0.015, 0.005)),
    ], active=False)
    return [screwdriver, iron]


class Device:
    def __init__(self, name, shell_material, shell, parts):
        self.name, self.shell_material, self.shell, self.parts = name, shell_material, shell, parts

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
        base = obj("Base", [comp("MeshRenderer", mesh=self.name + "_Base", material=self.shell_material)],
                   children=base_children)
        template = obj(self.name, [comp("Electronics", parts=records)],
                       part_objects + [base], rotation=self.parts[0].view)
        template["components"] += inspection.device_components(
            template, meshes, sorted({tuple(p.view) for p in self.parts}), self.rest_view())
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
        pieces = [self._sub_piece("Screw%d" % i, "Cylinder", "Dev_Screw", "Screw", pos, n,
                                  (0.014, 0.004, 0.014))
                  for i, (pos, n) in enumerate(p.screws)]
        pieces += [self._sub_piece("Joint%d" % i, "Sphere", "Dev_Solder", "Solder", pos, n,
                                   (0.013, 0.013, 0.013))
                   for i, (pos, n) in enumerate(p.solders)]
        components = [
            comp("MeshRenderer", mesh=mesh_name, material=p.material),
            comp("MeshCollider"),
            self._piece(p.material, p.tool, p.face, pivot, add(pivot, p.out), guard, prop),
        ]
        return obj(p.name, components, pieces, position=pivot, tag="parts")

    def _sub_piece(self, name, mesh, material, tool, position, normal, size):
        final = add(position, scaled(normal, 0.08))
        components = [comp("MeshRenderer", mesh=mesh, material=material),
                      comp("MeshCollider"),
                      self._piece(material, tool, normal, position, final)]
        return obj(name, components, position=position, rotation=FACE_EULER[normal], scale=size,
                   tag="parts")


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

def radio():
    def shell(m):
        open_box(m, (0, 0, 0), (0.32, 0.2, 0.1), 0.01, BACK)
        m.box((0, 0.0, -0.051), (0.16, 0.12, 0.003))       # dial window
        m.box((-0.12, -0.105, 0), (0.03, 0.01, 0.08)).box((0.12, -0.105, 0), (0.03, 0.01, 0.08))
    parts = [
        Part("Knob", "Radio_Knob", "Dev_Black",
             lambda m: m.cylinder((0.115, 0.01, -0.06), 0.024, 0.02, "z"),
             (0.04, 0.08, -0.18), SHOW_FRONT, FRONT),
        Part("BackCover", "Radio_Case", "Dev_RadioCream",
             lambda m: m.box((0, 0, 0.047), (0.3, 0.18, 0.006)),
             (0, 0.1, 0.2), SHOW_BACK, BACK,
             screws=[((-0.13, 0.07, 0.052), BACK), ((0.13, -0.07, 0.052), BACK)],
             prop=("Antenna", "Dev_Metal",
                   lambda m: m.cylinder((0.13, 0.2, 0.03), 0.005, 0.2, "y"))),
        Part("Battery", "Radio_Battery", "Dev_Battery",
             lambda m: m.cylinder((-0.06, -0.05, 0.02), 0.018, 0.07, "x")
             .cylinder((0.02, -0.05, 0.02), 0.018, 0.07, "x")
             .box((-0.02, -0.05, 0.02), (0.02, 0.03, 0.03)),  # the contact between the cells
             (0, 0.06, 0.22), SHOW_BACK, BACK,
             guard=lambda m: open_box(m, (-0.02, -0.05, 0.02), (0.18, 0.05, 0.05), 0.004, BACK)),
        Part("Board", "Radio_Board", "Dev_Board",
             lambda m: m.box((0.04, 0.035, 0.025), (0.2, 0.09, 0.004))
             .box((0.0, 0.035, 0.029), (0.03, 0.03, 0.005)).box((0.09, 0.05, 0.029), (0.02, 0.02, 0.005)),
             (0, 0.12, 0.2), SHOW_BACK, BACK,
             solders=[((0.12, 0.01, 0.028), BACK), ((-0.04, 0.065, 0.028), BACK)]),
        Part("Speaker", "Radio_Speaker", "Dev_Dark",
             lambda m: m.cylinder((-0.08, 0.0, -0.03), 0.055, 0.02, "z")
             .cylinder((-0.08, 0.0, -0.012), 0.025, 0.016, "z"),
             (0, 0.12, 0.22), SHOW_BACK, BACK, good=False,
             screws=[((-0.135, 0.05, -0.018), BACK), ((-0.025, -0.05, -0.018), BACK)]),
    ]
    return Device("Radio", "Dev_RadioRed", shell, parts)


def phone():
    def shell(m):
        open_box(m, (0, 0, 0), (0.078, 0.158, 0.012), 0.003, BACK)
        m.box((0, 0.072, -0.0062), (0.02, 0.003, 0.001))    # earpiece
    parts = [
        Part("BackCover", "Phone_Back", "Dev_PhoneBack",
             lambda m: m.box((0, 0, 0.0055), (0.078, 0.158, 0.002))
             .cylinder((0.022, 0.06, 0.0075), 0.008, 0.003, "z"),
             (0, 0.05, 0.15), SHOW_BACK, BACK),
        Part("Battery", "Phone_Battery", "Dev_Battery",
             lambda m: m.box((0, -0.025, 0.002), (0.062, 0.085, 0.005)),
             (0, -0.02, 0.16), SHOW_BACK, BACK,
             guard=lambda m: m.box((0, -0.025, 0.0035), (0.066, 0.089, 0.003)),
             prop=("Label", "Dev_Sticker", lambda m: m.box((0, -0.025, 0.0047), (0.03, 0.02, 0.0006)))),
        Part("CameraModule", "Phone_Camera", "Dev_Black",
             lambda m: m.box((0.022, 0.06, 0.002), (0.022, 0.022, 0.005))
             .cylinder((0.022, 0.06, 0.004), 0.006, 0.003, "z"),
             (0.03, 0.05, 0.15), SHOW_BACK, BACK,
             screws=[((0.022, 0.045, 0.0025), BACK)]),
        Part("Board", "Phone_Board", "Dev_Board",
             lambda m: m.box((-0.012, 0.052, 0.0015), (0.045, 0.045, 0.003))
             .box((-0.012, 0.052, 0.0035), (0.014, 0.014, 0.002)),
             (0, 0.06, 0.15), SHOW_BACK, BACK,
             screws=[((-0.03, 0.07, 0.0025), BACK), ((0.005, 0.035, 0.0025), BACK)]),
        Part("Screen", "Phone_Screen", "Dev_Screen",
             # Proud of the shell's front by a millimetre: level with it, the two faces would
             # fight for the same depth and flicker.
             lambda m: m.box((0, 0, -0.0062), (0.074, 0.152, 0.0016)),
             (0, 0.05, -0.15), SHOW_FRONT, FRONT, tool="Solder"),
    ]
    return Device("Phone", "Dev_Dark", shell, parts)


PAD_VIEW = (-50, 0, 0)


def gamepad():
    def shell(m):
        m.box((0, -0.008, 0), (0.16, 0.014, 0.08))
        m.cylinder((-0.065, -0.008, 0.03), 0.03, 0.014, "y").cylinder((0.065, -0.008, 0.03), 0.03, 0.014, "y")
    parts = [
        Part("Shell", "Pad_Shell", "Dev_PadBlue",
             lambda m: m.box((0, 0.0055, 0), (0.16, 0.013, 0.08))
             .cylinder((-0.065, 0.0055, 0.03), 0.03, 0.013, "y")
             .cylinder((0.065, 0.0055, 0.03), 0.03, 0.013, "y"),
             (0, 0.12, 0.02), PAD_VIEW, TOP,
             screws=[((-0.07, 0.0125, -0.03), TOP), ((0.07, 0.0125, -0.03), TOP)]),
        Part("Buttons", "Pad_Buttons", "Dev_Red",
             lambda m: m.cylinder((0.05, 0.016, -0.012), 0.006, 0.008, "y")
             .cylinder((0.062, 0.016, 0.0), 0.006, 0.008, "y")
             .cylinder((0.038, 0.016, 0.0), 0.006, 0.008, "y")
             .cylinder((0.05, 0.016, 0.012), 0.006, 0.008, "y")
             .box((-0.05, 0.016, 0.0), (0.03, 0.008, 0.01)).box((-0.05, 0.016, 0.0), (0.01, 0.008, 0.03)),
             (0, 0.1, 0.02), PAD_VIEW, TOP, good=False),
        Part("Sticks", "Pad_Stick", "Dev_Black",
             lambda m: m.cylinder((-0.022, 0.018, 0.025), 0.004, 0.02, "y")
             .cylinder((-0.022, 0.03, 0.025), 0.01, 0.005, "y")
             .cylinder((0.022, 0.018, 0.025), 0.004, 0.02, "y")
             .cylinder((0.022, 0.03, 0.025), 0.01, 0.005, "y"),
             (0, 0.1, 0.04), PAD_VIEW, TOP, good=False,
             solders=[((-0.022, 0.0065, 0.04), TOP), ((0.022, 0.0065, 0.04), TOP)]),
        Part("Board", "Pad_Board", "Dev_Board",
             lambda m: m.box((0, 0.002, 0), (0.13, 0.003, 0.06)).box((0, 0.0045, -0.01), (0.02, 0.003, 0.02)),
             (0, 0.1, 0.0), PAD_VIEW, TOP, good=False, tool="Solder"),
    ]
    return Device("GamePad", "Dev_PadGrey", shell, parts)


def camera():
    def shell(m):
        open_box(m, (0, 0, 0.0), (0.13, 0.08, 0.06), 0.006, BACK)
        m.box((0.04, 0.045, 0.0), (0.02, 0.01, 0.02))       # shutter button
    parts = [
        Part("Lens", "Cam_Lens", "Dev_Metal",
             lambda m: m.cylinder((0.02, 0.0, -0.05), 0.026, 0.04, "z")
             .cylinder((0.02, 0.0, -0.072), 0.029, 0.006, "z"),
             (0, 0.04, -0.2), SHOW_FRONT, FRONT, good=False),
        Part("Flash", "Cam_Flash", "Dev_Silver",
             lambda m: m.box((-0.04, 0.048, -0.01), (0.032, 0.016, 0.022)),
             (0, 0.12, -0.05), (-30, 0, 0), TOP,
             screws=[((-0.04, 0.0575, 0.0), TOP)]),
        Part("Cover", "Cam_Body", "Dev_Black",
             lambda m: m.box((0, 0, 0.032), (0.13, 0.08, 0.004)).box((0.01, 0, 0.0345), (0.06, 0.04, 0.001)),
             (0, 0.08, 0.18), SHOW_BACK, BACK,
             screws=[((-0.055, 0.03, 0.035), BACK), ((0.055, -0.03, 0.035), BACK)],
             prop=("Strap", "Dev_Strap", lambda m: m.box((-0.068, 0.02, 0.0), (0.006, 0.012, 0.04)))),
        Part("Battery", "Cam_Battery", "Dev_Battery",
             lambda m: m.box((-0.035, -0.02, 0.012), (0.04, 0.026, 0.022)),
             (0, 0.02, 0.18), SHOW_BACK, BACK,
             guard=lambda m: m.box((-0.035, -0.02, 0.012), (0.044, 0.03, 0.026))),
        Part("Board", "Cam_Board", "Dev_Board",
             lambda m: m.box((0.012, 0.012, 0.02), (0.09, 0.05, 0.003))
             .box((0.03, 0.02, 0.0225), (0.018, 0.018, 0.003)),
             (0, 0.1, 0.18), SHOW_BACK, BACK,
             solders=[((0.05, 0.03, 0.0225), BACK), ((-0.02, 0.025, 0.0225), BACK)]),
        Part("Sensor", "Cam_Sensor", "Dev_Sensor",
             lambda m: m.box((0.02, 0.0, -0.02), (0.03, 0.03, 0.004)),
             (0, 0.06, 0.16), SHOW_BACK, BACK, tool="Solder"),
    ]
    return Device("Camera", "Dev_Dark", shell, parts)


LAPTOP_VIEW = (-45, 0, 0)


def laptop():
    def shell(m):
        open_box(m, (0, -0.001, 0), (0.34, 0.018, 0.24), 0.004, TOP)
    parts = [
        Part("Lid", "Laptop_Lid", "Dev_Dark",
             lambda m: m.box((0, 0.0125, 0), (0.34, 0.007, 0.24)),
             (0, 0.16, 0.06), LAPTOP_VIEW, TOP,
             screws=[((-0.15, 0.017, 0.11), TOP), ((0.15, 0.017, 0.11), TOP)],
             prop=("Sticker", "Dev_Sticker", lambda m: m.box((0.06, 0.0165, -0.04), (0.05, 0.001, 0.035)))),
        Part("Keyboard", "Laptop_Keyboard", "Dev_Black",
             lambda m: m.box((0, 0.0068, -0.035), (0.3, 0.003, 0.12)),
             (0, 0.12, -0.06), LAPTOP_VIEW, TOP),
        Part("Battery", "Laptop_Battery", "Dev_Battery",
             lambda m: m.box((0, 0.0, 0.075), (0.2, 0.01, 0.06)),
             (0, 0.12, 0.08), LAPTOP_VIEW, TOP, good=False,
             screws=[((-0.09, 0.0055, 0.075), TOP), ((0.09, 0.0055, 0.075), TOP)],
             guard=lambda m: open_box(m, (0, 0.0, 0.075), (0.21, 0.013, 0.07), 0.003, TOP)),
        Part("Fan", "Laptop_Fan", "Dev_Metal",
             lambda m: m.cylinder((0.1, -0.001, -0.05), 0.035, 0.01, "y")
             .cylinder((0.1, 0.0045, -0.05), 0.012, 0.002, "y"),
             (0.05, 0.12, -0.05), LAPTOP_VIEW, TOP, good=False,
             screws=[((0.055, 0.0045, -0.05), TOP), ((0.145, 0.0045, -0.05), TOP)]),
        Part("Board", "Laptop_Board", "Dev_Board",
             lambda m: m.box((-0.05, -0.006, -0.04), (0.18, 0.003, 0.1))
             .box((-0.08, -0.003, -0.05), (0.03, 0.004, 0.03)).box((-0.02, -0.003, -0.02), (0.02, 0.004, 0.02)),
             (0, 0.12, -0.04), LAPTOP_VIEW, TOP, tool="Solder"),
    ]
    return Device("Laptop", "Dev_Silver", shell, parts)


DRONE_VIEW = (-35, 0, 0)


def drone():
    def shell(m):
        m.box((0, -0.02, 0.0), (0.09, 0.008, 0.11))
        m.box((-0.05, -0.035, 0), (0.008, 0.03, 0.12)).box((0.05, -0.035, 0), (0.008, 0.03, 0.12))
    parts = [
        Part("Rotors", "Drone_Rotor", "Dev_Orange",
             lambda m: m.box((0.13, 0.032, 0), (0.11, 0.003, 0.014)).box((-0.13, 0.032, 0), (0.11, 0.003, 0.014))
             .box((0, 0.032, 0.13), (0.014, 0.003, 0.11)).box((0, 0.032, -0.13), (0.014, 0.003, 0.11)),
             (0, 0.12, 0.0), DRONE_VIEW, TOP, good=False,
             screws=[((0.13, 0.036, 0), TOP), ((-0.13, 0.036, 0), TOP)]),
        Part("Shell", "Drone_Shell", "Dev_DroneWhite",
             lambda m: m.box((0, 0.022, 0), (0.1, 0.018, 0.12)).cylinder((0, 0.033, 0), 0.035, 0.006, "y"),
             (0, 0.12, 0.0), DRONE_VIEW, TOP,
             screws=[((-0.04, 0.0315, -0.05), TOP), ((0.04, 0.0315, -0.05), TOP)],
             prop=("Gimbal", "Dev_Black", lambda m: m.cylinder((0, -0.01, -0.07), 0.014, 0.02, "z"))),
        Part("Arms", "Drone_Arm", "Dev_Dark",
             lambda m: m.box((0, 0.008, 0), (0.26, 0.01, 0.02)).box((0, 0.008, 0), (0.02, 0.01, 0.26))
             .cylinder((0.13, 0.02, 0), 0.012, 0.014, "y").cylinder((-0.13, 0.02, 0), 0.012, 0.014, "y")
             .cylinder((0, 0.02, 0.13), 0.012, 0.014, "y").cylinder((0, 0.02, -0.13), 0.012, 0.014, "y"),
             (0, 0.1, 0.08), DRONE_VIEW, TOP),
        Part("Board", "Drone_Board", "Dev_Board",
             lambda m: m.box((0, 0.0, 0), (0.06, 0.003, 0.06)).box((0, 0.0025, 0), (0.018, 0.003, 0.018)),
             (0, 0.1, 0.0), DRONE_VIEW, TOP,
             solders=[((0.022, 0.002, 0.022), TOP), ((-0.022, 0.002, -0.022), TOP)]),
        Part("Battery", "Drone_Battery", "Dev_Battery",
             lambda m: m.box((0, -0.01, 0), (0.05, 0.014, 0.09)),
             (0, 0.1, -0.04), DRONE_VIEW, TOP,
             guard=lambda m: m.box((0, -0.01, 0), (0.054, 0.018, 0.094))),
    ]
    return Device("Drone", "Dev_Silver", shell, parts)


# In order index order: the camera is order 3.
DEVICES = [radio, phone, gamepad, camera, laptop, drone]
