"""Meshes baked from boxes and cylinders, written as content/meshes/NAME.json.

Device parts carry their geometry in their own mesh so that a part object needs no scale:
its sub-pieces and the tool models then share the device's space (see devices.py)."""

import math


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


class MeshBuilder:
    """Convex pieces appended one by one; each triangle is wound so that cross(b - a, c - a)
    points away from its piece's centre, as the engine expects."""

    def __init__(self):
        self.positions = []
        self.indices = []

    def _triangle(self, a, b, c, centre):
        normal = _cross(_sub(b, a), _sub(c, a))
        mid = tuple((a[i] + b[i] + c[i]) / 3 for i in range(3))
        if _dot(normal, _sub(mid, centre)) < 0:
            b, c = c, b
        base = len(self.positions)
        self.positions += [a, b, c]
        self.indices += [base, base + 1, base + 2]

    def _quad(self, p, centre):
        self._triangle(p[0], p[1], p[2], centre)
        self._triangle(p[0], p[2], p[3], centre)

    def box(self, centre, size):
        cx, cy, cz = centre
        hx, hy, hz = size[0] / 2, size[1] / 2, size[2] / 2
        corner = lambda sx, sy, sz: (cx + sx * hx, cy + sy * hy, cz + sz * hz)
        faces = [
            [(1, -1, -1), (1, 1, -1), (1, 1, 1), (1, -1, 1)],
            [(-1, -1, -1), (-1, 1, -1), (-1, 1, 1), (-1, -1, 1)],
            [(-1, 1, -1), (1, 1, -1), (1, 1, 1), (-1, 1, 1)],
            [(-1, -1, -1), (1, -1, -1), (1, -1, 1), (-1, -1, 1)],
            [(-1, -1, 1), (1, -1, 1), (1, 1, 1), (-1, 1, 1)],
            [(-1, -1, -1), (1, -1, -1), (1, 1, -1), (-1, 1, -1)],
        ]
        for face in faces:
            self._quad([corner(*c) for c in face], centre)
        return self

    def cylinder(self, centre, radius, length, axis="y", segments=16):
        """A cylinder along the x, y or z axis."""
        def point(angle, along):
            u, v = radius * math.cos(angle), radius * math.sin(angle)
            if axis == "x":
                return (centre[0] + along, centre[1] + u, centre[2] + v)
            if axis == "y":
                return (centre[0] + u, centre[1] + along, centre[2] + v)
            return (centre[0] + u, centre[1] + v, centre[2] + along)

        h = length / 2
        k = "xyz".index(axis)
        cap_top = tuple(centre[i] + (h if i == k else 0) for i in range(3))
        cap_bottom = tuple(centre[i] - (h if i == k else 0) for i in range(3))
        for s in range(segments):
            a0 = 2 * math.pi * s / segments
            a1 = 2 * math.pi * (s + 1) / segments
            self._quad([point(a0, -h), point(a1, -h), point(a1, h), point(a0, h)], centre)
            self._triangle(cap_top, point(a0, h), point(a1, h), centre)
            self._triangle(cap_bottom, point(a0, -h), point(a1, -h), centre)
        return self

    def to_json(self):
        flat = [round(c, 4) for p in self.positions for c in p]
        return {"positions": flat, "indices": list(self.indices)}

    def centre(self):
        lo = [min(p[i] for p in self.positions) for i in range(3)]
        hi = [max(p[i] for p in self.positions) for i in range(3)]
        return tuple(round((lo[i] + hi[i]) / 2, 4) for i in range(3))

    def shifted(self, offset):
        """A copy moved by -offset: the same shape around a pivot at offset."""
        out = MeshBuilder()
        out.positions = [_sub(p, offset) for p in self.positions]
        out.indices = list(self.indices)
        return out
