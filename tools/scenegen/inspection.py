"""The inspection view at the repair table: the inspection camera's place and lens, its pan and
zoom controller, and what each device template carries for it (the drag turn and the pan bounds
that keep every piece within reach of the crosshair)."""

import math

from scene import comp

CAMERA_ABOVE = 0.3      # the inspection camera's height over the device spot
CAMERA_PITCH = 30       # degrees down; the crosshair's ray meets the device spot
CAMERA_BACK = round(CAMERA_ABOVE / math.tan(math.radians(CAMERA_PITCH)), 4)
CAMERA_FOV = 40
# The zoom's range holds the lens the camera starts with and the completion view's 35.
ZOOM_MIN, ZOOM_MAX = 20, 55
# The pan speed before a device sets its own for its distance (PanBounds.Grip).
PAN_SPEED = 0.01
# How far the crosshair travels over the device for the pointer's travel over the screen: a little
# less than as far, so that a small screw is not a twitch away.
GRIP = 0.6
# A drag across the whole screen (128 units of pointer axis) turns a device about half a turn.
TURN_SPEED = 80
# Beyond what the crosshair must reach: the edge of a piece is not its last pixel.
MARGIN = 0.02


def camera_components(room):
    """`room`: the reference pixels the interface covers along each edge, left free by the
    framing of each placed device."""
    return [comp("VirtualCamera", priority=20, field_of_view=CAMERA_FOV),
            comp("RigidBody", kinematic=True, affected_by_gravity=False),
            comp("SandBoxCameraVolumeController", currentMoveSpeed=PAN_SPEED,
                 prespectiveZoomMinBound=ZOOM_MIN, prespectiveZoomMaxBound=ZOOM_MAX,
                 MinX=-0.2, MaxX=0.2, MinY=-0.3, MaxY=0.3),
            comp("DeviceFraming", **room)]


def drag_bindings(controller):
    """The touch area's drag events, bound to the camera controller at `controller`."""
    def op(name):
        return {"target": {"path": controller, "component": "SandBoxCameraVolumeController"},
                "operation": name}
    return {"on_drag_start": [op("BegainDrag")], "on_drag": [op("OnEventDragorTouch")],
            "on_drag_end": [op("EndDrag")]}


def rotated(p, euler):
    """p turned by Euler degrees applied z, then x, then y, as the engine turns them."""
    x, y, z = p
    ex, ey, ez = (math.radians(a) for a in euler)
    x, y = x * math.cos(ez) - y * math.sin(ez), x * math.sin(ez) + y * math.cos(ez)
    y, z = y * math.cos(ex) - z * math.sin(ex), y * math.sin(ex) + z * math.cos(ex)
    x, z = x * math.cos(ey) + z * math.sin(ey), -x * math.sin(ey) + z * math.cos(ey)
    return (x, y, z)


def device_points(template, meshes):
    """Points on every piece that can be pressed (every child but the last, the shell), in the
    device's own space."""
    points = []

    def walk(o, origin):
        t = o.get("transform", {})
        at = tuple(origin[i] + t.get("position", (0, 0, 0))[i] for i in range(3))
        if o.get("active", True) is False:
            return
        for c in o.get("components", []):
            if c["type"] != "MeshRenderer":
                continue
            mesh = c["fields"]["mesh"]
            if mesh in meshes:
                points.extend(tuple(at[i] + p[i] for i in range(3)) for p in meshes[mesh].positions)
            else:  # a scaled primitive: its corners are near enough
                s = t.get("scale", (1, 1, 1))
                r = max(s) / 2
                points.extend((at[0] + dx * r, at[1] + dy * r, at[2] + dz * r)
                              for dx in (-1, 1) for dy in (-1, 1) for dz in (-1, 1))
        for child in o.get("children", []):
            walk(child, at)

    for child in template.get("children", [])[:-1]:
        walk(child, (0, 0, 0))
    return points


def pan_bounds(template, meshes, views):
    """How far the camera must move from its start, across (x) and along world z, to put the
    crosshair on any point of the device in any of its presentation views. The pan keeps the
    camera in the plane across its line of sight, so a point is reached where the camera's
    height and z put it level with the point along the camera's up."""
    up_y, up_z = math.cos(math.radians(CAMERA_PITCH)), math.sin(math.radians(CAMERA_PITCH))
    xs, zs = [], []
    for view in views:
        for p in device_points(template, meshes):
            x, y, z = rotated(p, view)
            xs.append(x)
            zs.append(up_z * (y * up_y + z * up_z))
    r = lambda v: round(v, 3)
    return {"MinX": r(min(xs) - MARGIN), "MaxX": r(max(xs) + MARGIN),
            "MinY": r(min(zs) - MARGIN), "MaxY": r(max(zs) + MARGIN)}


def device_components(template, meshes, views, rest):
    return [comp("ObjectTransform", rotSpeed=TURN_SPEED, InitialRoattion=list(rest)),
            comp("PanBounds", Grip=GRIP, **pan_bounds(template, meshes, views))]
