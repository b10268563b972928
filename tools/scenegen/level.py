"""Scene 1, "Level": the workshop room, the player, the cameras, the garbage, the tablet, the
repair table with its orders, and the interface; LevelUIController and LevelSceneController on
one object, wired to all of it."""

import completion
import inspection
import lighting
from orders import ORDERS
from scene import binding, comp, obj, primitive, resolve_paths
from sharing import add_share_control
from ui import (ACCENT, DIM, PANEL, button, el, full, image, label, panel, text)

ROOM_HALF = 4.0
ROOM_HEIGHT = 3.0
EYE_HEIGHT = 1.6
PLAYER_START = (0, 0, -2.0)
TABLE_Z = 3.3
SPAWN = (0, 1.12, 3.2)            # where a device floats above the repair table, in the world
CAP_POSITION = (0, 0, 2.05)       # the player's place at the repair table after accepting
CAP_ROTATION = (28, 0, 0)         # facing the table, looking down at the order on it
DEVICE_NAMES = ["Radio", "Phone", "GamePad", "Camera", "Laptop", "Drone"]
SECONDARY = [0.3, 0.38, 0.52, 1]  # a control beside the accented one, white text readable on it

MATERIALS = {
    "Room_Floor": {"color": [0.85, 0.75, 0.62], "texture": "Tex_Floor"},
    "Room_Wall": {"color": [0.86, 0.88, 0.84], "texture": "Tex_Wall"},
    "Room_Ceiling": {"color": [0.93, 0.93, 0.9]},
    "Room_Light": {"color": [1.0, 0.98, 0.85]},
    "Room_Door": {"color": [0.45, 0.3, 0.2]},
    "Room_Window": {"color": [0.6, 0.8, 0.95, 0.6], "transparent": True},
    "Room_TableMat": {"color": [0.3, 0.5, 0.45], "texture": "Tex_Table"},
    "Room_Wood": {"color": [0.6, 0.42, 0.26]},
    "Room_Metal": {"color": [0.55, 0.57, 0.6], "texture": "Tex_Metal"},
    "Room_Pegboard": {"color": [0.75, 0.62, 0.45]},
    "Room_Cardboard": {"color": [0.72, 0.55, 0.35]},
    "Room_Paper": {"color": [0.95, 0.95, 0.92]},
    "Room_Can": {"color": [0.8, 0.15, 0.15]},
    "Room_Bottle": {"color": [0.3, 0.65, 0.35, 0.8], "transparent": True},
    "Room_Crate": {"color": [0.35, 0.45, 0.6]},
    "Room_Tablet": {"color": [0.15, 0.15, 0.17]},
    "Room_TabletScreen": {"color": [0.3, 0.6, 0.95]},
    "Room_Pedestal": {"color": [0.25, 0.27, 0.3]},
}


# ---- the room ----

def room():
    h, top = ROOM_HALF, ROOM_HEIGHT
    walls = [
        ("WallNorth", (0, top / 2, h + 0.05), (2 * h + 0.2, top, 0.1)),
        ("WallSouth", (0, top / 2, -h - 0.05), (2 * h + 0.2, top, 0.1)),
        ("WallEast", (h + 0.05, top / 2, 0), (0.1, top, 2 * h + 0.2)),
        ("WallWest", (-h - 0.05, top / 2, 0), (0.1, top, 2 * h + 0.2)),
    ]
    children = [primitive("Floor", "Plane", "Room_Floor", (0, 0, 0), scale=(0.8, 1, 0.8))]
    children += [primitive(n, "Cube", "Room_Wall", p, scale=s, collider="box") for n, p, s in walls]
    children += [
        primitive("Ceiling", "Cube", "Room_Ceiling", (0, top + 0.05, 0), scale=(2 * h + 0.2, 0.1, 2 * h + 0.2)),
        primitive("CeilingLight", "Cube", "Room_Light", (0, top - 0.03, 1.2), scale=(1.6, 0.06, 0.35)),
        primitive("CeilingLight", "Cube", "Room_Light", (0, top - 0.03, -1.5), scale=(1.6, 0.06, 0.35)),
        primitive("Door", "Cube", "Room_Door", (1.6, 1.05, -h + 0.02), scale=(1.0, 2.1, 0.04)),
        primitive("Window", "Cube", "Room_Window", (h - 0.02, 1.7, 1.2), scale=(0.04, 1.0, 1.6)),
        primitive("Pegboard", "Cube", "Room_Pegboard", (0, 1.65, h - 0.02), scale=(2.2, 1.0, 0.03)),
    ]
    return obj("Workshop", children=children + [shelf("ShelfWest", (-3.65, 0, 0.8), 0),
                                                 shelf("ShelfSouth", (-1.6, 0, -3.65), 90),
                                                 repair_table(), tablet_table()] + decor())


