"""The battle's layout: the start screen, the HUD, and the victory, failure and pause panels."""

from kit.palette import shade
from screens import digits
from screens.colours import GREEN, RED
from screens.furniture import DENSITY
from screens.widgets import CENTRE, TOP_LEFT, TOP_RIGHT, WHOLE, Theme, centred, label, screen, widget

SOUND_ON, SOUND_OFF = "vesk-tk-sz-sy", "vesk-tk-sz-sygb"
CORRECT_FONT, PASSING_FONT = "font/vesk-yxjm-sz.png", "font/vesk-yxjm-sz-mztg.png"
HUD_Y = -40

theme = Theme("#")


def _portrait(who, scale=1, **members):
    return widget("Sprite", image=f"image/cast/{who}.png", anchor=(0.5, 0), scale=scale, **members)


def _start():
    """Pins between the centre and the edges let the picture breathe on a taller screen."""
    low = (0.5, 0.36)
    cast = [
        ("Sprite_7", "tuzi", 0.88, (-530, -186)),
        ("Sprite_8", "erha", 1, (-328, -204)),
        ("Sprite_10", "lion", 1, (330, -204)),
        ("Sprite_11", "xiang", 0.88, (526, -186)),
    ]
    hint = label("点击道岔，送小动物回同色的家", 26, pin=CENTRE, position=(0, 3))
    return screen(
        widget("Sprite", name="logo_1", image="image/logo.png", scale=1 / DENSITY, pin=(0.5, 0.66), position=(0, 58)),
        *(_portrait(who, scale, name=name, pin=low, position=place) for name, who, scale, place in cast),
        theme.button("Button_2", "orange", (330, 108), "开始游戏", 50, pin=low, position=(0, -62)),
        theme.stretched("pill-cream", (430, 58), hint, pin=low, position=(0, -156)),
        name="Node_1",
    )


def _counter(name, text, image, density=DENSITY, **members):
    glyph = (digits.WIDTH * density, digits.HEIGHT * density)
    font = {"image": image, "glyph": glyph, "first": digits.FIRST}
    return widget("AtlasLabel", name=name, text=text, scale=1 / density, **font, **members)


def _hud():
    """The one label that has a texture of its own comes last, so that the rest is drawn in one batch."""

    def at(corner, x, rise=0):
        return {"pin": corner, "position": (x, HUD_Y + rise)}

    return widget(
        "Panel",
        theme.stretched("pill-walnut", (126, 58), **at(TOP_LEFT, 87, -3)),
        theme.icon("clock", name="Sprite_2", **at(TOP_LEFT, 42)),
        _counter("AtlasLabel_1", "0", theme.image("digits-white"), **at(TOP_LEFT, 104)),
        theme.stretched("pill-walnut", (210, 58), **at(TOP_LEFT, 285, -3)),
        theme.icon("arrival", **at(TOP_LEFT, 192)),
        theme.stretched("pill-walnut", (186, 58), **at(TOP_RIGHT, -253, -3)),
        theme.icon("star", **at(TOP_RIGHT, -336, 1)),
        _counter("AtlasLabel_3", "0", theme.image("digits-gold"), **at(TOP_RIGHT, -240)),
        theme.icon("pause", "Button", name="Button_1", **at(TOP_RIGHT, -116)),
        _counter("AtlasLabel_2", "0/0", CORRECT_FONT, density=1, **at(TOP_LEFT, 299)),
        name="Panel_1",
        fill=WHOLE,
        visible=False,
    )


def _panel(name, who, ribbon, *contents, behind=()):
    """A figure that looks over a ribboned board, on a veil that keeps touches from the game."""
    return screen(
        widget("Panel", fill=WHOLE, background="#08302EA0", touch=True),
        centred(
            *behind,
            _portrait(who, position=(0, 24)),
            theme.stretched("board", (560, 310), position=(0, -121)),
            theme.ribbon(*ribbon, position=(0, 18)),
            *contents,
        ),
        name=name,
        visible=False,
    )


def _main_button(name, words):
    return theme.button(name, "green", (300, 92), words, 38, position=(0, -190))


def _victory():
    return _panel(
        "Node_2",
        "cheer",
        ("red", "过关啦！"),
        label("指挥得真棒！", 38, bold=True, position=(0, -58)),
        label("下一段铁路正等着你", 26, position=(0, -108)),
        *(theme.icon("star", position=(side * 170, -62), rotation=side * 14) for side in (-1, 1)),
        _main_button("Button_21", "下一关"),
        behind=[widget("Node", name="Node_511", position=(0, 140))],
    )


def _figure(x, caption, name, value, colour):
    return theme.stretched(
        "well",
        (220, 102),
        label(caption, 24, pin=CENTRE, position=(0, 25)),
        label(value, 44, name=name, bold=True, color=shade(colour, 0.25), pin=CENTRE, position=(0, -18)),
        position=(x, -81),
    )


def _failure():
    return _panel(
        "Node_3",
        "comfort",
        ("blue", "再接再厉"),
        _figure(-118, "送对了", "Text_1_1_0", "0/0", RED),
        _figure(118, "过关需要", "Text_1_1", "100%", GREEN),
        _main_button("Button_22", "再试一次"),
    )


def _pause():
    return _panel(
        "Node_4",
        "xiang",
        ("blue", "休息一下"),
        theme.button("Button_2221", "orange", (204, 80), "重新开始", 30, position=(-48, -84)),
        theme.icon(SOUND_ON, "Button", scale=1.2, name="Button_5_0", position=(111, -82)),
        _main_button("Button_2221_0", "继续游戏"),
    )


def layout():
    sound = theme.icon(SOUND_ON, "Button", name="Button_5", pin=TOP_RIGHT, position=(-42, HUD_Y))
    return [_start(), _hud(), _victory(), _failure(), _pause(), sound]
