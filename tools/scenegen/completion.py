"""The end of a won job: each order's device test, a timeline that shows the repaired device
working at the display end of the repair table; the repaired device on its pedestal there in the
completion view; the camera order's picture choices.

A test's timeline moves the inspection camera to the display, so its first frame is a cut; the
timeline's own screen opens black and fades in to hide it. The camera order waits for a picture:
the choices and the chosen photo live on that timeline's screen, under the level's interface."""

import copy
import math

import devices
import inspection
from scene import comp, obj, of, primitive
from ui import ACCENT, DIM, el, full, image, label, panel, text

# Where the tests play and the repaired device is shown, on the table (its own space).
STAGE = (0.72, 0.94, 0.02)
PEDESTAL_TOP = 0.03
TEST_PITCH = 24
# The completion view: further back than the tests, for the lens of 35 it sets.
VIEW_DISTANCE = 0.7
VIEW_PITCH = 22
VIEW_TARGET_HEIGHT = 0.12

MATERIALS = {
    "Show_Pedestal": {"color": [0.2, 0.22, 0.26]},
    "Show_Dial": {"color": [1.0, 0.95, 0.8], "texture": "Screen_Dial"},
    "Show_Needle": {"color": [0.85, 0.1, 0.05]},
    "Show_Note": {"color": [0.12, 0.1, 0.2]},
    "Show_Glow": {"color": [0.75, 0.9, 1.0]},
    "Show_Call": {"color": [1, 1, 1], "texture": "Screen_Call"},
    "Show_Boot": {"color": [1, 1, 1], "texture": "Screen_Boot"},
    "Show_Desktop": {"color": [1, 1, 1], "texture": "Screen_Desktop"},
    "Show_LedGreen": {"color": [0.3, 1.0, 0.4]},
    "Show_LedBlue": {"color": [0.3, 0.7, 1.0]},
    "Show_Flash": {"color": [1.0, 1.0, 0.92]},
    "Show_RotorBlur": {"color": [0.95, 0.55, 0.2, 0.35], "transparent": True},
    "Show_Tag": {"color": [0.2, 0.7, 0.35]},
    "Show_Check": {"color": [1, 1, 1, 1], "texture": "Icon_Check", "transparent": True},
}

PHOTOS = [("Photo_Beach", "BEACH"), ("Photo_Mountains", "MOUNTAINS"), ("Photo_City", "CITY")]


def add(a, b):
    return tuple(round(a[i] + b[i], 4) for i in range(3))


def picture(name, material, centre, size, rotation=(-90, 0, 0), active=True):
    """A flat picture facing -z (the engine's plane, turned up): size is its width and height."""
    return primitive(name, "Plane", material, centre, rotation, (size[0] / 10, 1, size[1] / 10),
                     active=active)


def sound(name, clip, active=False):
    return obj(name, [comp("AudioSource", clip=clip, mixer_group="UI", play_on_enable=True)],
               active=active)


def keyed(o, key):
    o["_id"] = key
    return o


def wiggle(start, end, step, position, euler, amplitude, axis=2, shift=(0, 0, 0)):
    """Transform keys that rock a target about one Euler axis (and nudge it) between two times."""
    keys = [{"time": round(start, 3), "position": list(position), "euler": list(euler)}]
    t, sign = start + step, 1
    while t < end:
        e = list(euler)
        e[axis] += sign * amplitude
        p = [position[i] + sign * shift[i] for i in range(3)]
        keys.append({"time": round(t, 3), "position": [round(v, 4) for v in p], "euler": e})
        t += step
        sign = -sign
    keys.append({"time": round(end, 3), "position": list(position), "euler": list(euler)})
    return keys


# ---- the repaired device, as it is drawn ----

def visual_copy(template):
    """The device template drawn and nothing more: no part logic, no colliders, no hidden
    tools or guards."""
    def strip(o):
        if o.get("active", True) is False:
            return None
        out = {k: copy.deepcopy(v) for k, v in o.items() if k not in ("components", "children", "tag")}
        out["components"] = [copy.deepcopy(c) for c in o.get("components", [])
                             if c["type"] == "MeshRenderer"]
        kids = [k for k in (strip(c) for c in o.get("children", [])) if k]
        if kids:
            out["children"] = kids
        if not out["components"]:
            del out["components"]
        return out

    model = strip(template)
    model.pop("transform", None)
    return model