def decor():
    """Things that make the room a workshop: a parts cabinet, a bin, a poster, a clock, a lamp."""
    cabinet = obj("PartsCabinet", [comp("BoxCollider", center=[0, 0.6, 0], size=[0.6, 1.2, 0.6])], [
        primitive("Body", "Cube", "Room_Crate", (0, 0.6, 0), scale=(0.6, 1.2, 0.6)),
    ] + [primitive("Drawer", "Cube", "Room_Metal", (0, 0.15 + 0.22 * i, -0.305), scale=(0.5, 0.16, 0.02))
         for i in range(5)], (3.5, 0, 3.45))
    bin_ = primitive("Bin", "Cylinder", "Room_Metal", (2.6, 0.3, -3.6), scale=(0.4, 0.3, 0.4),
                     extra=[comp("BoxCollider", size=[1, 2, 1])])
    poster = primitive("Poster", "Cube", "Room_Paper", (-3.98, 1.7, -1.6), scale=(0.02, 0.8, 0.6))
    clock = primitive("Clock", "Cylinder", "Room_Paper", (0, 2.3, -3.98), (90, 0, 0), (0.4, 0.02, 0.4))
    lamp = obj("DeskLamp", children=[
        primitive("Foot", "Cylinder", "Room_Metal", (0, 0.01, 0), scale=(0.16, 0.01, 0.16)),
        primitive("Arm", "Cylinder", "Room_Metal", (0, 0.25, 0.06), (-15, 0, 0), (0.02, 0.24, 0.02)),
        primitive("Shade", "Cylinder", "Room_Light", (0, 0.48, 0.14), (30, 0, 0), (0.14, 0.05, 0.14)),
    ], position=(-0.95, 0.94, 3.55))
    return [cabinet, bin_, poster, clock, lamp]


def shelf(name, position, yaw):
    """A four-board shelf with boxes on it; one box collider for the whole unit."""
    depth, length, tall = 0.55, 1.8, 2.0
    kids = [primitive("Post", "Cube", "Room_Metal", (sx * (depth / 2 - 0.02), tall / 2, sz * (length / 2 - 0.02)),
                      scale=(0.04, tall, 0.04)) for sx in (-1, 1) for sz in (-1, 1)]
    kids += [primitive("Board", "Cube", "Room_Wood", (0, y, 0), scale=(depth, 0.03, length))
             for y in (0.25, 0.75, 1.25, 1.75)]
    goods = [((0, 0.4, -0.5), (0.35, 0.25, 0.4), "Room_Cardboard"),
             ((0, 0.37, 0.3), (0.3, 0.2, 0.3), "Room_Crate"),
             ((0, 0.9, 0.0), (0.4, 0.28, 0.6), "Room_Cardboard"),
             ((0, 1.38, -0.6), (0.25, 0.22, 0.25), "Room_Crate"),
             ((0, 1.36, 0.5), (0.3, 0.2, 0.5), "Room_Cardboard"),
             ((0, 1.88, 0.1), (0.3, 0.22, 0.35), "Room_Crate")]
    kids += [primitive("Box", "Cube", m, p, scale=s) for p, s, m in goods]
    return obj(name, [comp("BoxCollider", center=[0, tall / 2, 0], size=[depth, tall, length])],
               kids, position, (0, yaw, 0))


def table_legs(width, depth, height, material):
    return [primitive("Leg", "Cube", material, (sx * (width / 2 - 0.05), height / 2, sz * (depth / 2 - 0.05)),
                      scale=(0.06, height, 0.06)) for sx in (-1, 1) for sz in (-1, 1)]


def repair_table():
    """The repair table, its device spot, one parcel per order and the completion display."""
    width, depth, height = 2.4, 1.1, 0.94
    spawn_local = (SPAWN[0], SPAWN[1], SPAWN[2] - TABLE_Z)
    kids = [primitive("Top", "Cube", "Room_TableMat", (0, height - 0.025, 0), scale=(width, 0.05, depth))]
    kids += table_legs(width, depth, height - 0.05, "Room_Metal")
    kids.append(dict(obj("spawnpos", position=spawn_local), _id="spawnpos"))
    kids.append(obj("Orders", children=[order_parcel(i) for i in range(len(ORDERS))]))
    kids.append(obj("Display", children=[completion.display(i, DEVICE_NAMES[i]) for i in range(len(ORDERS))]))
    kids.append(completion.completion_view())
    return obj("RepairTable", [comp("BoxCollider", center=[0, height / 2, 0], size=[width, height, depth])],
               kids, (0, 0, TABLE_Z))


def order_parcel(i):
    """The order's parcel on the table: looking at it and interacting starts the job."""
    p = primitive("Order_" + DEVICE_NAMES[i], "Cube", "Room_Cardboard",
                  (SPAWN[0], 0.94 + 0.1, SPAWN[2] - TABLE_Z), scale=(0.32, 0.2, 0.26),
                  collider="box", tag="Interactable", active=False,
                  children=[primitive("Tape", "Cube", "Room_Paper", (0, 0.51, 0), scale=(0.2, 0.02, 1.02))])
    p["_id"] = "order%d" % i
    return p


def tablet_table():
    width, depth, height = 1.0, 0.7, 0.75
    kids = [primitive("Top", "Cube", "Room_Wood", (0, height - 0.02, 0), scale=(width, 0.04, depth))]
    kids += table_legs(width, depth, height - 0.04, "Room_Wood")
    tablet = primitive("Tablet", "Cube", "Room_Tablet", (0, height + 0.012, 0), (0, -90, 0),
                       (0.3, 0.02, 0.22), collider="box", tag="Tablet", active=False,
                       children=[primitive("Screen", "Cube", "Room_TabletScreen", (0, 0.55, 0),
                                           scale=(0.9, 0.2, 0.86))])
    tablet["_id"] = "Tablet"
    kids.append(tablet)
    return obj("TabletTable", [comp("BoxCollider", center=[0, height / 2, 0], size=[width, height, depth])],
               kids, (3.25, 0, -1.0))


