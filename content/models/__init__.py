"""The developer scenes' 3D figures and ball, with their textures, the pitch and the ball's trail."""

from kit.files import save_image, target
from models import ball, figures, gltf, pitch

FOLDER = "Sprite3DTest"


def bake():
    troll = figures.troll()
    target(f"{FOLDER}/orc.c3b").write_bytes(gltf.encode(troll, troll.texture(), figures.MARCH))
    for mesh, name, texture in [(figures.player(), "ReskinGirl", "Girl_UpperBody02"), (ball.mesh(), "sphere", "boss")]:
        target(f"{FOLDER}/{name}.c3b").write_bytes(gltf.encode(mesh))
        save_image(f"{FOLDER}/{texture}.png", mesh.texture())
    save_image("football_map.png", pitch.picture())
    save_image("HelloWorld.png", ball.trail())
