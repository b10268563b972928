"""Interface builders on the 1280 x 720 reference screen: touch targets of 96 px or more,
text of 28 px or more.

One look for every screen: solid panels, controls in a few colours that all carry white
captions (each dark enough for 4.5:1 with white), titles and figures in the accent colour on
the panels. The canvas scales with the smaller side, so a wider phone gets more width and a
tablet more height: what belongs to an edge is anchored to it."""

from scene import comp, obj

ANCHORS = {
    "c": (0.5, 0.5), "t": (0.5, 1), "b": (0.5, 0), "l": (0, 0.5), "r": (1, 0.5),
    "tl": (0, 1), "tr": (1, 1), "bl": (0, 0), "br": (1, 0),
}

WHITE = [1, 1, 1, 1]
PANEL = [0.11, 0.14, 0.19, 1]      # cards and panels
PILL = [0.05, 0.06, 0.09, 1]       # small bars over the scene; pure red reads on it
ROW = [0.18, 0.22, 0.3, 1]         # a row or tile on a panel
BACKDROP = [0.02, 0.03, 0.05, 0.75]  # behind a pop-up, over everything else
ACCENT = [1.0, 0.72, 0.15, 1]      # titles and figures on panels
ALERT = [1.0, 0.42, 0.36, 1]       # bad news on panels
PRIMARY = [0.72, 0.29, 0.03, 1]    # the control a screen is about
SECONDARY = [0.25, 0.33, 0.47, 1]
DANGER = [0.68, 0.2, 0.16, 1]
BLUE = [0.16, 0.38, 0.78, 1]
DIM = PILL  # the old name of the bars over the scene
MIN_TARGET = 96
MIN_TEXT = 28
BANNER = 60  # the ad banner's strip along the bottom stays clear
CAPTION = 44  # the plate that carries a round control's caption


def rect(anchor="c", pos=(0, 0), size=(100, 100), pivot=None):
    if anchor == "full":
        return comp("UiRect", anchor_min=[0, 0], anchor_max=[1, 1], pivot=[0.5, 0.5],
                    position=[0, 0], size=[0, 0])
    a = list(ANCHORS[anchor])
    return comp("UiRect", anchor_min=a, anchor_max=a, pivot=list(pivot or a),
                position=list(pos), size=list(size))


def el(name, anchor="c", pos=(0, 0), size=(100, 100), components=(), children=(), active=True,
       pivot=None, key=None, scale=None):
    o = obj(name, [rect(anchor, pos, size, pivot)] + list(components), list(children) or None,
            active=active, scale=scale)
    if key:
        o["_id"] = key
    return o


def image(sprite=None, color=None, blocks=True, filled=False, fill=1.0):
    fields = {"sprite": sprite, "color": color or WHITE, "blocks_pointer": blocks}
    if filled:
        fields.update(type="Filled", fill_method="Horizontal", fill_amount=fill)
    return comp("Image", **fields)


def text(value, size=32, align="Center", color=None):
    assert size >= MIN_TEXT, value
    return comp("Label", text=value, font_size=size, alignment=align, color=color or WHITE,
                blocks_pointer=False)


def label(name, value, anchor="c", pos=(0, 0), size=(400, 60), font=32, align="Center",
          color=None, key=None):
    return el(name, anchor, pos, size, [text(value, font, align, color)], key=key)


def tint(color, k):
    return [round(c * k, 3) for c in color[:3]] + [1]


def button(name, anchor, pos, size, bindings=(), sprite="Button", color=None, caption=None,
           icon=None, font=32, active=True, key=None, extra=(), children=(), interactable=True,
           caption_key=None, role=None):
    """A control; its own image is its target graphic (filled in by the path pass). A coloured
    control's picture is white and takes its colour from the button's tint, so that the
    disabled tint darkens it and keeps the white caption readable. A round control (sprite
    "Tool_Normal") with a caption carries it on a plate along its bottom, under its icon."""
    assert min(size) >= MIN_TARGET, name
    colour = color or (SECONDARY if sprite == "Button" else WHITE)
    kids = []
    plate = caption and sprite != "Button"
    if icon:
        side = min(size) * (0.55 if plate else 0.7)
        lift = CAPTION / 2 if plate else 0
        kids.append(el("Icon", "c", (0, lift), (side, side), [image(icon, blocks=False)]))
    if caption and plate:
        kids.append(el("Plate", "b", (0, 0), (size[0], CAPTION), [image(None, PILL, blocks=False)],
                       [label("Caption", caption, "c", (0, 0), (size[0] - 8, CAPTION), 28,
                              key=caption_key)]))
    elif caption:
        kids.append(el("Caption", "c", (0, 0), (size[0] - 16, size[1] - 8), [text(caption, font)],
                       key=caption_key))
    return el(name, anchor, pos, size,
              [image(sprite, WHITE),
               comp("Button", interactable=interactable, target_image="@self",
                    normal_color=colour, disabled_color=tint(colour, 0.55),
                    on_click=list(bindings), **({"role": role} if role else {}))] + list(extra),
              kids + list(children), active=active, key=key)


def panel(name, anchor, pos, size, children=(), color=None, active=True, key=None, extra=(),
          pivot=None, blocks=True):
    """A solid panel: a plain rectangle of its colour."""
    return el(name, anchor, pos, size, [image(None, color or PANEL, blocks=blocks)] + list(extra),
              children, active=active, key=key, pivot=pivot)


def popup(name, size, children, key=None, active=False, extra=(), card_key=None):
    """A card in the middle over a backdrop that covers the screen and takes every press, so
    that nothing behind it can be touched while it is up."""
    card = panel("Card", "c", (0, 0), size, children, key=card_key)
    return full(name, [image("White", BACKDROP)] + list(extra), [card], active=active, key=key)


def full(name, components=(), children=(), active=True, key=None, scale=None):
    return el(name, "full", components=components, children=children, active=active, key=key,
              scale=scale)
