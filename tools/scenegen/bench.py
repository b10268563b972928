"""Scene "Bench": the battery bench. A battery pack lies in its cradle under a camera that looks
straight down; its cover is held by four screws, and two of its four cells are swollen. Each old
cell is desoldered, then dragged into the recycling bin, which drops it onto the yellow tray and
leaves a new cell in its bay (the new cell waits inside the old one); then everything goes back
in reverse: the new cells are pressed home, the old ones sealed on the tray, the cover closed and
the screws driven in.

The part holder takes the pointer at the camera's world z as the depth of a drag, so the camera
stands exactly that high above the new cells: a dragged cell then stays under the pointer, and its
place is where it is seen."""

import math

from geometry import MeshBuilder
from scene import binding, comp, obj, of, primitive, resolve_paths
from ui import ACCENT, DIM, PRIMARY, button, el, full, label, panel

DEPTH = 2.0                       # the camera's height above the new cells, and its world z
CELL_Y = 0.23                     # height of the cells' centres
CAMERA = (0.15, CELL_Y + DEPTH, DEPTH)  # over the middle of the pack, tray and bin
# Wide enough that the pack, the tray and the bin, with the marker over any part, stay clear of
# the instruction line and the home control even on a 4:3 screen.
FIELD_OF_VIEW = 74
PACK = (-0.55, 0.0, 2.1)          # the part holder, left of the middle of the view
BAYS = [-0.6, -0.2, 0.2, 0.6]     # x of the four cells in the pack
OLD_BAYS = [0, 2]                 # the swollen ones
SCREWS = [(-0.8, -0.5), (0.8, -0.5), (0.8, 0.5), (-0.8, 0.5)]
SCREW_Y = 0.47
COVER_TOP = 0.45
TRAY_REST = (1.3, 0.0, -0.2)      # below the bottom edge of the view
TRAY_SHOWN = (1.3, 0.0, 1.5)
SLOTS = [-0.24, 0.24]
BIN = (1.3, 0.0, 2.48)
FAN = (-1.75, 0.0, 1.1)
MARKER_HEIGHT = 0.02

NEW_CELL = {"radius": 0.16, "length": 0.8}
OLD_CELL = {"radius": 0.185, "length": 0.9}

MATERIALS = {
    "Bench_Top": {"color": [0.62, 0.46, 0.3]},
    "Bench_Mat": {"color": [0.22, 0.42, 0.38], "texture": "Tex_Table"},
    "Bench_Case": {"color": [0.2, 0.21, 0.24]},
    "Bench_Cradle": {"color": [0.35, 0.37, 0.4]},
    "Bench_Cover": {"color": [0.4, 0.44, 0.5, 0.72], "transparent": True},
    "Bench_CoverGhost": {"color": [0.7, 0.82, 0.95, 0.2], "transparent": True},
    "Bench_Screw": {"color": [0.78, 0.78, 0.8]},
    "Bench_ScrewGhost": {"color": [0.85, 0.9, 1.0, 0.3], "transparent": True},
    "Bench_Cell": {"color": [0.16, 0.36, 0.85]},
    "Bench_CellNew": {"color": [0.2, 0.78, 0.42]},
    "Bench_CellCap": {"color": [0.82, 0.83, 0.86]},
    "Bench_CellDamage": {"color": [1.0, 0.22, 0.12]},
    "Bench_CellBurnt": {"color": [0.45, 0.25, 0.12]},
    "Bench_CellGhost": {"color": [1.0, 0.45, 0.2, 0.3], "transparent": True},
    "Bench_Tray": {"color": [0.98, 0.76, 0.16]},
    "Bench_RecycleMat": {"color": [0.18, 0.24, 0.22]},
    "Bench_Bin": {"color": [0.12, 0.55, 0.3]},
    "Bench_BinHole": {"color": [0.05, 0.12, 0.08]},
    "Bench_RecycleSign": {"color": [0.55, 1.0, 0.65], "texture": "Icon_Recycle", "transparent": True},
    "Bench_Spudger": {"color": [0.2, 0.5, 0.95]},
    "Bench_FanHousing": {"color": [0.16, 0.17, 0.19]},
    "Bench_FanBlade": {"color": [0.72, 0.76, 0.8]},
    "Bench_Marker": {"color": [1.0, 0.92, 0.2]},
    "Bench_BatterySign": {"color": [1.0, 0.85, 0.3], "texture": "Icon_Battery", "transparent": True},
}


