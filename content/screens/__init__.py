"""Everything around the board: the layouts, and the pictures that they and the scenes show."""

from PIL import Image

from kit.atlas import save_sprite_atlas
from kit.files import in_four_bits, save_cut, save_image
from screens import battle, celebration, digits, furniture, icons, landscape, logo, menus
from screens.colours import GOLD, GREEN, ORANGE, SAND, WHITE
from screens.furniture import DENSITY, PIECES
from screens.widgets import save_layout


def _bake_interface():
    """The battle draws from one atlas. Layouts that outlive a scene cannot, and get single files."""
    pieces = {name: piece.picture() for name, piece in PIECES.items()}
    hud = {
        battle.SOUND_ON: icons.picture(icons.sound_on()),
        battle.SOUND_OFF: icons.picture(icons.sound_off()),
        "pause": icons.picture(icons.pause()),
        "clock": icons.picture(icons.alarm_clock()),
        "arrival": icons.picture(icons.arrival()),
        "star": icons.picture(icons.star()),
        "digits-white": digits.font(WHITE, density=DENSITY),
        "digits-gold": digits.font(GOLD, density=DENSITY),
    }
    singles = {
        **{name: picture for name, picture in pieces.items() if name.startswith(("board", "ribbon", "button"))},
        "close": icons.picture(icons.close()),
        "back": icons.picture(icons.back()),
        "bar-empty": furniture.bar(SAND),
        "bar-full": furniture.bar(GREEN),
    }
    test = {f"test-{name}.png": pieces[name] for name in ("board", "ribbon-blue", "button-green")}
    save_sprite_atlas("plist/ui.plist", {f"{name}.png": picture for name, picture in (pieces | hud).items()})
    save_sprite_atlas("plist/test.plist", test, width=512)
    for name, picture in singles.items():
        save_image(menus.theme.image(name), picture)


def _bake_pictures():
    pictures = {
        "image/bg5.jpg": landscape.valley(),
        menus.BACKDROP: landscape.dusk(),
        "image/logo.png": logo.picture(),
        battle.CORRECT_FONT: digits.font(WHITE),
        battle.PASSING_FONT: digits.font("#7BE85A", width=26),
        "image/zjh.png": icons.picture(icons.spinner(), density=1.5),
        "image/event102.png": icons.picture(icons.sound_on(ORANGE)),
        "image/player.png": icons.picture(icons.listener(), density=1.5),
        "other/hdtb_dqz.png": icons.picture(icons.placeholder(), density=1.5),
        "other/transparent.png": Image.new("RGBA", (2, 2)),
        **dict.fromkeys(("Default/Button_Normal.png", "Button_Normal.png"), furniture.plain_button()),
    }
    for path, picture in pictures.items():
        save_image(path, picture)
    for frame in range(celebration.BURST_FRAMES):
        save_cut(f"Animation/win/skeleton-animation_{frame}.png", in_four_bits(celebration.burst(frame)))
    for frame in range(celebration.HALO_FRAMES):
        save_image(f"Animation/mission/mission{frame + 1}.png", celebration.halo(frame))


def _bake_layouts():
    save_layout("csb/scene/SceneBattle.csb", *battle.layout())
    save_layout("csb/scene/SceneLoad.csb", *menus.loading())
    save_layout("csb/layout/LayerRanking.csb", *menus.grade_list())
    save_layout("csb/popup/PopupTest.csb", *menus.test_popup())
    for answer_count in (1, 2, 3):
        save_layout(f"csb/popup/PopupMsg{answer_count}.csb", *menus.message_box(answer_count))


def bake():
    _bake_interface()
    _bake_pictures()
    _bake_layouts()
