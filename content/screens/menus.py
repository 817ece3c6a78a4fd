"""The smaller layouts: message boxes, the test popup, the loading bar and the grade list."""

from screens.colours import WALNUT, WHITE
from screens.widgets import BOTTOM, CENTRE, TOP, TOP_LEFT, TOP_RIGHT, WHOLE, Theme, centred, label, widget

BACKDROP = "image/backdrop.jpg"
ANSWERS = [("btnSure", "green"), ("btnCancel", "orange"), ("btnOther", "blue")]

theme = Theme("image/ui/")


def message_box(answer_count):
    """The main answer stands on the right."""
    width = 190 if answer_count == 3 else 230
    step = width + 18
    rightmost = step * (answer_count - 1) / 2
    buttons = (
        theme.button(name, colour, (width, 80), font_size=30, position=(rightmost - i * step, -134))
        for i, (name, colour) in enumerate(ANSWERS[:answer_count])
    )
    return [
        theme.stretched("board", (720, 430), position=(0, -10)),
        theme.ribbon("blue", "提示", position=(0, 192)),
        label("", 32, name="Text_2", size=(600, 216), position=(0, 32)),
        *buttons,
        theme.icon("close", "Button", name="btnClose", position=(338, 184)),
    ]


def test_popup():
    framed = Theme("#test-")
    return [
        centred(
            framed.stretched("board", (520, 320), touch=True),
            framed.ribbon("blue", "测试", position=(0, 147)),
            label("这是一个测试弹窗", 32, position=(0, 40)),
            framed.button("Button_1", "green", (230, 80), "返回", position=(0, -68)),
        )
    ]


def loading():
    place = {"pin": BOTTOM, "position": (0, 60)}
    return [
        widget("Image", image=theme.image("bar-empty"), **place),
        widget("LoadingBar", name="LoadingBar_1", image=theme.image("bar-full"), percent=0, **place),
        label("0%", 28, name="Text_1", color=WHITE, pin=BOTTOM, position=(0, 100)),
    ]


def grade_list():
    """The list's board is as high as the screen allows."""
    tall = {"pin": CENTRE, "fill": (0, 1)}
    return [
        widget("Sprite", image=BACKDROP, pin=CENTRE),
        widget("Panel", name="Panel_7", fill=WHOLE),
        theme.stretched("board", (660, -50), position=(0, -15), **tall),
        widget("Panel", name="Panel_8", size=(600, -176), anchor=CENTRE, position=(0, -4), clip=True, **tall),
        label("上下滑动，点击开始", 20, color=WALNUT, pin=BOTTOM, position=(0, 62)),
        theme.ribbon("red", "选择难度", pin=TOP, position=(0, -54)),
        theme.icon("back", "Button", name="btnBack", pin=TOP_LEFT, position=(48, -48)),
        theme.icon("close", "Button", name="btnBack_0", pin=TOP_RIGHT, position=(-48, -48)),
    ]