# ---- meshes, baked so that the holder's children carry no scale ----

def meshes():
    m = {}
    m["Bench_Screw"] = MeshBuilder().cylinder((0, 0, 0), 0.075, 0.04, "y", segments=6)
    # The cover's origin is the middle of its front edge, where the pry tool goes in.
    m["Bench_Cover"] = MeshBuilder().box((0, -0.02, 0.6), (1.8, 0.04, 1.2))
    m["Bench_CellNew"] = MeshBuilder().cylinder((0, 0, 0), NEW_CELL["radius"], NEW_CELL["length"], "z")
    m["Bench_CellOld"] = MeshBuilder().cylinder((0, 0, 0), OLD_CELL["radius"], OLD_CELL["length"], "z")
    case = MeshBuilder().box((0, 0.055, 0), (1.7, 0.03, 1.1))
    for sx in (-1, 1):
        case.box((sx * 0.825, 0.22, 0), (0.05, 0.36, 1.1))
    for sz in (-1, 1):
        case.box((0, 0.22, sz * 0.525), (1.6, 0.36, 0.05))
    m["Bench_Case"] = case
    tray = MeshBuilder().box((0, 0.015, 0), (1.0, 0.03, 1.1))
    for sx in (-1, 1):
        tray.box((sx * 0.49, 0.06, 0), (0.02, 0.09, 1.1))
    for sz in (-1, 1):
        tray.box((0, 0.06, sz * 0.54), (0.96, 0.09, 0.02))
    tray.box((0, 0.06, 0), (0.02, 0.09, 1.06))
    m["Bench_Tray"] = tray
    blades = MeshBuilder().cylinder((0, 0, 0), 0.05, 0.04, "y")
    blades.box((0, 0, 0.12), (0.08, 0.015, 0.2)).box((0, 0, -0.12), (0.08, 0.015, 0.2))
    blades.box((0.12, 0, 0), (0.2, 0.015, 0.08)).box((-0.12, 0, 0), (0.2, 0.015, 0.08))
    m["Bench_FanBlades"] = blades
    ring = MeshBuilder()
    for k in range(24):
        a = 2 * math.pi * k / 24
        ring.box((0.13 * math.cos(a), 0, 0.13 * math.sin(a)), (0.035, 0.02, 0.035))
    m["Bench_Marker"] = ring
    return m


def part(name, mesh, material, position, extra, tag=None, children=None):
    """A child of the part holder: its own mesh, the collider the pointer finds it by."""
    return obj(name, [comp("MeshRenderer", mesh=mesh, material=material), comp("MeshCollider")] + extra,
               children, position, tag=tag)


def caps(length):
    """Silver terminal ends of a cell lying along z."""
    return [primitive("Cap", "Cylinder", "Bench_CellCap", (0, 0, s * (length / 2 + 0.015)), (90, 0, 0),
                      (0.18, 0.015, 0.18)) for s in (-1, 1)]


# ---- the holder and its tools ----

def screw(i, x, z):
    return part("Screw%d" % i, "Bench_Screw", "Bench_Screw", (x, SCREW_Y, z),
                [comp("screw_Script", screw_driver="@Screwdriver", ActualMaterial="Bench_Screw",
                      TransparentMaterial="Bench_ScrewGhost", FullMaterial="Bench_Screw")])


def old_cell(i, bay):
    o = part("OldCell%d" % i, "Bench_CellOld", "Bench_CellBurnt", (BAYS[bay], CELL_Y, 0),
             [comp("screw_Script", screw_driver="@SolderingIron", ActualMaterial="Bench_CellBurnt",
                   TransparentMaterial="Bench_CellGhost", FullMaterial="Bench_CellBurnt")], tag="damage")
    o["_id"] = "OldCell%d" % i
    return o


def new_cell(i, bay):
    o = part("NewCell%d" % i, "Bench_CellNew", "Bench_CellNew", (BAYS[bay], CELL_Y, 0),
             [comp("Replace_Damage_Part")], children=caps(NEW_CELL["length"]))
    o["_id"] = "NewCell%d" % i
    return o