def lowest(template, meshes, rest):
    """The lowest point of the device stood at `rest`, below its origin."""
    points = []

    def walk(o, origin):
        if o.get("active", True) is False:
            return
        at = add(origin, o.get("transform", {}).get("position", (0, 0, 0)))
        for c in o.get("components", []):
            mesh = c["fields"].get("mesh") if c["type"] == "MeshRenderer" else None
            if mesh in meshes:
                points.extend(add(at, p) for p in meshes[mesh].positions)
        for child in o.get("children", []):
            walk(child, at)

    walk(template, (0, 0, 0))
    return min(inspection.rotated(p, rest)[1] for p in points)


# ---- each order's test ----
#
# A show gives: the device's rest pose on the pedestal, things added to the drawn device (glows,
# screens, lights, sounds), the timeline's tracks over them, and its length. Keys of added things
# start with the device's name, so that the six shows never share one.

def radio_show(k):
    glow = keyed(picture("DialGlow", "Show_Dial", (0, 0, -0.0536), (0.15, 0.11), active=False), k + "Glow")
    flicker = keyed(picture("DialFlicker", "Show_Dial", (0, 0, -0.0536), (0.15, 0.11), active=False),
                    k + "Flicker")
    needle = keyed(primitive("Needle", "Cube", "Show_Needle", (-0.06, 0, -0.055), scale=(0.004, 0.09, 0.001),
                             active=False), k + "Needle")
    notes = []
    for i in range(5):
        note = keyed(obj("Note", children=[
            primitive("Head", "Sphere", "Show_Note", (0, 0, 0), scale=(0.022, 0.016, 0.01)),
            primitive("Stem", "Cube", "Show_Note", (0.009, 0.022, 0), scale=(0.003, 0.045, 0.003))],
            position=(-0.08, 0.02, -0.07), active=False), "%sNote%d" % (k, i))
        notes.append(note)
    tune = keyed(sound("Tune", "Tune"), k + "Tune")
    tracks = [{"target": "@" + k + "Flicker", "start": 0.5, "end": 1.0, "period": 0.16},
              {"target": "@" + k + "Glow", "start": 1.0, "end": 9},
              {"target": "@" + k + "Needle", "start": 1.0, "end": 9},
              {"target": "@" + k + "Tune", "start": 2.2, "end": 9}]
    moves = [{"target": "@" + k + "Needle", "keys": [
        {"time": 1.0, "position": [-0.06, 0, -0.055], "euler": [0, 0, 0]},
        {"time": 1.6, "position": [0.05, 0, -0.055], "euler": [0, 0, 0]},
        {"time": 2.2, "position": [0.012, 0, -0.055], "euler": [0, 0, 0]}]}]
    for i in range(5):
        start = 2.4 + i * 0.6
        side = -0.05 if i % 2 else -0.11
        tracks.append({"target": "@%sNote%d" % (k, i), "start": round(start, 2), "end": round(start + 1.5, 2)})
        moves.append({"target": "@%sNote%d" % (k, i), "keys": [
            {"time": round(start, 2), "position": [-0.08, 0.02, -0.07], "euler": [0, 0, -10]},
            {"time": round(start + 1.5, 2), "position": [side, 0.2, -0.09], "euler": [0, 0, 15]}]})
    # The radio rocks to the beat of its tune.
    rock = wiggle(2.2, 6.0, 0.3, (0, 0, 0), (0, 0, 0), 2.0)
    return {"rest": devices.SHOW_FRONT, "extras": [glow, flicker, needle] + notes + [tune],
            "tracks": tracks, "moves": moves, "model_keys": rock, "duration": 6.0,
            "final": [picture("DialGlow", "Show_Dial", (0, 0, -0.0536), (0.15, 0.11)),
                      primitive("Needle", "Cube", "Show_Needle", (0.012, 0, -0.055),
                                scale=(0.004, 0.09, 0.001))]}


