"""The developer scenes' three models with their textures, and the football pitch."""

from kit.files import save_image, target
from models import figures, football
from models.gltf import binary_gltf

FOLDER = "Sprite3DTest/"


def bake():
    orc, girl = figures.orc(), figures.girl()
    target(FOLDER + "orc.c3b").write_bytes(binary_gltf(orc, orc.swatches(), figures.ORC_MARCH))
    target(FOLDER + "ReskinGirl.c3b").write_bytes(binary_gltf(girl))
    target(FOLDER + "sphere.c3b").write_bytes(binary_gltf(football.ball()))
    save_image(FOLDER + "Girl_UpperBody02.png", girl.swatches())
    save_image(FOLDER + "boss.png", football.leather())
    save_image("football_map.png", football.pitch())
    save_image("HelloWorld.png", football.streak())