GARBAGE = [
    ("CrumpledPaper", "Sphere", "Room_Paper", (0.9, 0.1, 0.4), (0, 0, 0), (0.2, 0.18, 0.2), (1, 1, 1)),
    ("SodaCan", "Cylinder", "Room_Can", (-1.3, 0.09, 1.6), (0, 0, 0), (0.1, 0.09, 0.1), (1, 2, 1)),
    ("Cardboard", "Cube", "Room_Cardboard", (2.0, 0.15, 2.1), (0, 25, 0), (0.4, 0.3, 0.3), (1, 1, 1)),
    ("Bottle", "Cylinder", "Room_Bottle", (-2.4, 0.13, -1.4), (0, 0, 0), (0.1, 0.13, 0.1), (1, 2, 1)),
    ("PizzaBox", "Cube", "Room_Cardboard", (1.4, 0.03, -2.6), (0, -15, 0), (0.42, 0.05, 0.42), (1, 1, 1)),
    ("OldCable", "Cylinder", "Room_Metal", (-0.6, 0.04, -0.6), (0, 40, 90), (0.06, 0.3, 0.06), (1, 2, 1)),
    ("ScrapMetal", "Cube", "Room_Metal", (2.7, 0.1, 0.9), (0, 10, 0), (0.28, 0.2, 0.22), (1, 1, 1)),
]


def garbage():
    kids = [primitive(n, mesh, mat, p, r, s, tag="Garbage",
                      extra=[comp("BoxCollider", size=list(box))])
            for n, mesh, mat, p, r, s, box in GARBAGE]
    g = obj("GarbageCollection", children=kids, active=False)
    g["_id"] = "GarbageCollection"
    return g


# ---- player and cameras ----

def player():
    eye = obj("Eye", [comp("VirtualCamera", priority=10, field_of_view=60)],
              position=(0, EYE_HEIGHT, 0))
    eye["_id"] = "eye"
    p = obj("Player", [comp("FirstPersonController", eye="@eye", lookArea="@LookArea",
                            joystick="@Joystick", joystickKnob="@JoystickKnob",
                            eyeHeight=EYE_HEIGHT)], [eye], PLAYER_START)
    p["_id"] = "playerCapsule"
    return p


def cameras():
    main = obj("Main Camera", [comp("Camera", field_of_view=60, near_plane=0.02, far_plane=50,
                                    is_main=True),
                               comp("MainCameraDriver")],
               position=(PLAYER_START[0], EYE_HEIGHT, PLAYER_START[2]))
    # 0.6 m in front of and above the device spot, looking down at it.
    view = (SPAWN[0], SPAWN[1] + inspection.CAMERA_ABOVE, SPAWN[2] - inspection.CAMERA_BACK)
    second = obj("Camera2nd", inspection.camera_components(),
                 position=view, rotation=(inspection.CAMERA_PITCH, 0, 0), active=False)
    second["_id"] = "Camera2nd"
    return [main, second]


def timelines():
    return obj("Timelines", children=[completion.timeline(i, DEVICE_NAMES[i], (0, 0, TABLE_Z), "Camera2nd")
                                      for i in range(len(ORDERS))])


# ---- interface ----

def scene_op(op, arg=None):
    return binding("@LevelManager", "LevelSceneController", op, arg)


def ui_op(op):
    return binding("@LevelManager", "LevelUIController", op)


def close(key):
    return binding("@" + key, "CloseButton", "Close")


def closable(o):
    """Gives a panel its own CloseButton, aimed at itself, for its controls to call."""
    o["components"].append(comp("CloseButton", target="@self"))
    return o


def walking_ui():
    knob = el("Knob", "c", (0, 0), (110, 110), [image("Joystick_Knob", blocks=False)], key="JoystickKnob")
    return full("WalkUI", key="WalkUI", children=[
        full("LookArea", [comp("DragArea")], key="LookArea"),
        el("Joystick", "bl", (50, 50), (260, 260), [image("Joystick_Base", [1, 1, 1, 0.6]), comp("DragArea")],
           [knob], key="Joystick"),
        button("WalkPauseButton", "tl", (12, -12), (100, 100), [scene_op("On_click_pauseBtn")],
               sprite="Tool_Normal", icon="Icon_Pause"),
        button("CleanButton", "br", (-40, 250), (180, 180), [scene_op("On_Click_InteractClean")],
               sprite="Tool_Normal", icon="Icon_Broom", active=False, key="IntractClean_btn",
               children=[label("Caption", "CLEAN", "b", (0, 4), (180, 36), 28)]),
        panel("GarbageInstruction", "t", (0, -110), (1000, 80), [
            label("Text", "CLEAN UP THE WORKSHOP: AIM AT EACH PIECE OF GARBAGE AND PRESS CLEAN",
                  size=(980, 76), font=28)], color=DIM, active=False, key="GarbageInstruction"),
        closable(panel("TabletInstruction", "t", (0, -110), (1000, 80), [
            label("Text", "THE TABLET IS ON THE SIDE TABLE: AIM AT IT AND PRESS INTERACT",
                  size=(980, 76), font=28)], color=DIM, active=False, key="TabletInstruction")),
    ])


