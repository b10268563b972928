"""Scene 1, "Level": the workshop room, the player, the cameras, the garbage, the tablet, the
repair table with its orders, and the interface; LevelUIController and LevelSceneController on
one object, wired to all of it."""

import completion
import inspection
import lighting
import room_models
from level_ui import REACH, bench_prompt, device_room, feedback_components, interface
from orders import ORDERS
from scene import comp, obj, primitive, resolve_paths

ROOM_HALF = 4.0
ROOM_HEIGHT = 3.0
EYE_HEIGHT = 1.6
PLAYER_START = (0, 0, -2.0)
TABLE_Z = 3.3
SPAWN = (0, 1.12, 3.2)            # where a device floats above the repair table, in the world
CAP_POSITION = (0, 0, 2.05)       # the player's place at the repair table after accepting
CAP_ROTATION = (28, 0, 0)         # facing the table, looking down at the order on it
DEVICE_NAMES = ["Radio", "Phone", "GamePad", "Camera", "Laptop", "Drone"]

MATERIALS = {
    "Room_Floor": {"color": [0.85, 0.75, 0.62], "texture": "Tex_Floor"},
    "Room_Wall": {"color": [0.86, 0.88, 0.84], "texture": "Tex_Wall"},
    "Room_Ceiling": {"color": [0.93, 0.93, 0.9]},
    "Room_Light": {"color": [1.0, 0.98, 0.85]},
    "Room_Door": {"color": [0.45, 0.3, 0.2]},
    "Room_TableMat": {"color": [0.3, 0.5, 0.45], "texture": "Tex_Table"},
    "Room_Wood": {"color": [0.6, 0.42, 0.26]},
    "Room_Metal": {"color": [0.55, 0.57, 0.6], "texture": "Tex_Metal"},
    "Room_Pegboard": {"color": [1, 1, 1], "texture": "Tex_Pegboard"},
    "Room_Cardboard": {"color": [1, 1, 1], "texture": "Tex_Carton"},
    "Room_Paper": {"color": [0.95, 0.95, 0.92]},
    "Room_Can": {"color": [0.8, 0.15, 0.15]},
    "Room_Bottle": {"color": [0.3, 0.65, 0.35, 0.8], "transparent": True},
    "Room_Crate": {"color": [1, 1, 1], "texture": "Tex_Crate"},
    "Room_Tablet": {"color": [0.15, 0.15, 0.17]},
    "Room_Pedestal": {"color": [0.25, 0.27, 0.3]},
}
MATERIALS.update(room_models.MATERIALS)


# ---- the room ----

def room():
    h, top = ROOM_HALF, ROOM_HEIGHT
    walls = [
        ("WallNorth", (0, top / 2, h + 0.05), (2 * h + 0.2, top, 0.1)),
        ("WallSouth", (0, top / 2, -h - 0.05), (2 * h + 0.2, top, 0.1)),
        ("WallEast", (h + 0.05, top / 2, 0), (0.1, top, 2 * h + 0.2)),
        ("WallWest", (-h - 0.05, top / 2, 0), (0.1, top, 2 * h + 0.2)),
    ]
    children = [primitive("Floor", "Room_FloorTiles", "Room_Floor", (0, 0, 0))]
    children += [primitive(n, "Cube", "Room_Wall", p, scale=s, collider="box") for n, p, s in walls]
    children += [
        primitive("Ceiling", "Cube", "Room_Ceiling", (0, top + 0.05, 0), scale=(2 * h + 0.2, 0.1, 2 * h + 0.2)),
        primitive("CeilingLight", "Cube", "Room_Light", (0, top - 0.03, 1.2), scale=(1.6, 0.06, 0.35)),
        primitive("CeilingLight", "Cube", "Room_Light", (0, top - 0.03, -1.5), scale=(1.6, 0.06, 0.35)),
        primitive("Door", "Cube", "Room_Door", (1.6, 1.05, -h + 0.02), scale=(1.0, 2.1, 0.04)),
        primitive("Window", "Room_WindowView", "Room_View", (h - 0.005, 1.7, 1.2), children=[
            primitive("Frame", "Room_WindowFrame", "Room_Frame"),
            primitive("Glass", "Room_WindowGlass", "Room_Glass")]),
        primitive("Pegboard", "Room_PegboardPanel", "Room_Pegboard", (0, 1.65, h - 0.02)),
    ]
    return obj("Workshop", children=children + [shelf("ShelfWest", (-3.65, 0, 0.8), 0),
                                                 shelf("ShelfSouth", (-1.6, 0, -3.65), 90),
                                                 repair_table(), tablet_table()] + decor())


