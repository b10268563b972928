"""Writes a MeshBuilder as binary glTF 2.0 (.glb), the format modelling programs exchange.

glTF is right-handed with +z towards the viewer and its texture rows from the top; the game is
left-handed with its rows from the bottom, so z and v are mirrored here and back by the reader.
A mirror also turns the winding round, so each triangle's corners are given in the other order.

Numbers are stored as small integers where that loses nothing the old text kept
(KHR_mesh_quantization): positions in tenths of a millimetre, with the node's scale turning them
back into metres; normals as normalized bytes (a little under half a degree, finer than a
vertex normal's shading shows); texture coordinates as normalized unsigned shorts
when they lie within the picture.
"""

import json
import math
import struct

POSITION_STEP = 1e-4  # metres: the precision the meshes are made to
SHORT_MAX = 32767
BYTE_MAX = 127
QUANTIZATION = "KHR_mesh_quantization"

# glTF's numbers for component types and buffer targets.
BYTE_TYPES = {"b": 5120, "h": 5122, "H": 5123, "I": 5125, "f": 5126}
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963


class _Packer:
    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def add(self, rows, fmt, width, kind, normalized=False, stride=None, target=ARRAY_BUFFER,
            bounds=False):
        """Adds one accessor of `rows` (tuples of `width` numbers packed as `fmt`)."""
        while len(self.data) % 4:
            self.data.append(0)
        size = struct.calcsize("<" + fmt * width)
        stride = stride or size
        start = len(self.data)
        pad = b"\0" * (stride - size)
        for row in rows:
            self.data += struct.pack("<" + fmt * width, *row) + pad
        view = {"buffer": 0, "byteOffset": start, "byteLength": len(self.data) - start,
                "target": target}
        if target == ARRAY_BUFFER and stride != size:
            view["byteStride"] = stride
        self.views.append(view)
        accessor = {"bufferView": len(self.views) - 1, "componentType": BYTE_TYPES[fmt],
                    "count": len(rows), "type": kind}
        if normalized:
            accessor["normalized"] = True
        if bounds:
            accessor["min"] = [min(r[i] for r in rows) for i in range(width)]
            accessor["max"] = [max(r[i] for r in rows) for i in range(width)]
        self.accessors.append(accessor)
        return len(self.accessors) - 1


def _unit(n):
    length = math.sqrt(sum(c * c for c in n))
    return tuple(c / length for c in n) if length > 1e-9 else (0.0, 1.0, 0.0)


def glb_bytes(mesh, name):
    """The mesh as one node holding one mesh of one triangle list."""
    packer = _Packer()
    quantized = False
    # Rounded to the step as decimals first, as the meshes have always been, then counted in steps.
    steps = [tuple(round(round(c, 4) / POSITION_STEP) for c in (p[0], p[1], -p[2]))
             for p in mesh.positions]
    node = {"name": name, "mesh": 0}
    if all(abs(c) <= SHORT_MAX for s in steps for c in s):
        position = packer.add(steps, "h", 3, "VEC3", stride=8, bounds=True)
        node["scale"] = [POSITION_STEP] * 3
        quantized = True
    else:
        metres = [(s[0] * POSITION_STEP, s[1] * POSITION_STEP, s[2] * POSITION_STEP) for s in steps]
        position = packer.add([tuple(struct.unpack("<3f", struct.pack("<3f", *m))) for m in metres],
                              "f", 3, "VEC3", bounds=True)
    normals = [_unit((n[0], n[1], -n[2])) for n in mesh.normals]
    normal = packer.add([tuple(round(c * BYTE_MAX) for c in n) for n in normals], "b", 3, "VEC3",
                        normalized=True, stride=4)
    quantized = True
    uvs = [(round(uv[0], 3), 1.0 - round(uv[1], 3)) for uv in mesh.uvs]
    if all(0.0 <= c <= 1.0 for uv in uvs for c in uv):
        texcoord = packer.add([tuple(round(c * 65535) for c in uv) for uv in uvs], "H", 2, "VEC2",
                              normalized=True)
    else:
        texcoord = packer.add(uvs, "f", 2, "VEC2")
    index_format = "H" if len(mesh.positions) <= 65535 else "I"
    # The mirror turns the winding round: each triangle's last two corners swap.
    triangles = [(mesh.indices[i], mesh.indices[i + 2], mesh.indices[i + 1])
                 for i in range(0, len(mesh.indices), 3)]
    indices = packer.add([(i,) for t in triangles for i in t], index_format, 1, "SCALAR",
                         target=ELEMENT_ARRAY_BUFFER)
    while len(packer.data) % 4:
        packer.data.append(0)

    doc = {
        "asset": {"version": "2.0", "generator": "voltaryx scenegen"},
        "scene": 0,
        "scenes": [{"nodes": [0]}],
        "nodes": [node],
        "meshes": [{"name": name, "primitives": [{
            "attributes": {"POSITION": position, "NORMAL": normal, "TEXCOORD_0": texcoord},
            "indices": indices, "mode": 4}]}],
        "accessors": packer.accessors,
        "bufferViews": packer.views,
        "buffers": [{"byteLength": len(packer.data)}],
    }
    if quantized:
        doc["extensionsUsed"] = [QUANTIZATION]
        doc["extensionsRequired"] = [QUANTIZATION]
    text = json.dumps(doc, separators=(",", ":")).encode()
    text += b" " * (-len(text) % 4)
    body = (struct.pack("<I4s", len(text), b"JSON") + text +
            struct.pack("<I4s", len(packer.data), b"BIN\0") + bytes(packer.data))
    return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body
