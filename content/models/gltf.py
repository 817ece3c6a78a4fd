"""Writes a mesh as binary glTF."""

import io
import json
import math
import struct

import numpy as np

COMPONENTS = {"<f4": 5126, "<u2": 5123}
TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
KEYS = 16


class _File:
    def __init__(self):
        self.bytes = b""
        self.members = {"asset": {"version": "2.0"}, "scene": 0, "bufferViews": [], "accessors": []}

    def view(self, data):
        self.members["bufferViews"].append({"buffer": 0, "byteOffset": len(self.bytes), "byteLength": len(data)})
        self.bytes += data + bytes(-len(data) % 4)
        return len(self.members["bufferViews"]) - 1

    def accessor(self, rows, kind="<f4"):
        table = np.array(rows, kind).reshape(len(rows), -1)
        entry = {"bufferView": self.view(table.tobytes()), "componentType": COMPONENTS[kind], "count": len(rows)}
        bounds = {"min": table.min(0).tolist(), "max": table.max(0).tolist()}
        self.members["accessors"].append(entry | bounds | {"type": TYPES[table.shape[1]]})
        return len(self.members["accessors"]) - 1

    def packed(self):
        text = json.dumps(self.members | {"buffers": [{"byteLength": len(self.bytes)}]}).encode()
        text += b" " * (-len(text) % 4)
        body = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.bytes), b"BIN") + self.bytes
        return struct.pack("<4sII", b"glTF", 2, 12 + len(body)) + body


def _add_skin(file, mesh):
    """The joints become the nodes that follow the mesh's own."""
    names = list(mesh.joints)
    inverse_binds = []
    for name, (parent, position) in mesh.joints.items():
        node = {"name": name, "translation": (position - (mesh.joints[parent][1] if parent else 0)).tolist()}
        if children := [1 + i for i, other in enumerate(names) if mesh.joints[other][0] == name]:
            node["children"] = children
        file.members["nodes"].append(node)
        inverse_binds.append([1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *-position, 1])
    joints = list(range(1, len(names) + 1))
    file.members["skins"] = [{"joints": joints, "inverseBindMatrices": file.accessor(inverse_binds)}]
    file.members["nodes"][0]["skin"] = 0
    file.members["scenes"][0]["nodes"].append(1)
    return {
        "JOINTS_0": file.accessor([(names.index(corner[3]), 0, 0, 0) for corner in mesh.corners], "<u2"),
        "WEIGHTS_0": file.accessor([(1, 0, 0, 0)] * len(mesh.corners)),
    }


def _add_swings(file, mesh, swings):
    """A loop of one second, in which each joint swings so many degrees about an axis."""
    times = np.linspace(0, 1, KEYS + 1)
    keyed = file.accessor(times)
    samplers, channels = [], []
    for name, (axis, degrees) in swings.items():
        halves = math.radians(degrees) / 2 * np.sin(math.tau * times)
        rotations = [(*(np.array(axis) * math.sin(half)), math.cos(half)) for half in halves]
        target = {"node": 1 + list(mesh.joints).index(name), "path": "rotation"}
        channels.append({"sampler": len(samplers), "target": target})
        samplers.append({"input": keyed, "output": file.accessor(rotations)})
    file.members["animations"] = [{"samplers": samplers, "channels": channels}]


def _add_texture(file, image):
    png = io.BytesIO()
    image.save(png, "PNG")
    file.members["images"] = [{"bufferView": file.view(png.getvalue()), "mimeType": "image/png"}]
    file.members["textures"] = [{"source": 0}]
    file.members["materials"] = [{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}}}]


def binary_gltf(mesh, texture=None, swings=None):
    file = _File()
    file.members |= {"scenes": [{"nodes": [0]}], "nodes": [{"mesh": 0}]}
    columns = zip(("POSITION", "NORMAL", "TEXCOORD_0"), zip(*mesh.corners))
    attributes = {name: file.accessor(column) for name, column in columns}
    primitive = {"attributes": attributes, "indices": file.accessor(range(len(mesh.corners)), "<u2")}
    if swings:
        attributes |= _add_skin(file, mesh)
        _add_swings(file, mesh, swings)
    if texture:
        _add_texture(file, texture)
        primitive["material"] = 0
    file.members["meshes"] = [{"primitives": [primitive]}]
    return file.packed()
