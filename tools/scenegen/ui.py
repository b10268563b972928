"""Interface builders on the 1280 x 720 reference screen: touch targets of 96 px or more,
text of 28 px or more."""

from scene import comp, obj

ANCHORS = {
    "c": (0.5, 0.5), "t": (0.5, 1), "b": (0.5, 0), "l": (0, 0.5), "r": (1, 0.5),
    "tl": (0, 1), "tr": (1, 1), "bl": (0, 0), "br": (1, 0),
}

WHITE = [1, 1, 1, 1]
DIM = [0.05, 0.07, 0.1, 0.8]
PANEL = [0.12, 0.15, 0.2, 0.95]
ACCENT = [1.0, 0.72, 0.15, 1]
MIN_TARGET = 96
MIN_TEXT = 28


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


def button(name, anchor, pos, size, bindings=(), sprite="Button", color=None, caption=None,
           icon=None, font=32, active=True, key=None, extra=(), children=(), interactable=True):
    """A control; its own image is its target graphic (filled in by the path pass)."""
    assert min(size) >= MIN_TARGET, name
    kids = []
    if icon:
        side = min(size) * 0.7
        kids.append(el("Icon", "c", (0, 0), (side, side), [image(icon, blocks=False)]))
    if caption:
        kids.append(el("Caption", "c", (0, 0), size, [text(caption, font)]))
    return el(name, anchor, pos, size,
              [image(sprite, color),
               comp("Button", interactable=interactable, target_image="@self",
                    on_click=list(bindings))] + list(extra),
              kids + list(children), active=active, key=key)


def panel(name, anchor, pos, size, children=(), color=None, active=True, key=None, extra=(),
          pivot=None):
    return el(name, anchor, pos, size, [image("Panel", color or PANEL)] + list(extra), children,
              active=active, key=key, pivot=pivot)


def full(name, components=(), children=(), active=True, key=None, scale=None):
    return el(name, "full", components=components, children=children, active=active, key=key,
              scale=scale)
