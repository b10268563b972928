"""Scene 0, "MainMenu": the title, the coin balance, the play button with its two fill layers,
the settings panel (volume sliders and the link controls), the cross-promotion tiles, the share
control, the loading screen, the menu's music and clicks, and the bootstrap of the persistent ad
object (templates/AdObject.json)."""

from scene import binding, comp, obj, of, resolve_paths
from ui import ACCENT, BLUE, PANEL, PILL, PRIMARY, ROW, button, el, full, image, label, panel, text

MENU = "@MenuManager"
# Kept free for one more control beside the play button (the right of it, same height).
FREE_SPOT = ("c", (330, 0), (220, 120))
BANNER_HEIGHT = 60  # the ad banner's strip at the bottom of the screen stays clear


def menu_op(op):
    return binding(MENU, "MainMenuManager", op)


def click():
    """The click of the interface group, for what is no button (the sound slider)."""
    return {"target": of("@ClickSound", "AudioSource"), "operation": "play"}


def control(name, anchor, pos, size, ops, **kw):
    # The canvas sounds the click of every button pressed.
    return button(name, anchor, pos, size, list(ops), **kw)


def sounds():
    def source(name, clip, group, loop, awake, key, volume=1.0):
        o = obj(name, [comp("AudioSource", clip=clip, mixer_group=group, loop=loop,
                            play_on_enable=awake, volume=volume)])
        o["_id"] = key
        return o
    return obj("Sounds", children=[source("Music", "Music", "BG", True, True, "MusicSound", 0.6),
                                   source("Click", "Click", "UI", False, False, "ClickSound")])


def top_bar():
    coins = panel("Coins", "tr", (-24, -24), (270, 90), [
        el("Icon", "l", (12, 0), (64, 64), [image("Icon_Coin", blocks=False)]),
        label("CoinsTxt", "0", "r", (-16, 0), (170, 64), 40, "Right", color=ACCENT, key="CoinsTxt"),
    ], color=PILL)
    settings = control("SettingsButton", "tl", (24, -24), (110, 110), [menu_op("On_SettingPannel")],
                       sprite="Tool_Normal", icon="Icon_Settings")
    share = control("ShareButton", "tl", (150, -24), (110, 110), [binding("@ShareButton", "Share",
                                                                          "ON_Click_share")],
                    sprite="Tool_Normal", icon="Icon_Share", key="ShareButton",
                    extra=[comp("Share", ss="Share_Picture")])
    return [settings, share, coins]


def play_button():
    """The play control: a dark track under two fill layers that fill endlessly; the caption on
    top. The fill cycle moves `fill` between sibling indices 1 and 2 of its parent."""
    def layer(name, color, key=None):
        return el(name, "full", components=[image("Button", color, blocks=False, filled=True,
                                                  fill=0)], key=key)
    layers = full("Layers", children=[
        el("Track", "full", components=[image("Button", [0.33, 0.13, 0.02, 1], blocks=False)]),
        layer("Fill", PRIMARY, key="fill"),
        layer("Fill1", [0.55, 0.2, 0.02, 1], key="fill1"),
    ])
    # Deep colours under a white caption, so that it reads over every stage of the fill.
    return control("PlayButton", "c", (0, 0), (360, 120),
                   [menu_op("On_Click_LoadGameplay")], color=[1, 1, 1, 1],
                   children=[layers,
                             el("Icon", "l", (32, 0), (64, 64), [image("Icon_Play", blocks=False)]),
                             label("Caption", "PLAY", "c", (40, 0), (220, 110), 56)])


def unopened_notice(name):
    """Over a line of its own, for two seconds: a link the phone (or desktop) could not open."""
    return el(name, "full", components=[image(None, PILL)], children=[
        el("Text", "full", components=[text("THIS LINK CANNOT BE OPENED HERE", 28, "Center", ACCENT)])],
        key=name, active=False)


def promo_panel():
    tiles = [control("Ad_Holder%d" % (i + 1), "b", (-180 + 180 * i, 14), (140, 140), [],
                     sprite=None, key="Ad_Holder%d" % (i + 1)) for i in range(3)]
    p = panel("CustomAdsPanel", "b", (0, BANNER_HEIGHT + 20), (600, 210), [
        el("Title", "t", (0, -6), (580, 44), components=[text("MORE GAMES FROM US", 28, "Center", ACCENT)],
           children=[unopened_notice("TileNotice")]),
    ] + tiles, color=PANEL, active=False, key="CustomAdsPanel",
        extra=[comp("CustomAds", Ad_Holder1="@Ad_Holder1", Ad_Holder2="@Ad_Holder2",
                    Ad_Holder3="@Ad_Holder3")])
    return p


def slider_row(name, icon, caption, value, on_change, y):
    """A caption, an icon and a slider: track, fill from the left, knob."""
    fill = el("Fill", "full", components=[image("Bar_Fill", ACCENT, blocks=False)],
              key=name + "Fill")
    fill["components"][0]["fields"].update(anchor_min=[0, 0], anchor_max=[value, 1])
    knob = el("Handle", "l", (0, 0), (64, 64), [image("Slider_Knob", blocks=False)],
              key=name + "Handle")
    knob["components"][0]["fields"].update(anchor_min=[value, 0.5], anchor_max=[value, 0.5],
                                            pivot=[0.5, 0.5])
    # The slider takes presses over the whole of its row's height; the track drawn is thinner.
    bar = el("Track", "c", (0, 0), (440, 40), [image("Bar_Back", blocks=False)], [fill, knob])
    track = el(name, "l", (220, 0), (460, 80), [
        image(None, [0, 0, 0, 0]),
        comp("Slider", value=value, min_value=0, max_value=1, interactable=True,
             fill_rect=of("@%sFill" % name, "UiRect"), handle_rect=of("@%sHandle" % name, "UiRect"),
             on_value_changed=list(on_change)),
    ], [bar], key=name)
    return el(name + "Row", "t", (0, y), (720, 96), children=[
        el("Icon", "l", (0, 0), (80, 80), [image(icon, blocks=False)]),
        label("Caption", caption, "l", (90, 0), (130, 50), 28, "Left"),
        track,
    ])


