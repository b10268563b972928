"""Meshes baked from a few building blocks, written as content/meshes/NAME.json.

Device parts carry their geometry in their own mesh so that a part object needs no scale:
its sub-pieces and the tool models then share the device's space (see devices.py).

Every vertex carries its normal and uv. A triangle is wound from the normals it is given, so
that cross(b - a, c - a) points out of the surface as the engine expects, whatever the shape.
Smooth surfaces share their vertices; hard edges are two vertices with their own normals.
A `uv` argument is the rectangle (u0, v0, u1, v1) of the picture a block's main face shows;
`side_uv` the one its other faces take (a corner of plain colour, say)."""

import math

FULL_UV = (0.0, 0.0, 1.0, 1.0)


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _add(a, b):
    return (a[0] + b[0], a[1] + b[1], a[2] + b[2])


def _mul(a, k):
    return (a[0] * k, a[1] * k, a[2] * k)


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _unit(a):
    n = math.sqrt(_dot(a, a))
    return (a[0] / n, a[1] / n, a[2] / n) if n > 1e-12 else (0.0, 1.0, 0.0)


def _lerp_uv(uv, s, t):
    return (uv[0] + (uv[2] - uv[0]) * s, uv[1] + (uv[3] - uv[1]) * t)


AXES = "xyz"
# The axes a picture's u and v run along on a face across each axis, so that it reads upright
# from the front (-z) or from above.
PICTURE_AXES = {0: (2, 1), 1: (0, 2), 2: (0, 1)}


def _frame(axis):
    """Two axes across `axis` and the axis itself, as index triples (u, v, w)."""
    k = AXES.index(axis)
    return ((k + 1) % 3, (k + 2) % 3, k)


def _point(frame, u, v, w, centre):
    p = [0.0, 0.0, 0.0]
    p[frame[0]], p[frame[1]], p[frame[2]] = u, v, w
    return (centre[0] + p[0], centre[1] + p[1], centre[2] + p[2])