def battery_pack():
    """The part holder: its children in the order they come off."""
    kids = [screw(i, x, z) for i, (x, z) in enumerate(SCREWS)]
    kids.append(part("Cover", "Bench_Cover", "Bench_Cover", (0, COVER_TOP, -0.6),
                     [comp("screw_Script", screw_driver="@PryTool", ActualMaterial="Bench_Cover",
                           TransparentMaterial="Bench_CoverGhost", FullMaterial="Bench_Cover")]))
    for i, bay in enumerate(OLD_BAYS):
        kids += [old_cell(i, bay), new_cell(i, bay)]
    holder = obj("BatteryPack", [comp(
        "Damage_part", tray="@RecyclingTray", tray_active_pos="@TrayShown",
        Tray_positon_parent="@Slots", ActualMaterial="Bench_CellBurnt",
        DamageMaterial="Bench_CellDamage", replace_part_script="@NewCell0")], kids, PACK)
    holder["_id"] = "BatteryPack"
    return holder


def cradle():
    """The case and the two good cells stay in the cradle; they are no parts of the holder."""
    good = [primitive("GoodCell", "Cylinder", "Bench_Cell", (BAYS[b], CELL_Y, 0), (90, 0, 0),
                      (0.32, 0.4, 0.32), children=None) for b in range(4) if b not in OLD_BAYS]
    for g in good:
        g["children"] = [primitive("Cap", "Cylinder", "Bench_CellCap", (0, s * 1.04, 0), None,
                                   (0.56, 0.04, 0.56)) for s in (-1, 1)]
    o = obj("Cradle", children=[
        primitive("Base", "Cube", "Bench_Cradle", (0, 0.02, 0), scale=(2.1, 0.04, 1.4)),
        primitive("ClampLeft", "Cube", "Bench_Cradle", (-0.98, 0.12, 0), scale=(0.1, 0.2, 0.7)),
        primitive("ClampRight", "Cube", "Bench_Cradle", (0.98, 0.12, 0), scale=(0.1, 0.2, 0.7)),
        obj("PackCase", [comp("MeshRenderer", mesh="Bench_Case", material="Bench_Case")]),
    ] + good, position=PACK)
    o["_id"] = "Cradle"
    return o


def tools():
    """Tip at the origin, leaning towards the bottom of the view so that the camera sees them."""
    lean = (-28, 0, 0)
    driver = obj("Screwdriver", [comp("ToolRotator", RotTime=1, RotationAxis=[0, 14, 0]),
                                 comp("AudioSource", clip="Screwdriver", mixer_group="UI",
                                      play_on_enable=True)], [
        primitive("Shaft", "Cylinder", "Dev_Metal", (0, 0.16, 0), scale=(0.025, 0.13, 0.025)),
        primitive("Handle", "Cylinder", "Dev_Handle", (0, 0.4, 0), scale=(0.11, 0.12, 0.11)),
        primitive("Grip", "Cube", "Dev_Black", (0.055, 0.4, 0), scale=(0.02, 0.2, 0.04)),
        primitive("Grip", "Cube", "Dev_Black", (-0.055, 0.4, 0), scale=(0.02, 0.2, 0.04)),
        primitive("Cap", "Sphere", "Dev_Handle", (0, 0.52, 0), scale=(0.11, 0.05, 0.11)),
    ], rotation=lean, active=False)
    driver["_id"] = "Screwdriver"
    pry = obj("PryTool", [comp("AudioSource", clip="Click", mixer_group="UI", play_on_enable=True)], [
        primitive("Blade", "Cube", "Bench_Spudger", (0, 0.14, 0), scale=(0.09, 0.26, 0.015)),
        primitive("Grip", "Cube", "Bench_Spudger", (0, 0.36, 0), scale=(0.06, 0.2, 0.04)),
    ], rotation=(-40, 0, 0), active=False)
    pry["_id"] = "PryTool"
    iron = obj("SolderingIron", [comp("AudioSource", clip="Soldering", mixer_group="UI",
                                      play_on_enable=True)], [
        primitive("Tip", "Cylinder", "Dev_Silver", (0, 0.23, 0), scale=(0.018, 0.05, 0.018)),
        primitive("Barrel", "Cylinder", "Dev_Metal", (0, 0.36, 0), scale=(0.045, 0.08, 0.045)),
        primitive("Grip", "Cylinder", "Dev_IronGrip", (0, 0.56, 0), scale=(0.08, 0.12, 0.08)),
        primitive("Cable", "Cylinder", "Dev_Black", (0, 0.72, 0), scale=(0.02, 0.04, 0.02)),
    ], rotation=(-35, 0, 0), active=False)
    iron["_id"] = "SolderingIron"
    return [driver, pry, iron]