def phone_show(k):
    # The screen's face is at z -0.006; the pictures stand just in front of it.
    glow = keyed(picture("ScreenOn", "Show_Glow", (0, 0, -0.0066), (0.07, 0.146), active=False), k + "On")
    call = keyed(picture("CallScreen", "Show_Call", (0, 0, -0.0067), (0.07, 0.146), active=False), k + "Call")
    ring = keyed(sound("Ring", "Ring"), k + "Ring")
    tracks = [{"target": "@" + k + "On", "start": 0.6, "end": 1.5},
              {"target": "@" + k + "Call", "start": 1.5, "end": 9},
              {"target": "@" + k + "Ring", "start": 1.5, "end": 9}]
    # It buzzes while it rings: two bursts in each two seconds of the bell.
    rest = (15, 0, 0)
    keys = [{"time": 0, "position": [0, 0, 0], "euler": list(rest)}]
    for burst in (1.5, 2.1, 3.5, 4.1):
        keys += wiggle(burst, burst + 0.4, 0.05, (0, 0, 0), rest, 2.5, shift=(0.0015, 0, 0))
    return {"rest": rest, "extras": [glow, call, ring], "tracks": tracks, "moves": [],
            "model_keys": keys, "duration": 5.5,
            "stand": [primitive("Stand", "Cube", "Show_Pedestal", (0, 0.035, 0.05), (-25, 0, 0), (0.06, 0.07, 0.012))],
            "final": [picture("CallScreen", "Show_Call", (0, 0, -0.0067), (0.07, 0.146))]}


def gamepad_show(k):
    leds, steady, tracks = [], [], []
    for i in range(4):
        at = (-0.021 + i * 0.014, 0.0135, -0.028)
        leds.append(keyed(primitive("Led", "Sphere", "Show_LedBlue", at, scale=(0.007, 0.004, 0.007),
                                    active=False), "%sLed%d" % (k, i)))
        steady.append(keyed(primitive("LedOn", "Sphere", "Show_LedGreen", at, scale=(0.007, 0.004, 0.007),
                                      active=False), "%sLedOn%d" % (k, i)))
        # A chase along the four lights, then all of them on.
        tracks.append({"target": "@%sLed%d" % (k, i), "start": round(0.6 + 0.12 * i, 2), "end": 3.0,
                       "period": 0.48})
        tracks.append({"target": "@%sLedOn%d" % (k, i), "start": 3.0, "end": 9, "period": 0 if i == 0 else 0.5})
    beeps = keyed(sound("Beeps", "Beeps"), k + "Beeps")
    tracks.append({"target": "@" + k + "Beeps", "start": 0.5, "end": 9})
    rest = (-30, 0, 0)
    rumble = [{"time": 0, "position": [0, 0, 0], "euler": list(rest)}]
    rumble += wiggle(3.0, 3.6, 0.04, (0, 0, 0), rest, 1.5, axis=2, shift=(0.002, 0, 0))
    return {"rest": rest, "extras": leds + steady + [beeps], "tracks": tracks, "moves": [],
            "model_keys": rumble, "duration": 5.0,
            "stand": [primitive("Stand", "Cube", "Show_Pedestal", (0, 0.02, 0.03), (0, 0, 0), (0.1, 0.04, 0.03))],
            "final": [primitive("LedOn", "Sphere", "Show_LedGreen", (-0.021 + i * 0.014, 0.0135, -0.028),
                                scale=(0.007, 0.004, 0.007)) for i in range(4)]}


