"""The light of the scenes: the light sources placed in the room and the surfaces that glow or
repeat their texture. Lights are scene objects with a Light (or AmbientLight) component; the
renderer shades with one key light per view (its shadow included) and adds the rest per vertex."""

import math

from scene import comp, obj

# What glows by itself and what repeats its texture, over the materials the rooms define.
SURFACES = {
    # Planks a hand wide, not a picture stretched across the room.
    "Room_Floor": {"tiling": [6, 6]},
    "Room_Wall": {"tiling": [3, 1]},
    "Room_TableMat": {"tiling": [2, 1]},
    "Room_Light": {"emission": [1.0, 0.96, 0.85]},
}


def finish_materials(materials):
    """The materials with SURFACES laid over them; names not defined are left out."""
    out = dict(materials)
    for name, extra in SURFACES.items():
        if name in out:
            out[name] = dict(out[name], **extra)
    return out


# The room's shell: it takes shadows, and casting them would only fill the shadow map (every
# light is inside the room).
RECEIVERS_ONLY = ("Floor", "Ceiling", "WallNorth", "WallSouth", "WallEast", "WallWest")


def receive_only(objects, names=RECEIVERS_ONLY):
    """Marks the mesh renderers of the objects with these names (at any depth) as casting no
    shadow; returns the objects."""
    for o in objects:
        if o.get("name") in names:
            for c in o.get("components", []):
                if c["type"] == "MeshRenderer":
                    c.setdefault("fields", {})["casts_shadow"] = False
        receive_only(o.get("children", []), names)
    return objects


def aim(direction):
    """Euler angles (degrees) that turn an object's forward (+z) along direction."""
    x, y, z = direction
    length = math.sqrt(x * x + y * y + z * z)
    pitch = math.degrees(math.asin(-y / length))
    yaw = math.degrees(math.atan2(x, z))
    return (round(pitch, 2), round(yaw, 2), 0)


def aim_at(source, target):
    return aim(tuple(t - s for s, t in zip(source, target)))


def light(name, kind, position, rotation, color, intensity, shadow=False, range_=10, spot_angle=60):
    fields = {"kind": kind, "color": list(color), "intensity": intensity, "casts_shadow": shadow}
    if kind != "Directional":
        fields["range"] = range_
    if kind == "Spot":
        fields["spot_angle"] = spot_angle
    return obj(name, [comp("Light", **fields)], position=position, rotation=rotation)


def ambient(name, sky, ground, intensity=1.0):
    return obj(name, [comp("AmbientLight", sky_color=list(sky), ground_color=list(ground),
                           intensity=intensity)])


def workshop_lights(lamp_shade, table_spot, window_centre, ceiling_panels):
    """The workshop: daylight from the window on the east wall (the room's shadow while
    walking), the desk lamp over the repair table (the shadow at the table), the ceiling panels
    filling in, and a cool sky over a warm wooden floor for the rest. The daylight is a wide spot
    just inside the window: it lights the room and not what is behind the walls."""
    wx, wy, wz = window_centre
    daylight_from = (wx - 0.25, wy + 0.4, wz)
    window_light = light("WindowLight", "Spot", daylight_from,
                         aim_at(daylight_from, (0.0, 0.0, wz - 0.6)),
                         (1.0, 0.94, 0.84), 7.0, shadow=True, range_=8.5, spot_angle=115)
    lamp = light("TableLamp", "Spot", lamp_shade, aim_at(lamp_shade, table_spot),
                 (1.0, 0.88, 0.7), 3.2, shadow=True, range_=2.6, spot_angle=80)
    panels = [light("CeilingFill", "Point", (x, y - 0.2, z), None, (1.0, 0.97, 0.9), 1.6, range_=5.5)
              for x, y, z in ceiling_panels]
    sky = ambient("Sky", (0.62, 0.66, 0.74), (0.42, 0.33, 0.25), 0.45)
    return obj("Lights", children=[sky, window_light, lamp] + panels)
