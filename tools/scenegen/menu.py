"""Scene 0: the title screen with the play control that loads the workshop."""

from scene import binding, comp, obj, resolve_paths
from ui import ACCENT, button, el, full, image, label


def menu_scene():
    camera = obj("Main Camera", [comp("Camera", field_of_view=60, is_main=True)], position=(0, 1, -5))
    controller = dict(obj("StartScreen", [comp("StartScreen")]), _id="StartScreen")
    canvas = obj("UI", [comp("Canvas", draw_order=0), comp("UiRect")], [
        full("Background", [image("White", [0.09, 0.12, 0.2, 1])]),
        el("Logo", "c", (0, 150), (512, 256), [image("Logo", blocks=False)]),
        label("Title", "VOLTARYX", "c", (0, -30), (800, 100), 80, color=ACCENT),
        label("Tagline", "ELECTRONICS REPAIR WORKSHOP", "c", (0, -100), (800, 50), 30),
        button("PlayButton", "c", (0, -220), (340, 120), [binding("@StartScreen", "StartScreen", "Play")],
               caption="PLAY", font=48, color=ACCENT, icon=None),
    ])
    canvas["children"].append(bench_control())
    roots = [camera, controller, canvas]
    resolve_paths(roots)
    return {"name": "MainMenu", "objects": roots}


def bench_control():
    """The way to the battery bench; the control carries its own trip there and back."""
    control = button("BenchButton", "br", (-30, 30), (400, 110), [binding("@BenchButton", "BenchTrip", "Enter")],
                     caption="BATTERY BENCH", font=32, color=[0.25, 0.5, 0.95, 1], key="BenchButton",
                     extra=[comp("BenchTrip", bench_scene="Bench")],
                     children=[el("Battery", "l", (16, 0), (76, 76), [image("Icon_Battery", blocks=False)])])
    return control