def decor():
    """Things that make the room a workshop: a parts cabinet, a bin, a poster, a clock, a lamp."""
    cabinet = obj("PartsCabinet", [comp("BoxCollider", center=[0, 0.6, 0], size=[0.6, 1.2, 0.6])], [
        primitive("Body", "Cube", "Room_Cabinet", (0, 0.6, 0), scale=(0.6, 1.2, 0.6)),
    ] + [primitive("Drawer", "Room_Drawer", "Room_Metal", (0, 0.15 + 0.22 * i, -0.305))
         for i in range(5)], (3.5, 0, 3.45))
    bin_ = primitive("Bin", "Room_WasteBin", "Room_Metal", (2.6, 0.3, -3.6), scale=(0.4, 0.3, 0.4),
                     extra=[comp("BoxCollider", size=[1, 2, 1])])
    poster = primitive("Poster", "Room_Poster", "Room_PosterPrint", (-3.98, 1.7, -1.6))
    clock = primitive("Clock", "Room_Clock", "Room_ClockFace", (0, 2.3, -3.98), (90, 0, 0))
    lamp = obj("DeskLamp", children=[
        primitive("Foot", "Room_LampFoot", "Room_Rubber"),
        primitive("Arm", "Room_LampArm", "Room_Metal"),
        primitive("Shade", "Room_LampShade", "Room_Cabinet"),
        primitive("Bulb", "Room_LampBulb", "Room_Bulb"),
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
    # The mat first: opaque things are drawn in scene order, and what it covers of the top then
    # fails the depth test before it is shaded.
    kids = [primitive("Mat", "Room_RepairMat", "Room_TableMat", (0, height, -0.05)),
            primitive("Top", "Room_BenchTop", "Room_Wood", (0, height - 0.025, 0))]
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
    tablet = primitive("Tablet", "Room_TabletBody", "Room_Tablet", (0, height + 0.012, 0), (0, -90, 0),
                       tag="Tablet", active=False, extra=[comp("BoxCollider", size=[0.3, 0.02, 0.22])],
                       children=[primitive("Screen", "Room_TabletScreen", "Room_TabletUi")])
    tablet["_id"] = "Tablet"
    kids.append(tablet)
    return obj("TabletTable", [comp("BoxCollider", center=[0, height / 2, 0], size=[width, height, depth])],
               kids, (3.25, 0, -1.0))


GARBAGE = [
    ("CrumpledPaper", "Room_PaperBall", "Room_Paper", (0.9, 0.1, 0.4), (0, 0, 0), (0.2, 0.18, 0.2), (1, 1, 1)),
    ("SodaCan", "Room_SodaCan", "Room_CanLabel", (-1.3, 0.09, 1.6), (0, 0, 0), (0.1, 0.09, 0.1), (1, 2, 1)),
    ("Cardboard", "Room_OpenCarton", "Room_Cardboard", (2.0, 0.15, 2.1), (0, 25, 0), (0.4, 0.3, 0.3), (1, 1, 1)),
    ("Bottle", "Room_Bottle", "Room_Bottle", (-2.4, 0.13, -1.4), (0, 0, 0), (0.1, 0.13, 0.1), (1, 2, 1)),
    ("PizzaBox", "Room_PizzaBox", "Room_Pizza", (1.4, 0.03, -2.6), (0, -15, 0), (0.42, 0.05, 0.42), (1, 1, 1)),
    ("OldCable", "Room_CableCoil", "Room_Cable", (-0.6, 0.04, -0.6), (0, 40, 90), (1, 1, 1), (0.06, 0.6, 0.06)),
    ("ScrapMetal", "Room_Scrap", "Room_Metal", (2.7, 0.1, 0.9), (0, 10, 0), (0.28, 0.2, 0.22), (1, 1, 1)),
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
    second = obj("Camera2nd", inspection.camera_components(device_room()),
                 position=view, rotation=(inspection.CAMERA_PITCH, 0, 0), active=False)
    second["_id"] = "Camera2nd"
    return [main, second]


def timelines():
    return obj("Timelines", children=[completion.timeline(i, DEVICE_NAMES[i], (0, 0, TABLE_Z), "Camera2nd")
                                      for i in range(len(ORDERS))])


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
        "PromptPannel": "@PromptPannel", "GiveUpPrompt": "@GiveUpPrompt", "CoinsTXTinInspection": "@CoinsTXTinInspection",
        "HintTXT": "@HintTXT", "playerCapsule": "@playerCapsule", "CapPosition": list(CAP_POSITION),
        "CapRotation": list(CAP_ROTATION), "assamble_Btn": "@assamble_Btn",
        "ToggleAssam_dissamb_TXT": "@ToggleAssam_dissamb_TXT", "ToolType": "None",
        "ConditionParent": "@ConditionParent", "ConditionButton": {"template": "ConditionRow"},
        "ClientImage": "@ClientImage", "ClientName": "@ClientName",
        "ShortDiscription": "@ShortDiscription", "LongDiscription": "@LongDiscription",
        "Rewardtxt": "@Rewardtxt", "AcceptButton": "@AcceptButton", "IsRotate": False,
        "ISmoveisroatebtn": "@ISmoveisroatebtn", "RotateSprite": "Icon_Move", "MoveSprite": "Icon_Rotate",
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
        "MaxDistance": REACH, "Camera2nd": "@Camera2nd",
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
            walk["children"].append(bench_prompt())


def room_lights():
    top = ROOM_HEIGHT - 0.03
    # Just under the desk lamp's bulb (room_models.desk_lamp), inside the rim of its shade.
    return lighting.workshop_lights(lamp_shade=(-0.49, 1.39, 3.36), table_spot=(0, 0.94, 3.2),
                                    window_centre=(ROOM_HALF - 0.02, 1.7, 1.2),
                                    ceiling_panels=[(0, top, 1.2), (0, top, -1.5)])


def level_scene():
    # Things flat on a wall or a face, or too thin to throw a shadow anyone would see, take
    # shadows without being drawn again into the lights' shadow maps.
    flat = lighting.RECEIVERS_ONLY + room_models.RECEIVERS_ONLY
    roots = [lighting.receive_only([room()], flat)[0], room_lights(), garbage(), player()]
    roots += cameras() + [timelines(), interface(), level_manager()]
    add_battery_bench(roots)
    manager = next(r for r in roots if r["name"] == "LevelManager")
    manager["components"] += feedback_components()
    resolve_paths(roots)
    return {"name": "Level", "objects": roots}
