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
# Fast enough that a drag's target is mostly held at the bound it heads for: the camera then
# eases there at half the remaining way a second, much the same at any frame rate.
PAN_SPEED = 1.5
# A drag across the whole screen (128 units of pointer axis) turns a device about half a turn.
TURN_SPEED = 80
# Beyond what the crosshair must reach: the pan eases toward its bound, faster the further the
# bound is, and a little room across keeps a far screw from being a slow crawl away.
MARGIN_X, MARGIN_Z = 0.1, 0.05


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
    """How far the camera must move from its start, across (x) and along (world z), to put the
    crosshair on any point of the device in any of its presentation views."""
    reach = math.tan(math.radians(CAMERA_PITCH))
    xs, zs = [], []
    for view in views:
        for p in device_points(template, meshes):
            x, y, z = rotated(p, view)
            xs.append(x)
            zs.append(z + y / reach)
    # No further forward than keeps the device's middle on screen with the camera's own lens.
    ahead = CAMERA_ABOVE / math.tan(math.radians(CAMERA_PITCH + CAMERA_FOV / 2))
    r = lambda v: round(v, 3)
    return {"MinX": r(min(xs) - MARGIN_X), "MaxX": r(max(xs) + MARGIN_X),
            "MinY": r(min(zs) - MARGIN_Z), "MaxY": r(min(max(zs) + MARGIN_Z, CAMERA_BACK - ahead - 0.01))}


def device_components(template, meshes, views, rest):
    return [comp("ObjectTransform", rotSpeed=TURN_SPEED, InitialRoattion=list(rest)),
            comp("PanBounds", **pan_bounds(template, meshes, views))]