def instruction_bar():
    return panel("InstructionBarPanel", "t", (0, -16), (1040, 80), [
        label("InstructionBar", "WALK WITH THE STICK OR W A S D, DRAG TO LOOK AROUND", size=(1020, 76),
              font=28, key="InstructionBar")], color=DIM, key="InstructionBarPanel")


def tool_button(name, icon, key):
    return button(name, "br", (0, 0), (140, 140), sprite="Tool_Normal", icon=icon, key=key)


def broken_tiles(count):
    # Pictures only: a drag that starts on them still moves the view. The red mark is the tile's
    # label, coloured by the device.
    tiles = [el("Tile", "tl", (6 + i * 62, -4), (56, 56), [image(None, blocks=False)],
                [label("Text", "!", "tr", (4, 6), (28, 34), 28, color=[1, 0.3, 0.3, 1])],
                active=False) for i in range(count)]
    return el("Tray", "t", (0, -6), (378, 64), children=[el("Tiles", "c", (0, 0), (378, 64), children=tiles)])


def inspection_ui(tiles):
    condition_panel = panel("ConditionPannel", "tl", (20, -130), (380, 480), [
        label("Title", "CONDITION", "t", (0, -8), (380, 44), 30, color=ACCENT),
        el("Rows", "t", (0, -60), (380, 410), [comp("VerticalLayout", padding_top=2, spacing=2)],
           key="ConditionParent"),
    ], key="ConditionPannel", pivot=(0, 1))
    arrow = button("ConditionArrow", "tl", (140, -20), (96, 96), [ui_op("On_click_Condition")],
                   sprite="Tool_Normal", children=[
                       el("UpArrow", "c", (0, 0), (64, 64), [image("Icon_ArrowUp", blocks=False)], key="UpArrow"),
                       el("DownArrow", "c", (0, 0), (64, 64), [image("Icon_ArrowDown", blocks=False)],
                          active=False, key="DownArrow")])
    toggle = button("AssembleToggle", "bl", (8, 8), (170, 96),
                    [scene_op("ToggleAssamble_DissAssamble"), scene_op("OnClick_ScaleAnim"),
                     close("ReturnUnrepaired")],
                    caption="ASSEMBLE", color=ACCENT, font=28,
                    extra=[comp("Animator", pulse_parameter="scale")], key="assamble_Btn")
    toggle["children"][-1]["_id"] = "ToggleAssam_dissamb_TXT"
    # The client may have the device back as it is: put back together with a part still broken,
    # the job is lost. The assemble toggle waits for every repair to be paid.
    give_back = closable(button("ReturnUnrepaired", "br", (-8, 8), (190, 96),
                                [scene_op("ToggleAssamble_DissAssamble"), close("ReturnUnrepaired")],
                                caption="PUT BACK UNREPAIRED", font=28, color=[0.72, 0.3, 0.26, 1],
                                key="ReturnUnrepaired"))
    repair_bar = el("RepairBar", "tl", (12, -80), (230, 34), [image("Bar_Back")], [
        el("Fill", "full", components=[image("Bar_Fill", filled=True, fill=0, blocks=False)], key="RepairFillBar"),
        label("CompCounterTxt", "0", "r", (60, 0), (60, 40), 30, key="CompCounterTxt"),
        label("TotalCounterTxt", "/6", "r", (120, 0), (60, 40), 30, key="TotalCounterTxt"),
    ])
    # Right of the middle column, where the crosshair and most of the device are; its backing
    # takes no press, so a drag started on it still moves the view.
    toggle_panel = el("ToggleDisAssamblePanel", "br", (-170, 140), (390, 230),
                      [image("Panel", PANEL, blocks=False)],
                      [broken_tiles(tiles), repair_bar, toggle, give_back], active=False,
                      key="ToggleDisAssamblePanel", pivot=(1, 0))
    hint = el("HintButton", "tr", (-20, -20), (140, 140), [
        image("Icon_Hint"), comp("Button", target_image="@self", on_click=[scene_op("Visible_item")]),
        comp("TweenComponent", kind="Fade", end_value=0.3, duration=0.5, loops=-1,
             loop_mode="BackAndForth", play_on_start=False)],
        [label("HintCountTxt", "5", "br", (0, 0), (60, 44), 30, color=ACCENT, key="HintCountTxt")],
        key="hintImage_DG")
    # Full screen, so that no other row's repair can be asked for before this one is paid.
    prompt = full("PromptPannel", [image("White", [0, 0, 0, 0.45])], [panel("Card", "c", (0, 0), (660, 340), [
        label("Text", "REPAIR THIS PART FOR 5 COINS?", "t", (0, -40), (620, 120), 34),
        button("PayButton", "b", (0, 40), (280, 100), [scene_op("CoinsDecreaseinRepare")], caption="PAY 5",
               color=ACCENT)])],
        active=False, key="PromptPannel")
    return full("InspectionPanel", key="UI_inspection_Panel", active=False, children=[
        full("TouchDragUI", [comp("DragArea", **inspection.drag_bindings("@Camera2nd"))], active=False,
             key="TouchDragUI"),
        panel("HintBar", "t", (0, -16), (700, 70), [
            label("HintTXT", "", size=(680, 66), font=28, key="HintTXT")], color=DIM),
        label("NameofComponent", "", "t", (0, -96), (440, 50), 30, key="NameofComponent"),
        label("ConditionOfComponent", "", "t", (0, -146), (300, 50), 32, key="ConditionOfComponent"),
        el("ProgressBar", "t", (0, -200), (400, 32), [image("Bar_Back")], [
            el("Fill", "full", components=[image("Bar_Fill", filled=True, fill=0, blocks=False)], key="FillBar"),
            label("FillText", "0%", "r", (70, 0), (100, 32), 28, key="FillText")]),
        panel("Coins", "tr", (-180, -28), (220, 84), [
            el("Icon", "l", (10, 0), (60, 60), [image("Icon_Coin", blocks=False)]),
            label("CoinsTXTinInspection", "0", "r", (-10, 0), (140, 60), 34, "Right",
                  key="CoinsTXTinInspection")], color=DIM),
        condition_panel, arrow,
        button("PauseButton", "tl", (20, -20), (100, 100), [scene_op("On_click_pauseBtn")], sprite="Tool_Normal",
               icon="Icon_Pause"),
        button("MoveRotateSwitch", "br", (-20, 86), (140, 140), [scene_op("IsRotate_Ismove")],
               sprite="Icon_Rotate", key="ISmoveisroatebtn"),
        button("ResetRotation", "bl", (20, 6), (100, 100), [scene_op("On_ClickResetRotation")],
               sprite="Tool_Normal", icon="Icon_Reset"),
        button("ScrewdriverTool", "br", (-20, 240), (140, 140), [scene_op("ScrewSelection")], sprite="Tool_Normal",
               icon="Icon_Screwdriver", key="ToolScrew"),
        button("SolderingTool", "br", (-20, 400), (140, 140), [scene_op("SolderSelection")], sprite="Tool_Normal",
               icon="Icon_SolderingIron", key="ToolSolder"),
        button("DisassembleButton", "b", (-120, 24), (300, 110), [scene_op("OnClick_DisacssambleBtn")],
               caption="TAKE APART", color=ACCENT,
               active=False, key="InteractButton"),
        button("AssembleButton", "b", (-120, 24), (300, 110), [scene_op("OnClick_AssambleBtn")],
               caption="PUT BACK", color=ACCENT,
               active=False, key="InteractButtonAssemble"),
        hint, toggle_panel, prompt,
        panel("Warning", "c", (0, 170), (940, 90), [
            label("In_Game_Instruction_Text", "", size=(920, 86), font=30, key="In_Game_Instruction_Text")],
            color=[0.6, 0.1, 0.1, 0.9], active=False, key="WarningIMG"),
    ])