def camera_show(k):
    # The flash's face is at z -0.021.
    pre = keyed(primitive("PreFlash", "Cube", "Show_Flash", (-0.04, 0.048, -0.0215), scale=(0.03, 0.014, 0.001),
                          active=False), k + "PreFlash")
    flash = keyed(primitive("Flash", "Cube", "Show_Flash", (-0.04, 0.048, -0.0215), scale=(0.03, 0.014, 0.001),
                            active=False), k + "Flash")
    click = keyed(sound("Shutter", "Shutter"), k + "Shutter")
    tracks = [{"target": "@" + k + "PreFlash", "start": 1.0, "end": 1.3, "period": 0.1},
              {"target": "@" + k + "Flash", "start": 1.6, "end": 1.8},
              {"target": "@" + k + "Shutter", "start": 1.6, "end": 9},
              {"target": "@" + k + "WhiteOut", "start": 1.6, "end": 1.75}]
    # The lens reaches out to focus, then settles.
    return {"rest": devices.SHOW_FRONT, "extras": [pre, flash, click], "tracks": tracks,
            "moves": [], "model_keys": [], "duration": 4.0, "lens_key": "Lens",
            "lens_moves": [(0.2, 0.0), (0.8, -0.012), (1.4, -0.006)], "final": []}


def laptop_show(k):
    # A screen stands on the back edge, leaning back; its pictures face the viewer.
    panel_obj = obj("ScreenLid", children=[
        primitive("Panel", "Cube", "Dev_Dark", (0, 0.11, 0), scale=(0.34, 0.22, 0.01)),
        primitive("Glass", "Cube", "Dev_Screen", (0, 0.112, -0.0052), scale=(0.32, 0.2, 0.001)),
        keyed(picture("Boot", "Show_Boot", (0, 0.112, -0.0058), (0.32, 0.2), active=False), k + "Boot"),
        keyed(picture("Desktop", "Show_Desktop", (0, 0.112, -0.0059), (0.32, 0.2), active=False), k + "Desktop"),
    ], position=(0, 0.012, 0.115), rotation=(15, 0, 0))
    led = keyed(primitive("PowerLed", "Cube", "Show_LedGreen", (0.14, 0.0, -0.1215), scale=(0.01, 0.004, 0.002),
                          active=False), k + "Led")
    chime = keyed(sound("Chime", "Chime"), k + "Chime")
    tracks = [{"target": "@" + k + "Led", "start": 0.5, "end": 9},
              {"target": "@" + k + "Boot", "start": 1.0, "end": 3.0},
              {"target": "@" + k + "Desktop", "start": 3.0, "end": 9},
              {"target": "@" + k + "Chime", "start": 3.0, "end": 9}]
    final_lid = obj("ScreenLid", children=[
        primitive("Panel", "Cube", "Dev_Dark", (0, 0.11, 0), scale=(0.34, 0.22, 0.01)),
        picture("Desktop", "Show_Desktop", (0, 0.112, -0.0059), (0.32, 0.2))],
        position=(0, 0.012, 0.115), rotation=(15, 0, 0))
    return {"rest": devices.SHOW_FRONT, "extras": [panel_obj, led, chime], "tracks": tracks,
            "moves": [], "model_keys": [], "duration": 6.0, "final": [final_lid], "rise": 0.16}


ROTOR_ARMS = [(0.13, 0.032, 0), (-0.13, 0.032, 0), (0, 0.032, 0.13), (0, 0.032, -0.13)]


def rotor(name, at, blur=None):
    kids = [primitive("Blade", devices.PROPELLER_MESH, "Dev_Orange")]
    if blur:
        kids.append(blur)
    return obj(name, children=kids, position=at)