# ---- tray, bin and the rest of the bench ----

def tray():
    slots = obj("Slots", children=[obj("Slot%d" % i, position=(x, 0.03 + OLD_CELL["radius"], 0))
                                   for i, x in enumerate(SLOTS)])
    slots["_id"] = "Slots"
    # The old cells set down on it ride along when it slides in or out.
    t = obj("RecyclingTray", [comp("MeshRenderer", mesh="Bench_Tray", material="Bench_Tray"),
                              comp("TrayCarry", holder="@BatteryPack", half_size=[0.5, 0.55])], [slots],
            TRAY_REST)
    t["_id"] = "RecyclingTray"
    shown = obj("TrayShown", position=TRAY_SHOWN)
    shown["_id"] = "TrayShown"
    return [t, shown]


def recycle_bin():
    """The drop zone is a trigger on the no-ray layer: it hears the dragged cell without ever
    taking a press meant for what lies under it."""
    zone = obj("DropZone", [comp("BoxCollider", is_trigger=True, center=[0, 0.5, 0], size=[0.6, 1.0, 0.6]),
                            comp("RigidBody", kinematic=True, affected_by_gravity=False)],
               tag="Finish", layer=2)
    return obj("RecycleBin", children=[
        primitive("Body", "Cylinder", "Bench_Bin", (0, 0.14, 0), scale=(0.64, 0.14, 0.64)),
        primitive("Opening", "Cylinder", "Bench_BinHole", (0, 0.28, 0), scale=(0.52, 0.01, 0.52)),
        primitive("Sign", "Plane", "Bench_RecycleSign", (0, 0.3, 0), scale=(0.042, 1, 0.042)),
        zone,
    ], position=BIN)


def marker():
    """Rings the part to touch next; the guide moves it."""
    pulse = obj("Pulse", [comp("MeshRenderer", mesh="Bench_Marker", material="Bench_Marker"),
                          comp("TweenComponent", kind="Scale", end_vector=[1.25, 1, 1.25], duration=0.5,
                               loops=-1, loop_mode="BackAndForth", ease="InOutQuad")])
    m = obj("Marker", children=[pulse], active=False)
    m["_id"] = "Marker"
    return m


def fume_fan():
    blades = obj("Blades", [comp("MeshRenderer", mesh="Bench_FanBlades", material="Bench_FanBlade"),
                            comp("fan_rotate", RotationAxis=[0, 9, 0])], position=(0, 0.12, 0))
    return obj("FumeExtractor", children=[
        primitive("Housing", "Cube", "Bench_FanHousing", (0, 0.05, 0), scale=(0.36, 0.1, 0.36)),
        blades,
    ], position=FAN)


def bench_top():
    return obj("Workbench", children=[
        # Wider than the widest view of the bench (20:9): no edge of it shows.
        primitive("Top", "Cube", "Bench_Top", (0, -0.05, 2.0), scale=(10, 0.1, 4.6)),
        primitive("EsdMat", "Cube", "Bench_Mat", (PACK[0], 0.003, PACK[2]), scale=(2.6, 0.006, 2.0)),
        primitive("RecycleMat", "Cube", "Bench_RecycleMat", (TRAY_SHOWN[0], 0.003, TRAY_SHOWN[2]),
                  scale=(1.15, 0.006, 1.25)),
    ])


# ---- what the player reads ----