def order_button(i):
    return button("OrderButton", "tl", (20, -84 - i * 104), (560, 100), [scene_op("OnClicK_DisplayTask", i)],
                  sprite="Panel", color=[0.2, 0.25, 0.33, 1], active=False, key="clientButton%d" % i,
                  children=[el("Picture", "l", (8, 0), (84, 84), [image(None, blocks=False)]),
                            label("Name", "", "tl", (104, -6), (440, 44), 30, "Left"),
                            label("Short", "", "bl", (104, 6), (440, 40), 28, "Left")])


def tablet_ui():
    details = panel("Details", "tr", (-20, -112), (640, 592), [
        el("ClientImage", "tl", (20, -20), (180, 180), [image(None, blocks=False)], key="ClientImage"),
        label("ClientName", "", "tl", (220, -20), (400, 60), 36, "Left", key="ClientName"),
        label("ShortDiscription", "", "tl", (220, -90), (400, 100), 28, "TopLeft", key="ShortDiscription"),
        label("LongDiscription", "", "tl", (20, -220), (600, 220), 28, "TopLeft", key="LongDiscription"),
        el("Reward", "bl", (20, 40), (260, 70), children=[
            el("Icon", "l", (0, 0), (60, 60), [image("Icon_Coin", blocks=False)]),
            label("Rewardtxt", "", "l", (70, 0), (180, 60), 36, "Left", color=ACCENT, key="Rewardtxt")]),
        button("AcceptButton", "br", (-20, 20), (280, 110), [scene_op("Level_Start")], caption="ACCEPT",
               color=ACCENT, key="AcceptButton"),
    ], color=[0.16, 0.2, 0.27, 1])
    return closable(full("TabletPanel", [image("Tablet_Screen", [0.1, 0.12, 0.16, 0.97])], key="TabletLoginUI",
                         active=False, children=[
        label("Title", "ORDERS", "tl", (20, -16), (560, 60), 40, "Left", color=ACCENT),
        button("CloseTablet", "tr", (-12, -8), (96, 96), [close("TabletLoginUI"), scene_op("On_ClickInteract")],
               sprite="Icon_Close"),
    ] + [order_button(i) for i in range(len(ORDERS))] + [details]))


def notice(name, key, message, bindings, caption="OK"):
    return closable(panel(name, "c", (0, 0), (720, 340), [
        label("Text", message, "t", (0, -30), (680, 170), 34),
        button("OkButton", "b", (0, 30), (280, 110), bindings, caption=caption, color=ACCENT),
    ], key=key, active=False))


