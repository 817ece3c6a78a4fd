"""Writes a mesh as binary glTF."""

import io
import json
import struct

import numpy as np

TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
COMPONENTS = {"u1": 5121, "<u2": 5123, "<f4": 5126}


def _padded(data, filler):
    return data + filler * (-len(data) % 4)


class _File:
    def __init__(self):
        self.document = {"asset": {"version": "2.0"}, "bufferViews": [], "accessors": []}
        self.binary = b""

    def view(self, data):
        views = self.document["bufferViews"]
        views.append({"buffer": 0, "byteOffset": len(self.binary), "byteLength": len(data)})
        self.binary += _padded(data, b"\0")
        return len(views) - 1

    def accessor(self, rows, number="<f4"):
        rows = (np.round(rows, 5) + 0).astype(number).reshape(len(rows), -1)
        accessors = self.document["accessors"]
        kind = {"componentType": COMPONENTS[number], "type": TYPES[rows.shape[1]]}
        bounds = {"min": rows.min(axis=0).tolist(), "max": rows.max(axis=0).tolist()}
        accessors.append({"bufferView": self.view(rows.tobytes()), "count": len(rows), **kind, **bounds})
        return len(accessors) - 1

    def encode(self):
        self.document["buffers"] = [{"byteLength": len(self.binary)}]
        text = _padded(json.dumps(self.document, separators=(",", ":")).encode(), b" ")
        chunks = b"".join(
            struct.pack("<I", len(data)) + kind + data for kind, data in [(b"JSON", text), (b"BIN\0", self.binary)]
        )
        return b"glTF" + struct.pack("<II", 2, 12 + len(chunks)) + chunks


def _add_skin(file, bones, vertices, attributes):
    """The bones follow the mesh's node. Returns the number of each one's node."""
    nodes, names = file.document["nodes"], list(bones)
    numbers = {name: number for number, name in enumerate(names, len(nodes))}
    for name, (parent, pivot) in bones.items():
        nodes.append({"name": name, "translation": np.subtract(pivot, bones[parent][1] if parent else 0).tolist()})
        siblings = nodes[numbers[parent]].setdefault("children", []) if parent else file.document["scenes"][0]["nodes"]
        siblings.append(numbers[name])
    inverse_binds = [[*np.eye(4)[:3], [*np.negative(pivot), 1]] for _, pivot in bones.values()]
    file.document["skins"] = [{"joints": list(numbers.values()), "inverseBindMatrices": file.accessor(inverse_binds)}]
    nodes[0]["skin"] = 0
    bindings = [vertex.bones for vertex in vertices]
    attributes["JOINTS_0"] = file.accessor([(names.index(a), names.index(b), 0, 0) for a, b, _ in bindings], "u1")
    attributes["WEIGHTS_0"] = file.accessor([(1 - share, share, 0, 0) for _, _, share in bindings])
    return numbers


def _add_animation(file, animation, numbers):
    seconds, tracks = animation
    phases = np.linspace(0, 1, 25)
    times = file.accessor(phases * seconds)
    samplers, channels = [], []
    for (bone, path), value_at in tracks.items():
        channels.append({"sampler": len(samplers), "target": {"node": numbers[bone], "path": path}})
        samplers.append({"input": times, "output": file.accessor([value_at(phase) for phase in phases])})
    file.document["animations"] = [{"samplers": samplers, "channels": channels}]


def encode(mesh, texture=None, animation=None):
    """An animation is its length in seconds, and a function of the phase (0 to 1) for each bone and property."""
    file = _File()
    vertices = {vertex: number for number, vertex in enumerate(dict.fromkeys(mesh.corners))}
    attributes = {
        "POSITION": file.accessor([vertex.position for vertex in vertices]),
        "TEXCOORD_0": file.accessor([vertex.tex_coord for vertex in vertices]),
    }
    primitive = {"attributes": attributes, "indices": file.accessor([vertices[c] for c in mesh.corners], "<u2")}
    file.document.update(scenes=[{"nodes": [0]}], nodes=[{"mesh": 0}], meshes=[{"primitives": [primitive]}])
    if animation:
        _add_animation(file, animation, _add_skin(file, mesh.bones, vertices, attributes))
    if texture:
        png = io.BytesIO()
        texture.save(png, "PNG", optimize=True)
        primitive["material"] = 0
        file.document.update(
            images=[{"bufferView": file.view(png.getvalue()), "mimeType": "image/png"}],
            textures=[{"source": 0}],
            materials=[{"pbrMetallicRoughness": {"baseColorTexture": {"index": 0}, "metallicFactor": 0}}],
        )
    return file.encode()