def drone_show(k):
    rotors, tracks, moves = [], [], []
    for i, at in enumerate(ROTOR_ARMS):
        blur = keyed(primitive("Blur", "Cylinder", "Show_RotorBlur", (0, 0.001, 0), scale=(0.11, 0.0005, 0.11),
                               active=False), "%sBlur%d" % (k, i))
        rotors.append(keyed(rotor("Rotor", at, blur), "%sRotor%d" % (k, i)))
        tracks.append({"target": "@%sBlur%d" % (k, i), "start": 2.2, "end": 9})
        turn = 1 if i < 2 else -1
        spin = [(0.6, 0), (1.2, 120), (1.7, 480), (2.2, 1260), (2.7, 2400), (6.5, 2400 + 3.8 * 1800)]
        moves.append({"target": "@%sRotor%d" % (k, i), "keys": [
            {"time": t, "position": list(at), "euler": [0, turn * (a + 45 * i), 0]} for t, a in spin]})
    whir = keyed(sound("Whir", "Whir"), k + "Whir")
    tracks.append({"target": "@" + k + "Whir", "start": 0.6, "end": 9})
    lift = [(0, 0, 0), (2.6, 0, 0), (3.6, 0.17, 3), (4.4, 0.2, -2), (5.2, 0.18, 2), (6.0, 0.19, 0)]
    body = [{"time": t, "position": [0, y, 0], "euler": [0, 0, tilt]} for t, y, tilt in lift]
    return {"rest": devices.SHOW_FRONT, "extras": rotors + [whir], "tracks": tracks, "moves": moves,
            "model_keys": body, "duration": 6.0, "drop": "Rotors", "rise": 0.2,
            "final": [rotor("Rotor", at) for at in ROTOR_ARMS]}


SHOWS = [radio_show, phone_show, gamepad_show, camera_show, laptop_show, drone_show]


# ---- building them ----

def built_device(i):
    meshes = {}
    template = devices.DEVICES[i]().build(meshes)
    return template, meshes


def stage_world(table):
    return add(table, STAGE)


def device_on_pedestal(i, show, key=None):
    """The drawn device stood on the pedestal: the model object (moved by its own keys) inside a
    holder at its resting height."""
    template, meshes = built_device(i)
    model = visual_copy(template)
    if show.get("drop"):
        model["children"] = [c for c in model["children"] if c["name"] != show["drop"]]
    lift = round(PEDESTAL_TOP - lowest(template, meshes, show["rest"]), 4)
    model["transform"] = {"rotation": list(show["rest"])}
    if key:
        model["_id"] = key
    return model, lift


def pedestal():
    return primitive("Pedestal", "Cylinder", "Show_Pedestal", (0, PEDESTAL_TOP / 2, 0),
                     scale=(0.34, PEDESTAL_TOP / 2, 0.34))


def test_camera_keys(centre, radius, duration):
    """The inspection camera in front of the display looking down at it, easing in."""
    def pose(distance):
        p = math.radians(TEST_PITCH)
        at = (centre[0], centre[1] + distance * math.sin(p), centre[2] - distance * math.cos(p))
        return [round(v, 4) for v in at]
    d = max(0.45, 1.3 * radius / math.tan(math.radians(20)))
    return [{"time": 0, "position": pose(d * 1.08), "euler": [TEST_PITCH, 0, 0]},
            {"time": duration, "position": pose(d * 0.96), "euler": [TEST_PITCH, 0, 0]}]


def show_radius(template, meshes, rest, rise):
    points = []
    for name, mesh in meshes.items():
        points.extend(mesh.positions)
    r = max(math.sqrt(sum(c * c for c in inspection.rotated(p, rest))) for p in points)
    return r + rise / 2


def timeline(i, name, table, camera_key):
    """Order i's test: its timeline player, the drawn device and what it adds, and its screen."""
    k = "show%d" % i
    show = SHOWS[i](k)
    model, lift = device_on_pedestal(i, show, k + "Model")
    if show.get("lens_key"):
        for c in model["children"]:
            if c["name"] == show["lens_key"]:
                c["_id"] = k + "Lens"
                base = c["transform"]["position"]
                show["moves"].append({"target": "@" + k + "Lens", "keys": [
                    {"time": t, "position": [base[0], base[1], round(base[2] + dz, 4)], "euler": [0, 0, 0]}
                    for t, dz in show["lens_moves"]]})
    model.setdefault("children", []).extend(show["extras"])
    holder = obj("Device", children=[model] + show.get("stand", []), position=(0, lift, 0))
    stage = obj("Stage", children=[pedestal(), holder], position=stage_world(table))
    template, meshes = built_device(i)
    centre = add(stage_world(table), (0, lift + show.get("rise", 0) / 2, 0))
    radius = show_radius(template, meshes, show["rest"], show.get("rise", 0))
    moves = [{"target": "@" + camera_key, "keys": test_camera_keys(centre, radius, show["duration"])}]
    if show["model_keys"]:
        moves.append({"target": "@" + k + "Model", "keys": show["model_keys"]})
    moves += show["moves"]
    cut = keyed(full("CutIn", [image("White", [0, 0, 0, 1]),
                               comp("TweenComponent", kind="Fade", end_value=0, duration=0.6,
                                    restart_on_enable=True)], active=False), k + "CutIn")
    screen_children = [cut]
    tracks = [{"target": "@" + k + "CutIn", "start": 0, "end": 0.6}] + show["tracks"]
    if i == 3:
        screen_children = picture_choices(k) + screen_children
    screen = obj("Screen", [comp("Canvas", draw_order=-1), comp("UiRect")], screen_children)
    player = comp("TimelinePlayer", duration=show["duration"], play_on_create=False,
                  activation_tracks=tracks, transform_tracks=moves)
    return keyed(obj("Timeline_" + name, [player], [stage, screen], active=False), "timeline%d" % i)