def end_panels():
    win = closable(full("GameWin", [image(None, DIM)], key="GameWinUI", active=False, children=[
        panel("Card", "c", (0, 0), (900, 600), [
            label("Title", "REPAIR COMPLETE!", "t", (0, -30), (800, 70), 48, color=ACCENT),
            el("Clientimage", "tl", (40, -120), (200, 200), [image(None, blocks=False)], key="Clientimage"),
            label("ClientTaskTxt", "", "tl", (270, -120), (590, 220), 28, "TopLeft", key="ClientTaskTxt"),
            label("RewardTxt", "", "c", (0, -70), (500, 70), 44, color=ACCENT, key="RewardTxt"),
            button("TestDevice", "b", (-170, 40), (300, 110), [ui_op("GameCompleteTestDevice"), close("GameWinUI")],
                   caption="TEST DEVICE", color=ACCENT),
            button("Home", "b", (170, 40), (300, 110), [scene_op("On_click_home_btn")], caption="HOME", color=SECONDARY),
        ])]))
    lose = full("GameOver", [image(None, DIM)], key="GameOverUI", active=False, children=[
        panel("Card", "c", (0, 0), (800, 460), [
            label("Title", "REPAIR FAILED", "t", (0, -40), (700, 70), 48, color=[1, 0.35, 0.3, 1]),
            label("Text", "SOME PARTS WERE STILL BROKEN.", "c", (0, 20), (700, 80), 32),
            button("Restart", "b", (-170, 40), (300, 110), [scene_op("RestartGAme")], caption="RESTART",
                   color=ACCENT),
            button("Home", "b", (170, 40), (300, 110), [scene_op("On_click_home_btn")], caption="HOME", color=SECONDARY),
        ])])
    popup = full("CompletePopup", [image(None, DIM)], key="CompletePopup_Pannel", active=False, children=[
        panel("Card", "c", (0, 0), (800, 420), [
            label("Title", "JOB DONE!", "t", (0, -40), (700, 70), 48, color=ACCENT),
            label("Text", "THE CLIENT IS HAPPY. READY FOR THE NEXT ORDER?", "c", (0, 20), (720, 90), 30),
            button("Restart", "b", (-170, 40), (300, 110), [scene_op("On_click_restart")], caption="NEXT ORDER",
                   color=ACCENT),
            button("Home", "b", (170, 40), (300, 110), [scene_op("On_click_home_btn")], caption="HOME", color=SECONDARY),
        ])])
    add_share_control(popup, popup["children"][0])
    confetti_colours = [[1, 0.3, 0.3, 1], [0.3, 0.8, 1, 1], [1, 0.85, 0.2, 1], [0.4, 1, 0.5, 1]]
    particle = full("Particles", key="particle", active=False, children=[
        el("Confetti", "c", ((i * 211) % 1100 - 550, (i * 137) % 600 - 300), (24, 24),
           [image("White", confetti_colours[i % 4], blocks=False)]) for i in range(16)])
    pause = full("PausePanel", [image("White", [0, 0, 0, 0])], key="pause_pnl", scale=(1, 0, 1), children=[
        label("Title", "PAUSED", "c", (0, 200), (600, 80), 52),
        button("Resume", "c", (0, 60), (320, 110), [scene_op("On_click_resume")], caption="RESUME", color=ACCENT),
        button("Restart", "c", (0, -70), (320, 110), [scene_op("RestartGAme")], caption="RESTART",
               color=SECONDARY),
        button("Home", "c", (0, -200), (320, 110), [scene_op("On_click_home_btn")], caption="HOME", color=SECONDARY),
    ])
    skip = button("SkipTimeline", "br", (-40, 40), (240, 110), [ui_op("onSkip_timeline")], caption="SKIP",
                  color=SECONDARY, active=False, key="skip_timeline_btn")
    return [win, lose, popup, particle, pause, skip]


def interface():
    first_hint = notice("FirstTimeHint", "HintIF_FirstTime",
                        "FIRST REPAIR? DRAG TO MOVE THE CROSSHAIR ONTO A PIECE UNTIL IT GLOWS, PICK THE RIGHT TOOL "
                        "AND PRESS TAKE APART.",
                        [close("HintIF_FirstTime")], caption="GOT IT")
    accepted = notice("AcceptNotification", "AcceptNotificationUI",
                      "ORDER ACCEPTED! GO TO THE REPAIR TABLE AND OPEN THE PARCEL.",
                      [scene_op("ForceSetPositionAndRotation"), close("AcceptNotificationUI"),
                       close("TabletLoginUI"), close("TabletInstruction"), scene_op("On_ClickInteract")])
    alert = notice("AlertNotification", "AlertNotification",
                   "YOU ALREADY HAVE AN ORDER IN PROGRESS. FINISH IT FIRST.", [close("AlertNotification")])
    toast = panel("Toast", "b", (0, 200), (820, 90), [label("Text", "", size=(800, 86), font=30)],
                  color=DIM, active=False, key="Toast")
    interact = button("InteractionButton", "br", (-40, 40), (180, 180), [scene_op("On_ClickInteract")],
                      sprite="Tool_Normal", icon="Icon_Hand", active=False, key="InterectionButton",
                      children=[label("Caption", "INTERACT", "b", (0, 4), (180, 36), 28)])
    fade = lambda name, key, duration, delay: full(name, [image("White", [0, 0, 0, 1]), comp(
        "TweenComponent", kind="Fade", end_value=0, duration=duration, delay=delay, play_on_start=True,
        restart_on_enable=True)], active=False, key=key)
    children = [walking_ui(), instruction_bar(),
                el("Aim", "c", (0, 0), (48, 48), [image("Crosshair", blocks=False)], key="Aim"),
                inspection_ui(max_broken_parts()), interact, toast, tablet_ui(), accepted, alert, first_hint]
    # The camera switch stays black over the cut of a device test (two seconds in), then opens;
    # the particles and the pop-up that follow it are drawn over it.
    children += [fade("FadeScreenForCamSwitch", "FadeScreen_ForCamSwitch", 0.8, 2.1)]
    children += end_panels()
    children += [fade("FadeScreen", "FadeScreen", 1.8, 0)]
    return obj("UI", [comp("Canvas", draw_order=0), comp("UiRect")], children)