def settings_panel():
    links = [("RateButton", "Rate_Us", "Icon_Star", "RATE"),
             ("LikeButton", "likeGame", "Icon_Like", "LIKE"),
             ("MoreGamesButton", "MoreGames", "Icon_Grid", "MORE"),
             ("PrivacyButton", "Privacy_Policy", "Icon_Privacy", "PRIVACY"),
             ("TermsButton", "TermsConditions", "Icon_Terms", "TERMS")]
    link_buttons = [control(n, "b", (-280 + 140 * i, 36), (128, 150), [menu_op(op)],
                            sprite="Button", color=ROW, children=[
                                el("Icon", "t", (0, -10), (84, 84), [image(icon, blocks=False)]),
                                label("Caption", text, "b", (0, 8), (128, 40), 28)])
                    for i, (n, op, icon, text) in enumerate(links)]
    background = full("SettingsBackground", [image("White", [0.02, 0.03, 0.06, 0])],
                      key="Setting_pannel_bg", scale=(1, 0, 1))
    card = panel("SettingsPanel", "c", (0, 0), (820, 580), [
        label("Title", "SETTINGS", "t", (0, -20), (480, 70), 48, color=ACCENT),
        control("CloseButton", "tr", (-16, -16), (96, 96), [menu_op("On_SettingPannel")],
                sprite="Icon_Close"),
        slider_row("MusicSlider", "Icon_Music", "MUSIC", 0.8,
                   [menu_op("Set_BG_Mixer")], -120),
        slider_row("SoundSlider", "Icon_Speaker", "SOUND", 1.0,
                   [menu_op("Set_UI_Mixer"), click()], -230),
        el("LinkNotice", "b", (0, 196), (520, 48), [text("NOT AVAILABLE YET", 30, "Center", ACCENT)],
           key="LinkNotice", active=False),
        el("SettingsNoticeLine", "b", (0, 196), (520, 48), children=[unopened_notice("SettingsNotice")]),
    ] + link_buttons, color=PANEL, key="Setting_pannel")
    card["transform"] = {"scale": [1, 0, 1]}  # closed until the settings control opens it
    return [background, card]


def loading_screen():
    return full("LoadingScreen", [image("Menu_Backdrop")], key="Loading_Screen", active=False,
                children=[
                    el("Logo", "c", (0, 120), (480, 240), [image("Logo", blocks=False)]),
                    panel("LoadingBar", "c", (0, -110), (640, 80), [
                        label("Loading_txt", "Loading progress: 0%", "c", (0, 0), (620, 70), 40,
                              key="Loading_txt")], color=PILL),
                ])


def interface():
    children = [
        full("Background", [image("Menu_Backdrop")]),
        el("Logo", "c", (0, 240), (400, 200), [image("Logo", blocks=False)]),
        label("Tagline", "ELECTRONICS REPAIR WORKSHOP", "c", (0, 100), (800, 44), 30),
        play_button(),
        bench_control(),
        promo_panel(),
    ] + top_bar() + settings_panel() + [loading_screen()]
    return obj("UI", [comp("Canvas", draw_order=0, click_sound=of("@ClickSound", "AudioSource")), comp("UiRect")], children)


def menu_manager():
    m = obj("MenuManager", [comp(
        "MainMenuManager", Setting_pannel="@Setting_pannel", Setting_pannel_bg="@Setting_pannel_bg",
        CustomAdsPanel="@CustomAdsPanel", isActive=False, Loading_Screen="@Loading_Screen",
        Loading_txt=of("@Loading_txt", "Label"), BG_Mixer="Mixer", UI_Mixer="Mixer", MinVAl=-80,
        MaxVAL=0, BG_Slider=of("@MusicSlider", "Slider"), UI_Slider=of("@SoundSlider", "Slider"),
        CoinsTxt=of("@CoinsTxt", "Label"), fill=of("@fill", "Image"), fill1=of("@fill1", "Image"),
        LinkNotice="@LinkNotice", UnopenedNotices=["@TileNotice", "@SettingsNotice"])],
        [sounds()])
    m["_id"] = "MenuManager"
    return m


def ad_object_template():
    """What the persistent ad object is made from: the Ad component and nothing else the stand-in
    ad service needs."""
    return obj("AdObject", [comp("Ad")])


def menu_scene():
    camera = obj("Main Camera", [comp("Camera", field_of_view=60, is_main=True)], position=(0, 1, -5))
    bootstrap = obj("AdsBootstrap", [comp("Ads", myAds={"template": "AdObject"})])
    roots = [camera, menu_manager(), bootstrap, interface()]
    resolve_paths(roots)
    return {"name": "MainMenu", "objects": roots}


def bench_control():
    """The way to the battery bench; the control carries its own trip there and back."""
    # The caption sits right of the battery icon, so the two never overlap.
    control = button("BenchButton", "c", (420, 0), (400, 110), [binding("@BenchButton", "BenchTrip", "Enter")],
                     color=BLUE, key="BenchButton",
                     extra=[comp("BenchTrip", bench_scene="Bench")],
                     children=[el("Battery", "l", (16, 0), (76, 76), [image("Icon_Battery", blocks=False)]),
                               label("Caption", "BATTERY BENCH", "r", (-20, 0), (280, 100), 32,
                                     align="Right")])
    return control