def picture_choices(k):
    """The camera order's choice of picture, the photo it shows, and the flash on the screen."""
    def choice(n, sprite, caption):
        return el("Choice", "t", (0, -110 - n * 118), (340, 108), [
            image("Button", [0.2, 0.25, 0.33, 1]),
            comp("Button", target_image="@self", on_click=[{
                "target": of("@LevelManager", "LevelSceneController"), "operation": "CameraSpriteSelect",
                "argument": "Object", "object_argument": "@%sPhoto%d" % (k, n)}])],
            [el("Thumb", "l", (8, 0), (124, 93), [image(sprite, blocks=False)]),
             label("Caption", caption, "r", (-8, 0), (196, 60), 28, "Left")])
    chooser = panel("PictureChoice", "tr", (-20, -20), (380, 480), [
        label("Title", "PICK A PICTURE TO TAKE", "t", (0, -12), (360, 90), 32, color=ACCENT)]
        + [choice(n, s, c) for n, (s, c) in enumerate(PHOTOS)], color=DIM)
    photos = [keyed(el(caption.capitalize() + "Photo", "tl", (20, -20), (460, 390),
                       [image("White", [0.97, 0.97, 0.94, 1])], [
        el("Picture", "t", (0, -20), (420, 315), [image(sprite, blocks=False)]),
        label("Caption", caption, "b", (0, 8), (420, 44), 30, color=[0.15, 0.15, 0.2, 1])], active=False),
        "%sPhoto%d" % (k, n)) for n, (sprite, caption) in enumerate(PHOTOS)]
    white = keyed(full("WhiteOut", [image("White", [1, 1, 1, 0.85], blocks=False)], active=False), k + "WhiteOut")
    return [chooser] + photos + [white]


# ---- the completion view ----

def display(i, name):
    """Order i's repaired device on its pedestal with a green tag, in the table's own space; shown
    by the completion view."""
    show = SHOWS[i]("final%d" % i)
    model, lift = device_on_pedestal(i, show)
    model.setdefault("children", []).extend(show["final"])
    holder = obj("Device", children=[model] + show.get("stand", []), position=(0, lift, 0))
    tag = obj("Tag", children=[
        primitive("Card", "Cube", "Show_Tag", (0, 0, 0), scale=(0.06, 0.04, 0.004)),
        picture("Check", "Show_Check", (0, 0, -0.0025), (0.034, 0.034))],
        position=(0.15, PEDESTAL_TOP + 0.03, -0.14), rotation=(20, -20, 0))
    return keyed(obj("Done_" + name, children=[pedestal(), holder, tag],
                     position=STAGE, active=False), "done%d" % i)


def completion_view():
    """Where the completion view puts the inspection camera, in the table's own space."""
    p = math.radians(VIEW_PITCH)
    at = (STAGE[0], STAGE[1] + VIEW_TARGET_HEIGHT + VIEW_DISTANCE * math.sin(p),
          STAGE[2] - VIEW_DISTANCE * math.cos(p))
    return keyed(obj("CompletionView", position=at, rotation=(VIEW_PITCH, 0, 0)), "cameraPos_on_complete")