def max_broken_parts():
    from devices import DEVICES
    worst = max(sum(1 for p in d().parts if not p.good) for d in DEVICES)
    most = max(len(d().parts) for d in DEVICES)
    return max(worst, most)     # a tile for every part, should a device ever break them all


# ---- the controllers ----

def level_manager():
    def sound(name, clip, group="UI", loop=False, awake=False, volume=1.0):
        return obj(name, [comp("AudioSource", clip=clip, mixer_group=group, loop=loop,
                               play_on_enable=awake, volume=volume)])
    sounds = obj("Sounds", children=[
        dict(sound("ScrewOpen", "Screwdriver"), _id="ScrewOpenSound"),
        dict(sound("ScrewClose", "Screwdriver"), _id="ScrewCloseSound"),
        dict(sound("Soldering", "Soldering"), _id="SolderingSound"),
        sound("Music", "Music", "BG", True, True, 0.5),
    ])
    ui_fields = {
        "UI_inspection_Panel": "@UI_inspection_Panel", "IntractClean_btn": "@IntractClean_btn",
        "NameofComponent": "@NameofComponent", "ConditionOfComponent": "@ConditionOfComponent",
        "CompletePopup_Pannel": "@CompletePopup_Pannel", "ScrewOpenSound": "@ScrewOpenSound",
        "ScrewCloseSound": "@ScrewCloseSound", "SolderingSound": "@SolderingSound",
        "ConditionPannel": "@ConditionPannel", "DownArrow": "@DownArrow", "UpArrow": "@UpArrow",
        "Cond_IsActive": True, "FillBar": "@FillBar", "FillText": "@FillText",
        "FadeScreen": "@FadeScreen", "FadeScreen_ForCamSwitch": "@FadeScreen_ForCamSwitch",
        "Aim": "@Aim", "InterectionButton": "@InterectionButton", "TabletLoginUI": "@TabletLoginUI",
        "TouchDragUI": "@TouchDragUI", "In_Game_Instruction_Text": "@In_Game_Instruction_Text",
        "GameOverUI": "@GameOverUI", "GameWinUI": "@GameWinUI", "Clientimage": "@Clientimage",
        "ClientTaskTxt": "@ClientTaskTxt", "RewardTxt": "@RewardTxt", "MissionList": [],
        "levelSceneController": "@LevelManager", "particle": "@particle", "pause_pnl": "@pause_pnl",
        "skip_timeline_btn": "@skip_timeline_btn", "ToggleDisAssamblePanel": "@ToggleDisAssamblePanel",
        "RepairFillBar": "@RepairFillBar", "CompCounterTxt": "@CompCounterTxt", "CompCounter": 0,
        "TotalCounterTxt": "@TotalCounterTxt", "TotalCounter": 6, "AsableBtn": "@assamble_Btn",
        "WarningIMG": "@WarningIMG",
    }
    n = len(ORDERS)
    scene_fields = {
        "HintIF_FirstTime": "@HintIF_FirstTime", "TotalGarbages": len(GARBAGE), "Tablet": "@Tablet",
        "TabletInstruction": "@TabletInstruction", "GarbageInstruction": "@GarbageInstruction",
        "GarbageCollection": "@GarbageCollection", "time_toBlink": 60, "hintImage_DG": "@hintImage_DG",
        "PromptPannel": "@PromptPannel", "CoinsTXTinInspection": "@CoinsTXTinInspection",
        "HintTXT": "@HintTXT", "playerCapsule": "@playerCapsule", "CapPosition": list(CAP_POSITION),
        "CapRotation": list(CAP_ROTATION), "assamble_Btn": "@assamble_Btn",
        "ToggleAssam_dissamb_TXT": "@ToggleAssam_dissamb_TXT", "ToolType": "None",
        "ConditionParent": "@ConditionParent", "ConditionButton": {"template": "ConditionRow"},
        "ClientImage": "@ClientImage", "ClientName": "@ClientName",
        "ShortDiscription": "@ShortDiscription", "LongDiscription": "@LongDiscription",
        "Rewardtxt": "@Rewardtxt", "AcceptButton": "@AcceptButton", "IsRotate": False,
        "ISmoveisroatebtn": "@ISmoveisroatebtn", "RotateSprite": "Icon_Rotate", "MoveSprite": "Icon_Move",
        "Client": [{k: v for k, v in o.items() if k != "colour"} for o in ORDERS],
        "clientButtons": ["@clientButton%d" % i for i in range(n)],
        "spawnpos": "@spawnpos",
        "LevelPrefabs": [{"template": name} for name in DEVICE_NAMES[:n]],
        "cameraPos_on_complete": "@cameraPos_on_complete",
        "LevelObjects": ["@order%d" % i for i in range(n)],
        "LevelObjects_for_anim": ["@done%d" % i for i in range(n)],
        "Level_timeline": ["@timeline%d" % i for i in range(n)],
        "PlayerMovementSystem": ["@playerCapsule", "@WalkUI", "@InstructionBarPanel", "@InterectionButton"],
        "InspectionSystem": [],
        "InteractButton": "@InteractButton", "InteractButtonAssemble": "@InteractButtonAssemble",
        "MaxDistance": 3, "Camera2nd": "@Camera2nd",
        "AcceptNotificationUI": "@AcceptNotificationUI", "AlertNotification": "@AlertNotification",
        "ToolsButtons": ["@ToolScrew", "@ToolSolder"], "ToolsSprite": ["Tool_Normal", "Tool_Selected"],
        "HintCountTxt": "@HintCountTxt", "Toast": "@Toast", "InstructionBar": "@InstructionBar",
        "Touch": "@TouchDragUI",
    }
    m = obj("LevelManager", [comp("LevelUIController", **ui_fields),
                             comp("LevelSceneController", **scene_fields)], [sounds])
    m["_id"] = "LevelManager"
    return m