REMOVAL = [
    "UNSCREW THE COVER: TAP THE MARKED SCREW (1 OF 4)",
    "UNSCREW THE COVER: TAP THE NEXT SCREW (2 OF 4)",
    "UNSCREW THE COVER: TAP THE NEXT SCREW (3 OF 4)",
    "UNSCREW THE COVER: TAP THE LAST SCREW",
    "TAP THE EDGE OF THE COVER TO PRY IT OPEN",
    "TAP THE LEFT SWOLLEN CELL TO DESOLDER IT",
    "DRAG THE LEFT CELL INTO THE GREEN RECYCLING BIN",
    "TAP THE OTHER SWOLLEN CELL TO DESOLDER IT",
    "DRAG THAT CELL INTO THE GREEN RECYCLING BIN",
]
FITTING = [
    "TAP THE LAST SCREW TO DRIVE IT IN",
    "DRIVE THE SCREWS BACK IN: TAP THE MARKED ONE (2 LEFT)",
    "DRIVE THE SCREWS BACK IN: TAP THE MARKED ONE (3 LEFT)",
    "DRIVE THE SCREWS BACK IN: TAP THE MARKED ONE (4 LEFT)",
    "TAP THE COVER TO CLOSE THE PACK",
    "TAP THE LEFT OLD CELL TO SEAL ITS TABS",
    "PRESS THE LEFT NEW CELL INTO ITS BAY: DRAG IT ONTO THE MARK",
    "TAP THE OTHER OLD CELL TO SEAL ITS TABS",
    "PRESS THE NEW CELL INTO ITS BAY: DRAG IT ONTO THE MARK",
]


def interface():
    success = panel("Success", "c", (0, 0), (760, 320), [
        label("Title", "PACK REPAIRED!", "t", (0, -28), (700, 70), 50, color=ACCENT),
        label("Text", "NEW CELLS IN, OLD ONES OFF TO RECYCLING", "c", (0, 10), (720, 60), 30),
        button("Home", "b", (0, 24), (300, 100), [binding("@BenchManager", "BenchTrip", "Leave")],
               caption="BACK", color=PRIMARY),
    ], active=False, key="Success", extra=[comp("AudioSource", clip="Success", mixer_group="UI",
                                                 play_on_enable=True)])
    # Every press on the bench's controls clicks through the interface group.
    click = dict(obj("Click", [comp("AudioSource", clip="Click", mixer_group="UI", play_on_enable=False)]),
                 _id="BenchClick")
    return obj("UI", [comp("Canvas", draw_order=0, click_sound=of("@BenchClick", "AudioSource")), comp("UiRect")], [
        panel("InstructionPanel", "t", (0, -16), (1000, 80), [
            label("Instruction", "", size=(980, 76), font=30, key="Instruction")], color=DIM,
            extra=[]),
        button("HomeButton", "tl", (20, -20), (110, 110), [binding("@BenchManager", "BenchTrip", "Leave")],
               sprite="Tool_Normal", icon="Icon_Home"),
        success, click,
    ])


def manager():
    m = obj("BenchManager", [
        comp("BenchGuide", holder="@BatteryPack", line="@Instruction", removal_steps=REMOVAL,
             fitting_steps=FITTING, carry_to_bin="DROP IT INTO THE GREEN RECYCLING BIN",
             carry_home="MOVE IT ONTO ITS BAY UNTIL IT CLICKS IN",
             not_ready="NOT YET: PUT IT BACK AND FOLLOW THE STEPS", finished="ALL DONE!",
             success="@Success", marker="@Marker", marker_height=MARKER_HEIGHT,
             wrong_part="NOT THAT ONE: TAP THE PART IN THE YELLOW RING", wrong_seconds=1.5),
        comp("FittedLook", holder="@BatteryPack"),
        comp("BenchTrip"),
        comp("parts_Controller", damage_part=["@OldCell0", "@OldCell1"]),
        comp("Animation"),
        comp("GameManager", current_device="@BatteryPack", device_Prefab=[], device_Spwan_Pos=["@Cradle"]),
    ], [obj("Music", [comp("AudioSource", clip="Music", mixer_group="BG", loop=True, play_on_enable=True,
                           volume=0.4)])])
    m["_id"] = "BenchManager"
    return m


def bench_scene():
    camera = obj("BenchCamera", [comp("Camera", field_of_view=FIELD_OF_VIEW, near_plane=0.1, far_plane=20,
                                      is_main=True)], position=CAMERA, rotation=(90, 0, 0), tag="deviceCam")
    roots = [camera, bench_top(), cradle(), battery_pack()] + tools() + tray() + [
        recycle_bin(), fume_fan(), marker(), interface(), manager()]
    resolve_paths(roots)
    return {"name": "Bench", "objects": roots}