class MeshBuilder:
    def __init__(self):
        self.positions = []
        self.normals = []
        self.uvs = []
        self.indices = []

    # ---- the raw pieces ----

    def vertex(self, p, n, uv=(0.0, 0.0)):
        self.positions.append(tuple(p))
        self.normals.append(_unit(n))
        self.uvs.append(tuple(uv))
        return len(self.positions) - 1

    def triangle(self, a, b, c):
        """Wound so that its face normal agrees with its vertices' normals."""
        pa, pb, pc = self.positions[a], self.positions[b], self.positions[c]
        face = _cross(_sub(pb, pa), _sub(pc, pa))
        if _dot(face, face) < 1e-24:
            return
        want = _add(_add(self.normals[a], self.normals[b]), self.normals[c])
        if _dot(face, want) < 0:
            b, c = c, b
        self.indices += [a, b, c]

    def quad(self, a, b, c, d):
        """Four vertices in order around the quad."""
        self.triangle(a, b, c)
        self.triangle(a, c, d)

    def strip(self, row0, row1, closed=False):
        """Quads between two rows of vertex indices of the same length."""
        n = len(row0)
        for i in range(n if closed else n - 1):
            j = (i + 1) % n
            self.quad(row0[i], row0[j], row1[j], row1[i])

    def fan(self, centre, ring, closed=True):
        n = len(ring)
        for i in range(n if closed else n - 1):
            self.triangle(centre, ring[i], ring[(i + 1) % n])

    # ---- building blocks ----

    def box(self, centre, size, uv=FULL_UV, side_uv=None, top_axis="y"):
        """A box with hard edges; the +top_axis face shows `uv`, the others `side_uv` (or `uv`)."""
        half = [s / 2 for s in size]
        top = AXES.index(top_axis)
        for k in range(3):
            for sign in (1, -1):
                f = ((k + 1) % 3, (k + 2) % 3, k)
                rect = uv if (k == top and sign > 0) or side_uv is None else side_uv
                n = [0.0, 0.0, 0.0]
                n[k] = sign
                pu, pv = PICTURE_AXES[k]
                ids = []
                for su, sv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
                    p = _point(f, su * half[f[0]], sv * half[f[1]], sign * half[k], centre)
                    t = [(p[i] - centre[i]) / size[i] + 0.5 for i in range(3)]
                    ids.append(self.vertex(p, n, _lerp_uv(rect, t[pu], t[pv])))
                self.quad(*ids)
        return self

    def cylinder(self, centre, radius, length, axis="y", segments=16, bevel=0.0, uv=FULL_UV,
                 side_uv=None):
        """A cylinder along x, y or z; `bevel` cuts its rims at 45 degrees."""
        h, b = length / 2, min(bevel, radius * 0.5, length * 0.25)
        profile = [(0.0, h), (radius - b, h), (radius, h - b), (radius, -h + b), (radius - b, -h), (0.0, -h)]
        return self.lathe(centre, profile, axis, segments, uv=uv, side_uv=side_uv)

    def lathe(self, centre, profile, axis="y", segments=16, smooth=False, uv=FULL_UV, side_uv=None,
              inward=False):
        """A surface turned about `axis` from (radius, height) points, top first. Each step of the
        profile is its own band with its own normals unless `smooth`; flat end caps (radius 0 at
        the ends) show `uv` as a disc; the bands show `side_uv`. `inward` makes it face its axis
        (the inside of a bin)."""
        f = _frame(axis)
        flip = -1 if inward else 1
        side = side_uv or uv
        angles = [2 * math.pi * s / segments for s in range(segments + 1)]

        def ring_point(r, y, a):
            return _point(f, r * math.cos(a), r * math.sin(a), y, centre)

        def band_normal(p0, p1, a):
            dr, dy = p1[0] - p0[0], p1[1] - p0[1]
            nr, ny = -dy * flip, dr * flip   # outward for a profile that runs top, out, down
            return _point(f, nr * math.cos(a), nr * math.sin(a), ny, (0, 0, 0))

        def cap_uv(r, a, rmax):
            k = 0.5 * r / rmax if rmax > 0 else 0
            return _lerp_uv(uv, 0.5 + k * math.cos(a), 0.5 + k * math.sin(a))

        rmax = max(r for r, _ in profile)
        n = len(profile)
        total = sum(math.dist(profile[i], profile[i + 1]) for i in range(n - 1)) or 1
        along = [0.0]
        for i in range(n - 1):
            along.append(along[-1] + math.dist(profile[i], profile[i + 1]) / total)
        for i in range(n - 1):
            p0, p1 = profile[i], profile[i + 1]
            if abs(p0[1] - p1[1]) < 1e-9 and (p0[0] == 0 or p1[0] == 0):
                # a flat end: a disc
                y, r = p0[1], max(p0[0], p1[0])
                normal = _point(f, 0, 0, (1 if i == 0 else -1) * flip, (0, 0, 0))
                mid = self.vertex(_point(f, 0, 0, y, centre), normal, _lerp_uv(uv, 0.5, 0.5))
                ring = [self.vertex(ring_point(r, y, a), normal, cap_uv(r, a, rmax)) for a in angles]
                self.fan(mid, ring, closed=False)
                continue
            if segments <= 6 and not smooth:
                # So few sides read as flats (a hex head), each with its own normal.
                for k in range(segments):
                    mid = (angles[k] + angles[k + 1]) / 2
                    normal = band_normal(p0, p1, mid)
                    quad = [self.vertex(ring_point(q[0], q[1], a), normal,
                                        _lerp_uv(side, t / segments, 1 - along[i + j]))
                            for j, q, a, t in ((0, p0, angles[k], k), (0, p0, angles[k + 1], k + 1),
                                               (1, p1, angles[k + 1], k + 1), (1, p1, angles[k], k))]
                    self.quad(*quad)
                continue
            rows = []
            for j, q in ((0, p0), (1, p1)):
                row = []
                for s, a in enumerate(angles):
                    if smooth:
                        prev = profile[max(i + j - 1, 0)]
                        nxt = profile[min(i + j + 1, n - 1)]
                        normal = band_normal(prev, nxt, a)
                    else:
                        normal = band_normal(p0, p1, a)
                    row.append(self.vertex(ring_point(q[0], q[1], a), normal,
                                           _lerp_uv(side, s / segments, 1 - along[i + j])))
                rows.append(row)
            self.strip(rows[0], rows[1])
        return self

    def rounded_box(self, centre, size, radius, steps=2, open_face=None, wall=0.0, uv=FULL_UV,
                    side_uv=None, top_axis="y"):
        """A box with every edge rounded by `radius` (in `steps` per quarter). With `open_face`
        (an outward normal) that face is left open as a tub whose walls are `wall` thick, with
        square inner edges at the rim and rounded ones inside."""
        half = [s / 2 for s in size]
        r = min(radius, *half)
        open_axis = open_sign = None
        if open_face:
            open_axis = [abs(c) for c in open_face].index(1)
            open_sign = open_face[open_axis]
        self._rounded(centre, half, r, steps, open_axis, open_sign, False, uv, side_uv, top_axis)
        if open_face is None:
            return self
        inner_half = [h - wall for h in half]
        inner_centre = list(centre)
        inner_half[open_axis] = half[open_axis] - wall / 2
        inner_centre[open_axis] += open_sign * wall / 2
        ri = max(r - wall, r * 0.35)
        inner_loop = self._rounded(tuple(inner_centre), inner_half, ri, steps, open_axis, open_sign,
                                   True, side_uv or uv, side_uv or uv, top_axis)
        outer_loop = self._open_loop(centre, half, r, steps, open_axis, open_sign)
        inner_loop = self._open_loop(tuple(inner_centre), inner_half, ri, steps, open_axis, open_sign)
        normal = [0.0, 0.0, 0.0]
        normal[open_axis] = open_sign
        rim_uv = _lerp_uv(side_uv or uv, 0.5, 0.5)
        a = [self.vertex(p, normal, rim_uv) for p in outer_loop]
        b = [self.vertex(p, normal, rim_uv) for p in inner_loop]
        self.strip(a, b, closed=True)
        return self

    @staticmethod
    def _coords(h, r, steps, round_lo=True, round_hi=True):
        inner = h - r
        lo = [-(inner + r * k / steps) for k in range(steps, 0, -1)] if round_lo else [-h]
        hi = [inner + r * k / steps for k in range(1, steps + 1)] if round_hi else [h]
        return lo + [-inner, inner] + hi

    @staticmethod
    def _map(q, half, r, open_axis, open_sign):
        c = []
        for k in range(3):
            lo, hi = -(half[k] - r), half[k] - r
            if k == open_axis:
                if open_sign > 0:
                    hi = half[k]
                else:
                    lo = -half[k]
            c.append(min(max(q[k], lo), hi))
        d = _sub(q, c)
        n = _unit(d)
        return _add(c, _mul(n, r)), n

    def _axis_coords(self, half, r, steps, k, open_axis, open_sign):
        return self._coords(half[k], r, steps, not (k == open_axis and open_sign < 0),
                            not (k == open_axis and open_sign > 0))

    def _rounded(self, centre, half, r, steps, open_axis, open_sign, inward, uv, side_uv, top_axis):
        top = AXES.index(top_axis)
        for k in range(3):
            for sign in (1, -1):
                if k == open_axis and sign == open_sign:
                    continue
                f = ((k + 1) % 3, (k + 2) % 3, k)
                us = self._axis_coords(half, r, steps, f[0], open_axis, open_sign)
                vs = self._axis_coords(half, r, steps, f[1], open_axis, open_sign)
                rect = uv if (k == top and sign > 0) or side_uv is None else side_uv
                grid = []
                for v in vs:
                    row = []
                    for u in us:
                        q = [0.0, 0.0, 0.0]
                        q[f[0]], q[f[1]], q[k] = u, v, sign * half[k]
                        p, n = self._map(q, half, r, open_axis, open_sign)
                        if inward:
                            n = _mul(n, -1)
                        pu, pv = PICTURE_AXES[k]
                        t = (q[pu] / (2 * half[pu]) + 0.5, q[pv] / (2 * half[pv]) + 0.5)
                        row.append(self.vertex(_add(p, centre), n, _lerp_uv(rect, *t)))
                    grid.append(row)
                for a, b in zip(grid, grid[1:]):
                    self.strip(a, b)

    def _open_loop(self, centre, half, r, steps, open_axis, open_sign):
        """The rim of the open face, in order around it."""
        k = open_axis
        f = ((k + 1) % 3, (k + 2) % 3, k)
        us = self._axis_coords(half, r, steps, f[0], open_axis, open_sign)
        vs = self._axis_coords(half, r, steps, f[1], open_axis, open_sign)
        border = [(u, vs[0]) for u in us] + [(us[-1], v) for v in vs[1:]]
        border += [(u, vs[-1]) for u in reversed(us[:-1])] + [(us[0], v) for v in reversed(vs[1:-1])]
        loop = []
        for u, v in border:
            q = [0.0, 0.0, 0.0]
            q[f[0]], q[f[1]], q[k] = u, v, open_sign * half[k]
            p, _ = self._map(q, half, r, open_axis, open_sign)
            loop.append(_add(p, centre))
        return loop

    def slab(self, centre, size, corner, axis="z", bevel=0.0, segments=3, uv=FULL_UV, side_uv=None,
             both_faces=True, faces=(1, -1)):
        """A plate across `axis` whose outline is a rectangle with corners rounded by `corner`,
        its faces' edges bevelled by `bevel`. The +axis face shows `uv`, the -axis face too when
        `both_faces`, else `side_uv`; `faces` says which of the two are made (none: only its
        edge, round something else's face)."""
        f = _frame(axis)
        hu, hv, hw = size[f[0]] / 2, size[f[1]] / 2, size[f[2]] / 2
        corner = min(corner, hu, hv)
        b = min(bevel, hw * 0.9, corner if corner > 0 else bevel)
        side = side_uv or uv

        def outline(inset):
            pts = []
            cr = max(corner - inset, 0.0)
            for cu, cv, a0 in ((1, 1, 0), (-1, 1, 90), (-1, -1, 180), (1, -1, 270)):
                ou, ov = cu * (hu - corner), cv * (hv - corner)
                for s in range(segments + 1):
                    a = math.radians(a0 + 90 * s / segments)
                    pts.append((ou + cr * math.cos(a), ov + cr * math.sin(a), math.cos(a), math.sin(a)))
            if corner <= 0:
                pts = [(cu * (hu - inset), cv * (hv - inset), cu, cv)
                       for cu, cv in ((1, 1), (-1, 1), (-1, -1), (1, -1))]
            return pts

        full, inner = outline(0.0), outline(b)

        def tex(rect, pu, pv):
            s, t = 0.5 + 0.5 * pu / hu, 0.5 + 0.5 * pv / hv
            return _lerp_uv(rect, s, t) if axis == "z" else _lerp_uv(rect, t, s)

        def ring(pts, w, normal_w):
            ids = []
            for pu, pv, nu, nv in pts:
                n = _point(f, nu, nv, normal_w, (0, 0, 0))
                ids.append(self.vertex(_point(f, pu, pv, w, centre), n,
                                       tex(side, pu, pv)))
            return ids

        for sign in faces:
            face_rect = uv if sign > 0 or both_faces else side
            normal = _point(f, 0, 0, sign, (0, 0, 0))
            w = sign * hw
            pts = inner
            mid = self.vertex(_point(f, 0, 0, w, centre), normal, _lerp_uv(face_rect, 0.5, 0.5))
            cap = [self.vertex(_point(f, pu, pv, w, centre), normal,
                               tex(face_rect, pu, pv))
                   for pu, pv, _, _ in pts]
            self.fan(mid, cap)
            if b > 0:
                self.strip(ring(inner, w, sign), ring(full, w - sign * b, sign), closed=True)
        self.strip(ring(full, hw - b, 0), ring(full, -hw + b, 0), closed=True)
        return self

    def blob(self, centre, radius, height, axis="y", segments=10, rows=4, pad=0.0):
        """A solder joint: a smooth dome `height` tall on a flat pad of radius `pad`."""
        profile = [(0.0, height)]
        for i in range(1, rows + 1):
            a = (math.pi / 2) * i / rows
            profile.append((radius * math.sin(a), height * math.cos(a) ** 0.8))
        if pad > radius:
            profile += [(pad, 0.0), (pad, -0.0006)]
        profile.append((0.0, -0.0006 if pad > radius else 0.0))
        return self.lathe(centre, profile, axis, segments, smooth=True)

    def screw(self, centre, radius, axis="y", head=0.004, skirt=0.0, shank=0.006, slot=True,
              segments=12):
        """A pan-head screw standing up `axis` from `centre`: a domed head `head` tall with a cut
        slot, its side reaching `skirt` further down (into the surface it holds), over a thin
        shank."""
        h, r = head, radius
        top = h * 0.78
        profile = [(r * 0.72, top), (r * 0.9, h * 0.62), (r, h * 0.3), (r, -skirt), (r * 0.42, -skirt),
                   (r * 0.42, -skirt - shank), (0.0, -skirt - shank - r * 0.2)]
        self.lathe(centre, profile, axis, segments, smooth=False)
        f = _frame(axis)
        rt = r * 0.72
        if not slot:
            disc = [self.vertex(_point(f, rt * math.cos(a), rt * math.sin(a), top, centre),
                                _point(f, 0, 0, 1, (0, 0, 0)))
                    for a in (2 * math.pi * s / segments for s in range(segments))]
            self.fan(self.vertex(_point(f, 0, 0, top, centre), _point(f, 0, 0, 1, (0, 0, 0))), disc)
            return self
        w, depth = r * 0.18, h * 0.55
        up = _point(f, 0, 0, 1, (0, 0, 0))
        # the top's two halves either side of the slot
        for side in (1, -1):
            pts = [(side * w, -math.sqrt(rt * rt - w * w))]
            a0 = math.asin(w / rt)
            for s in range(segments // 2 + 1):
                a = -math.pi / 2 + a0 + (math.pi - 2 * a0) * s / (segments // 2)
                pts.append((side * rt * math.cos(a), rt * math.sin(a)))
            pts.append((side * w, math.sqrt(rt * rt - w * w)))
            ids = [self.vertex(_point(f, u, v, top, centre), up) for u, v in pts]
            mid = self.vertex(_point(f, side * (w + rt) / 2, 0, top, centre), up)
            self.fan(mid, ids)
        length = math.sqrt(rt * rt - w * w)
        bottom = top - depth
        for side in (1, -1):   # the slot's long walls, facing into it
            n = _point(f, -side, 0, 0, (0, 0, 0))
            ids = [self.vertex(_point(f, side * w, v, y, centre), n)
                   for v, y in ((-length, top), (length, top), (length, bottom), (-length, bottom))]
            self.quad(*ids)
        for end in (1, -1):    # its ends
            n = _point(f, 0, -end, 0, (0, 0, 0))
            ids = [self.vertex(_point(f, u, end * length, y, centre), n)
                   for u, y in ((-w, top), (w, top), (w, bottom), (-w, bottom))]
            self.quad(*ids)
        floor = [self.vertex(_point(f, u, v, bottom, centre), up)
                 for u, v in ((-w, -length), (w, -length), (w, length), (-w, length))]
        self.quad(*floor)
        return self

    def torus(self, centre, radius, tube, axis="y", segments=16, sides=8):
        f = _frame(axis)
        rows = []
        for s in range(segments + 1):
            a = 2 * math.pi * s / segments
            row = []
            for t in range(sides + 1):
                b = 2 * math.pi * t / sides
                rr = radius + tube * math.cos(b)
                p = _point(f, rr * math.cos(a), rr * math.sin(a), tube * math.sin(b), centre)
                n = _point(f, math.cos(b) * math.cos(a), math.cos(b) * math.sin(a), math.sin(b), (0, 0, 0))
                row.append(self.vertex(p, n, (s / segments, t / sides)))
            rows.append(row)
        for a, b in zip(rows, rows[1:]):
            self.strip(a, b)
        return self

    def tube(self, points, radius, sides=6, uv=FULL_UV):
        """A smooth tube along a polyline, open at its ends (a cable)."""
        rows = []
        for i, p in enumerate(points):
            a = points[max(i - 1, 0)]
            b = points[min(i + 1, len(points) - 1)]
            t = _unit(_sub(b, a))
            ref = (0, 1, 0) if abs(t[1]) < 0.9 else (1, 0, 0)
            u = _unit(_cross(t, ref))
            v = _cross(t, u)
            row = []
            for s in range(sides + 1):
                ang = 2 * math.pi * s / sides
                n = _add(_mul(u, math.cos(ang)), _mul(v, math.sin(ang)))
                row.append(self.vertex(_add(p, _mul(n, radius)), n,
                                       _lerp_uv(uv, s / sides, i / max(len(points) - 1, 1))))
            rows.append(row)
        for a, b in zip(rows, rows[1:]):
            self.strip(a, b)
        return self

    def sphere(self, centre, radii, rows=6, segments=10, jitter=None):
        """An ellipsoid; `jitter(direction)` may push each point in or out (crumpled paper)."""
        grid = []
        for i in range(rows + 1):
            lat = math.pi * i / rows - math.pi / 2
            row = []
            for s in range(segments + 1):
                lon = 2 * math.pi * (s % segments) / segments
                d = (math.cos(lat) * math.cos(lon), math.sin(lat), math.cos(lat) * math.sin(lon))
                k = jitter(d, i, s % segments) if jitter and 0 < i < rows else 1.0
                p = (centre[0] + d[0] * radii[0] * k, centre[1] + d[1] * radii[1] * k,
                     centre[2] + d[2] * radii[2] * k)
                row.append((p, d))
            grid.append(row)
        if jitter:
            # faceted, as folded paper is: each triangle its own normal
            for a, b in zip(grid, grid[1:]):
                for s in range(segments):
                    quad = [a[s][0], a[s + 1][0], b[s + 1][0], b[s][0]]
                    for tri in ((0, 1, 2), (0, 2, 3)):
                        pts = [quad[t] for t in tri]
                        n = _cross(_sub(pts[1], pts[0]), _sub(pts[2], pts[0]))
                        mid = _mul(_add(_add(pts[0], pts[1]), pts[2]), 1 / 3)
                        if _dot(n, _sub(mid, centre)) < 0:
                            n = _mul(n, -1)
                        ids = [self.vertex(p, n, (0.5, 0.5)) for p in pts]
                        self.triangle(*ids)
            return self
        ids = [[self.vertex(p, d, (s / segments, i / rows)) for s, (p, d) in enumerate(row)]
               for i, row in enumerate(grid)]
        for a, b in zip(ids, ids[1:]):
            self.strip(a, b)
        return self

    def grid_plane(self, centre, size, cells, axis="y", uv=FULL_UV, per_cell=False):
        """A flat rectangle facing +axis cut into cells (so that light given per vertex falls
        across it), showing `uv` across the whole, or in each cell when `per_cell`."""
        f = _frame(axis)
        hu, hv = size[f[0]] / 2, size[f[1]] / 2
        n = _point(f, 0, 0, 1, (0, 0, 0))
        for i in range(cells[0]):
            for j in range(cells[1]):
                u0, u1 = -hu + 2 * hu * i / cells[0], -hu + 2 * hu * (i + 1) / cells[0]
                v0, v1 = -hv + 2 * hv * j / cells[1], -hv + 2 * hv * (j + 1) / cells[1]
                corners = ((u0, v0, 0, 0), (u1, v0, 1, 0), (u1, v1, 1, 1), (u0, v1, 0, 1))
                if not per_cell:
                    corners = [(u, v, (u + hu) / (2 * hu), (v + hv) / (2 * hv)) for u, v, _, _ in corners]
                ids = [self.vertex(_point(f, u, v, 0, centre), n, _lerp_uv(uv, *(t, s) if axis == "y" else (s, t)))
                       for u, v, s, t in corners]
                self.quad(*ids)
        return self

    def turn_since(self, first, axis, degrees, pivot=(0.0, 0.0, 0.0)):
        """Turns the vertices made since vertex `first` about an axis through `pivot`."""
        f = _frame(axis)
        c, s = math.cos(math.radians(degrees)), math.sin(math.radians(degrees))

        def turn(v, origin):
            d = [v[i] - origin[i] for i in range(3)]
            u, w = d[f[0]], d[f[1]]
            d[f[0]], d[f[1]] = u * c - w * s, u * s + w * c
            return tuple(origin[i] + d[i] for i in range(3))

        for i in range(first, len(self.positions)):
            self.positions[i] = turn(self.positions[i], pivot)
            self.normals[i] = turn(self.normals[i], (0.0, 0.0, 0.0))
        return self

    def mark(self):
        return len(self.positions)

    # ---- output ----

    def triangle_count(self):
        return len(self.indices) // 3

    def to_json(self):
        return {"positions": [round(c, 4) for p in self.positions for c in p],
                "normals": [round(c, 3) + 0.0 for n in self.normals for c in n],
                "uvs": [round(c, 3) + 0.0 for uv in self.uvs for c in uv],
                "indices": list(self.indices)}

    def centre(self):
        lo = [min(p[i] for p in self.positions) for i in range(3)]
        hi = [max(p[i] for p in self.positions) for i in range(3)]
        return tuple(round((lo[i] + hi[i]) / 2, 4) for i in range(3))

    def shifted(self, offset):
        """A copy moved by -offset: the same shape around a pivot at offset."""
        out = MeshBuilder()
        out.positions = [_sub(p, offset) for p in self.positions]
        out.normals = list(self.normals)
        out.uvs = list(self.uvs)
        out.indices = list(self.indices)
        return out