# ---- the battery bench corner ----

def add_battery_bench(roots):
    """A bench by the west wall that leads to the battery bench scene: looking at it from close
    by shows its control in the walking interface. Also the ceiling fan, and the camera's
    follow component that names the joystick."""
    top_y = 0.88
    bench = obj("BatteryBench", [comp("BoxCollider", center=[0, 0.9, 0], size=[0.7, 1.8, 1.2]),
                                 comp("LookPrompt", prompt="@BenchPrompt", max_distance=3)], [
        primitive("Top", "Cube", "Room_Wood", (0, top_y - 0.025, 0), scale=(0.7, 0.05, 1.2)),
        primitive("EsdMat", "Cube", "Bench_Mat", (0, top_y + 0.003, 0), scale=(0.5, 0.006, 0.8)),
        primitive("Pack", "Cube", "Bench_Case", (0.05, top_y + 0.05, 0.05), scale=(0.22, 0.1, 0.3)),
        primitive("Cell", "Cylinder", "Bench_CellDamage", (0.05, top_y + 0.13, 0.0), (90, 0, 0),
                  (0.06, 0.12, 0.06)),
        primitive("Bin", "Cylinder", "Bench_Bin", (-0.1, top_y + 0.08, -0.42), scale=(0.16, 0.08, 0.16)),
        primitive("Sign", "Cube", "Bench_RecycleMat", (-0.33, 1.55, 0), scale=(0.02, 0.5, 0.5)),
        primitive("SignIcon", "Plane", "Bench_BatterySign", (-0.315, 1.55, 0), (0, 0, -90), (0.045, 1, 0.045)),
    ] + table_legs(0.7, 1.2, top_y - 0.05, "Room_Metal"), position=(-3.6, 0, -2.2))
    fan = obj("CeilingFan", children=[
        primitive("Rod", "Cylinder", "Room_Metal", (0, ROOM_HEIGHT - 0.08, 0), scale=(0.03, 0.08, 0.03)),
        primitive("Motor", "Cylinder", "Room_Pedestal", (0, ROOM_HEIGHT - 0.2, 0), scale=(0.22, 0.05, 0.22)),
        obj("Blades", [comp("fan_rotate", RotationAxis=[0, 3, 0])], [
            primitive("Blade", "Cube", "Room_Wood", (0, 0, 0), (0, a, 0), (1.3, 0.015, 0.14)) for a in (0, 90)
        ], position=(0, ROOM_HEIGHT - 0.24, 0)),
    ], position=(0, 0, -0.15))
    roots += [bench, fan]
    for o in roots:
        if o["name"] == "Main Camera":
            o["components"].append(comp("cameraFollow", joystick="@Joystick"))
        if o["name"] == "UI":
            walk = next(c for c in o["children"] if c.get("_id") == "WalkUI")
            walk["children"].append(button(
                "BenchPrompt", "br", (-40, 40), (180, 180), [binding("@BenchPrompt", "BenchTrip", "Enter")],
                sprite="Tool_Normal", icon="Icon_Battery", active=False, key="BenchPrompt",
                extra=[comp("BenchTrip", bench_scene="Bench")],
                children=[label("Caption", "BENCH", "b", (0, 4), (180, 36), 28)]))


def room_lights():
    top = ROOM_HEIGHT - 0.03
    return lighting.workshop_lights(lamp_shade=(-0.95, 1.42, 3.69), table_spot=(0, 0.94, 3.2),
                                    window_centre=(ROOM_HALF - 0.02, 1.7, 1.2),
                                    ceiling_panels=[(0, top, 1.2), (0, top, -1.5)])


def level_scene():
    roots = [lighting.receive_only([room()])[0], room_lights(), garbage(), player()] + cameras() + [timelines(), interface(),
                                                                       level_manager()]
    add_battery_bench(roots)
    resolve_paths(roots)
    return {"name": "Level", "objects": roots}
