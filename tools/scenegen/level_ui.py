"""The workshop's interface: the walking view, the repair view, the tablet, the notices and the
end-of-job screens, and the feedback that goes with them (the garbage count, coins that fly to
the counter, the win's confetti and sound, the outline of what the crosshair is on).

Layout on the 1280 x 720 reference screen, the banner's strip kept clear along the bottom:
a column of controls on each side, the instructions across the top, the crosshair and the
device in the middle. A wider phone only moves the columns apart; a tablet adds height."""

import devices
import inspection
from orders import ORDERS
from scene import binding, comp, obj, of
from sharing import add_share_control
from ui import (ACCENT, ALERT, BANNER, DANGER, PANEL, PILL, PRIMARY, ROW, SECONDARY, WHITE,
                button, el, full, image, label, panel, popup, rect, text, tint)

EDGE = 16           # from a screen edge
FOOT = BANNER + 16  # the lowest a control sits
ROW_HEIGHT = 50     # a row of the condition panel, with the layout's spacing
SIDE_PANEL = 420    # the condition panel along the left
BROKEN_PANEL = 400  # the broken parts along the right
TOOLS_TOP = FOOT + 120  # the top of the lowest row of controls (the tools)
WORK_TOP = FOOT + 100   # the top of the work control in the middle
REPAIR_PRICE = 5        # coins a broken part costs: the game's kRepairPrice
READOUT_TOP, READOUT_HEIGHT = 100, 56  # the name of the part under the crosshair, under the hints
CONDITION_TOP = 124     # the condition rows, under the top row of controls
CONDITION_TITLE = 280   # the condition panel's title bar, clear of the hint bar in the middle
BROKEN_CONTROLS = 120   # the broken parts panel's row of controls, with room for the pulse
TILE, TILE_GAP = 96, 4  # a broken part's tile, a control of its own
BROKEN_BODY = 6 + TILE + 46  # its tiles and the caption under them, which fold away
HINT_BAR = 460          # the instruction over the device, as wide as the readout under it
WARNING_HEIGHT = 104    # three lines, between the condition rows and the view's controls
SEE_THROUGH = [0.05, 0.06, 0.09, 0.8]  # the panels beside the device: it shows through a little


def scene_op(op, arg=None):
    return binding("@LevelManager", "LevelSceneController", op, arg)


def ui_op(op):
    return binding("@LevelManager", "LevelUIController", op)


def close(key):
    return binding("@" + key, "CloseButton", "Close")


def closable(o):
    """Gives a panel its own CloseButton, aimed at itself, for its controls to call."""
    o["components"].append(comp("CloseButton", target="@self"))
    return o


def round_button(name, anchor, pos, ops, icon, caption=None, key=None, active=True, side=180,
                 extra=(), caption_key=None, role=None):
    return button(name, anchor, pos, (side, side), ops, sprite="Tool_Normal", icon=icon,
                  caption=caption, key=key, active=active, extra=extra, caption_key=caption_key,
                  role=role)


# ---- walking ----

# The bars over the walking view take no press: a drag that starts on them still looks around.
# Once read they fade out of the way, and come back when what they say changes.

def read_fade():
    return comp("ReadFade", read_seconds=4, fade_seconds=0.6, faded_alpha=0)


REACH = 3  # how far the player reaches from where they stand: the look at garbage and the tablet


def walking_ui():
    knob = el("Knob", "c", (0, 0), (100, 100), [image("Joystick_Knob", blocks=False)], key="JoystickKnob")
    garbage = panel("GarbageInstruction", "t", (0, -104), (900, 76), [
        label("Text", "CLEAN UP THE WORKSHOP: AIM AT EACH PIECE OF GARBAGE AND PRESS CLEAN",
              size=(880, 72), font=28)], color=PILL, active=False, key="GarbageInstruction", blocks=False, extra=[read_fade()])
    # Garbage in sight but out of reach gets no CLEAN control: this says why, under the crosshair.
    closer = panel("CloserPrompt", "c", (0, -84), (440, 56), [
        label("Text", "COME CLOSER TO CLEAN", size=(424, 52), font=28)], color=PILL, active=False,
        key="CloserPrompt", blocks=False)
    reach = comp("ReachPrompt", prompt="@CloserPrompt", tag="Garbage", reach=REACH, sight=20)
    return full("WalkUI", [reach], key="WalkUI", children=[
        full("LookArea", [comp("DragArea")], key="LookArea"),
        el("Joystick", "bl", (40, FOOT), (240, 240), [image("Joystick_Base", [1, 1, 1, 0.6]), comp("DragArea")],
           [knob], key="Joystick"),
        round_button("WalkPauseButton", "tl", (EDGE, -EDGE), [scene_op("On_click_pauseBtn")], "Icon_Pause", role="pause",
                     side=100),
        round_button("CleanButton", "br", (-40, FOOT + 196), [scene_op("On_Click_InteractClean")],
                     "Icon_Broom", "CLEAN", key="IntractClean_btn", active=False),
        garbage,
        closer,
        garbage_counter(),
        closable(panel("TabletInstruction", "t", (0, -104), (900, 76), [
            label("Text", "THE TABLET IS ON THE SIDE TABLE: AIM AT IT AND PRESS INTERACT",
                  size=(880, 72), font=28)], color=PILL, active=False, key="TabletInstruction", blocks=False, extra=[read_fade()])),
    ])


def garbage_counter():
    """How much of the garbage is gone, under the instruction; GarbageCount keeps it."""
    return panel("GarbageCount", "t", (0, -192), (300, 56), [
        label("Text", "", size=(284, 52), font=28, color=ACCENT, key="GarbageCountText")],
        color=PILL, active=False, key="GarbageCount", blocks=False, extra=[read_fade()])


def instruction_bar():
    return panel("InstructionBarPanel", "t", (0, -EDGE), (900, 76), [
        label("InstructionBar", "WALK WITH THE STICK OR W A S D, DRAG TO LOOK AROUND", size=(880, 72),
              font=28, key="InstructionBar")], color=PILL, key="InstructionBarPanel", blocks=False,
        extra=[read_fade()])


# ---- the repair view ----

def broken_tiles(count):
    # Each tile is a second way to its part's repair in the condition list, pressable while that
    # row is; the caption under them says so while one is. Each tile's label is the mark the
    # device colours; it stays empty, as no colour can be read over every part's picture, and the
    # panel's title already says what the tiles are.
    tiles = [button("Tile", "tl", (i * (TILE + TILE_GAP), 0), (TILE, TILE),
                    [binding("@BrokenTiles", "RepairTiles", "Repair", i)], sprite=None, color=WHITE,
                    active=False, interactable=False,
                    children=[label("Text", "", "tr", (0, 0), (22, 34), 28, color=ALERT)])
             for i in range(count)]
    for tile in tiles:  # a paid part's picture darker than a locked control's, to read as done
        next(c for c in tile["components"] if c["type"] == "Button")["fields"]["disabled_color"] = tint(WHITE, 0.35)
    caption = label("Caption", "TAP A PART TO REPAIR", "b", (0, 6), (BROKEN_PANEL - 12, 36), 28,
                    color=ACCENT, key="RepairCaption")
    caption["active"] = False
    row = el("Tiles", "t", (0, -6), (count * (TILE + TILE_GAP) - TILE_GAP, TILE),
             [image(None, SEE_THROUGH, blocks=False), comp("RepairTiles", caption="@RepairCaption")],
             children=tiles, key="BrokenTiles")
    return row, caption


def condition_panel():
    # Under the top row of controls, above the lowest row: six rows. Its title sits in the top
    # row with the arrow that folds the rows up into it. The rows are solid only once filled in,
    # so that the device shows through where no part is listed yet.
    rows = ROW_HEIGHT * 6 + 4
    return el("ConditionPannel", "tl", (EDGE, -CONDITION_TOP), (SIDE_PANEL, rows), children=[
        el("Rows", "tl", (0, 0), (SIDE_PANEL, rows), [comp("VerticalLayout", padding_top=2, spacing=2)],
           key="ConditionParent"),
    ], key="ConditionPannel", pivot=(0, 1))


def condition_title():
    """The condition panel's title bar, right of the pause control: the arrow folds the rows."""
    arrow = round_button("ConditionArrow", "l", (0, 0), [ui_op("On_click_Condition")], None, side=100,
                         extra=[], caption=None)
    arrow["children"] = [
        el("UpArrow", "c", (0, 0), (60, 60), [image("Icon_ArrowUp", blocks=False)], key="UpArrow"),
        el("DownArrow", "c", (0, 0), (60, 60), [image("Icon_ArrowDown", blocks=False)], active=False,
           key="DownArrow")]
    return panel("ConditionTitle", "tl", (128, -EDGE), (CONDITION_TITLE, 100), [
        arrow, label("Title", "CONDITION", "r", (-4, 0), (CONDITION_TITLE - 106, 40), 28, color=ACCENT)],
        color=SEE_THROUGH, blocks=False)


def condition_row():
    """The template of one row of the condition panel: a button with 0 name, 1 verdict,
    2 picture; hidden until the device fills it in. The longest part name and the verdict fit on
    one line each."""
    width = SIDE_PANEL - 8
    return obj("ConditionRow", [
        rect("t", (0, -2), (width, ROW_HEIGHT - 2)),  # stacked by the rows' VerticalLayout
        image(None, WHITE),
        # Dark under the verdict's pure red; a row to pay for is a warmer dark, and pulses.
        comp("Button", interactable=False, target_image=".", normal_color=[0.08, 0.06, 0.07, 1],
             disabled_color=PILL,
             on_click=[{"target": {"path": ".", "component": "ButtonClientScript"},
                       "operation": "OnClicK___Repair"}]),
        comp("ButtonClientScript", ConditionButton=".", ReplaceBtn=".", Text="./Verdict"),
        comp("Animator", pulse_parameter="scale", pulse_scale=1.03),
    ], [
        obj("Name", [rect("l", (52, 0), (218, ROW_HEIGHT - 4)), text("", 28, "Left")]),
        obj("Verdict", [rect("r", (-8, 0), (132, ROW_HEIGHT - 4)), text("", 28, "Right")]),
        obj("Picture", [rect("l", (6, 0), (40, 40)), image(None, blocks=False)]),
    ], active=False)


def broken_parts_panel(tiles):
    """Shown once every part is out: the broken parts, the paid repairs, and the way on. The
    arrow on its title folds the tiles and the repair bar away; the controls stay."""
    # Room for the pulse of the toggle (15 %) and for "Disassemble", which the game writes on it.
    # It grows from its corner.
    toggle = button("AssembleToggle", "bl", (8, 8), (204, 96),
                    [scene_op("ToggleAssamble_DissAssamble"), scene_op("OnClick_ScaleAnim"),
                     close("ReturnUnrepaired")],
                    caption="ASSEMBLE", color=PRIMARY, font=28,
                    extra=[comp("Animator", pulse_parameter="scale")], key="assamble_Btn",
                    caption_key="ToggleAssam_dissamb_TXT")
    # The job may be given up instead of paid for: after a question, it is lost at once. The
    # assemble toggle puts it away.
    give_back = closable(button("ReturnUnrepaired", "br", (-8, 8), (140, 96), [scene_op("GiveUp")],
                                caption="GIVE UP", font=28, color=DANGER, key="ReturnUnrepaired"))
    # The repair bar and its count stay in the title bar, so that a folded panel still shows
    # how many repairs are paid for; only the tiles fold away.
    repair_bar = el("RepairBar", "bl", (12, 14), (188, 28), [image("Bar_Back")], key="RepairBar", children=[
        el("Fill", "full", components=[image("Bar_Fill", ACCENT, filled=True, fill=0, blocks=False)],
           key="RepairFillBar")])
    count = el("RepairCount", "br", (-104, 6), (92, 44), children=[
        label("CompCounterTxt", "0", "l", (0, 0), (40, 44), 30, "Right", color=ACCENT, key="CompCounterTxt"),
        label("TotalCounterTxt", "/6", "r", (0, 0), (52, 44), 30, "Left", color=ACCENT, key="TotalCounterTxt"),
    ])
    row, caption = broken_tiles(tiles)
    body = panel("Body", "b", (0, BROKEN_CONTROLS), (BROKEN_PANEL, BROKEN_BODY), [row, caption],
                 color=SEE_THROUGH, blocks=False, key="BrokenPartsBody")
    arrow = round_button("BrokenPartsArrow", "r", (0, 0), [binding("@ToggleDisAssamblePanel", "FoldingPanel", "Toggle")],
                         None, side=100)
    arrow["children"] = [
        el("Open", "c", (0, 0), (60, 60), [image("Icon_ArrowDown", blocks=False)], key="BrokenPartsOpen"),
        el("Folded", "c", (0, 0), (60, 60), [image("Icon_ArrowUp", blocks=False)], active=False,
           key="BrokenPartsFolded")]
    title = panel("Header", "t", (0, 0), (BROKEN_PANEL, 100), [
        label("Title", "BROKEN PARTS", "tl", (12, -6), (284, 40), 28, "Left", color=ACCENT),
        count, repair_bar, arrow], color=SEE_THROUGH, blocks=False)
    folded = BROKEN_CONTROLS + 100
    # The tiles come first in the body, the body first in the panel: the level interface finds
    # the tiles as child 0 of child 0.
    return el("ToggleDisAssamblePanel", "br", (-EDGE, TOOLS_TOP + 12), (BROKEN_PANEL, folded + BROKEN_BODY),
              [comp("FoldingPanel", body="@BrokenPartsBody", open_icon="@BrokenPartsOpen",
                    folded_icon="@BrokenPartsFolded", folded_height=folded,
                    remember_as="BrokenPartsFolded")],
              [body, title, toggle, give_back], active=False, key="ToggleDisAssamblePanel", pivot=(1, 0))


def device_room():
    """What the repair view's interface covers along each edge of the reference screen, around
    the room in the middle where the device is framed: the condition list and the broken parts
    on the sides, the hints and the readout over it, the work control under it."""
    return {"Left": EDGE + SIDE_PANEL, "Right": EDGE + BROKEN_PANEL,
            "Top": READOUT_TOP + READOUT_HEIGHT, "Bottom": WORK_TOP}


def readout():
    """The part under the crosshair: its name and its condition."""
    # Narrow enough to pass between the condition rows and the broken parts' column.
    return panel("Readout", "t", (0, -READOUT_TOP), (400, READOUT_HEIGHT), [
        label("NameofComponent", "", "l", (10, 0), (264, 52), 30, "Left", key="NameofComponent"),
        label("ConditionOfComponent", "", "r", (-10, 0), (112, 52), 32, "Right", key="ConditionOfComponent"),
    ], color=PILL, blocks=False, extra=[comp("TextPlate")])


def repair_top_right():
    hint = el("HintButton", "tr", (-EDGE, -EDGE), (128, 128), [
        image("Icon_Hint"), comp("Button", target_image="@self", on_click=[scene_op("Visible_item")]),
        comp("TweenComponent", kind="Fade", end_value=0.3, duration=0.5, loops=-1,
             loop_mode="BackAndForth", play_on_start=False)],
        [panel("Badge", "br", (0, 0), (52, 44), [
            label("HintCountTxt", "5", "c", (0, 0), (48, 40), 30, color=ACCENT, key="HintCountTxt")],
            color=PILL, blocks=False)],
        key="hintImage_DG")
    # Left of the hint control, level with it.
    coins = panel("Coins", "tr", (-160, -48), (220, 64), [
        el("Icon", "l", (8, 0), (52, 52), [image("Icon_Coin", blocks=False)], key="CoinIcon"),
        label("CoinsTXTinInspection", "0", "r", (-12, 0), (140, 56), 34, "Right", color=ACCENT,
              key="CoinsTXTinInspection")], color=PILL, blocks=False, key="CoinPill")
    return [hint, coins]


def coin_prompt():
    # Full screen, so that no other row's repair can be asked for before this one is paid.
    return popup("PromptPannel", (640, 320), [
        label("Text", f"REPAIR THIS PART FOR {REPAIR_PRICE} COINS?", "t", (0, -36), (600, 110), 34),
        button("PayButton", "b", (0, 32), (280, 100),
               [scene_op("CoinsDecreaseinRepare"), binding("@CoinFlights", "CoinFlight", "Play")],
               caption=f"PAY {REPAIR_PRICE}", color=PRIMARY),
    ], key="PromptPannel")


def give_up_prompt():
    return closable(popup("GiveUpPrompt", (720, 360), [
        label("Text", "GIVE UP THIS JOB? THE CLIENT PAYS NOTHING.", "t", (0, -36), (660, 110), 34),
        button("Confirm", "b", (-170, 32), (300, 100), [scene_op("ConfirmGiveUp")], caption="GIVE UP",
               color=DANGER),
        button("KeepWorking", "b", (170, 32), (300, 100), [close("GiveUpPrompt")], caption="KEEP WORKING",
               color=SECONDARY, font=28),
    ], key="GiveUpPrompt"))


def inspection_ui(tiles):
    # Nothing calls the progress bar's update: it keeps its scene state, so it stays out of sight.
    progress = el("ProgressBar", "t", (0, -160), (400, 32), [image("Bar_Back")], [
        el("Fill", "full", components=[image("Bar_Fill", filled=True, fill=0, blocks=False)], key="FillBar"),
        label("FillText", "0%", "c", (0, 0), (100, 32), 28, key="FillText")], active=False)
    work = lambda name, caption, op, key: button(
        name, "b", (0, FOOT), (320, 100), [scene_op(op)], caption=caption, color=PRIMARY, active=False, key=key)
    return full("InspectionPanel", key="UI_inspection_Panel", active=False, children=[
        full("TouchDragUI", [comp("DragArea", **inspection.drag_bindings("@Camera2nd"))], active=False,
             key="TouchDragUI"),
        panel("HintBar", "t", (0, -EDGE), (HINT_BAR, 76), [
            label("HintTXT", "", size=(HINT_BAR - 16, 72), font=28, key="HintTXT")], color=PILL, blocks=False),
        readout(), progress,
        condition_panel(), condition_title(),
        round_button("PauseButton", "tl", (EDGE, -EDGE), [scene_op("On_click_pauseBtn")], "Icon_Pause", side=100,
                     role="pause"),
        # It shows the mode the view is in: the move picture while a drag pans (the controller
        # shows RotateSprite on its way back to moving), the turn picture while a drag turns.
        button("MoveRotateSwitch", "bl", (128, FOOT), (100, 100), [scene_op("IsRotate_Ismove")],
               sprite="Icon_Move", key="ISmoveisroatebtn"),
        round_button("ResetRotation", "bl", (EDGE, FOOT), [scene_op("On_ClickResetRotation")], "Icon_Reset",
                     side=100),
        round_button("ScrewdriverTool", "br", (-144, FOOT), [scene_op("ScrewSelection")], "Icon_Screwdriver",
                     key="ToolScrew", side=120),
        round_button("SolderingTool", "br", (-EDGE, FOOT), [scene_op("SolderSelection")], "Icon_SolderingIron",
                     key="ToolSolder", side=120),
        work("DisassembleButton", "TAKE APART", "OnClick_DisacssambleBtn", "InteractButton"),
        work("AssembleButton", "PUT BACK", "OnClick_AssambleBtn", "InteractButtonAssemble"),
    ] + repair_top_right() + [broken_parts_panel(tiles),
        # At the foot of the condition column, under its sixth row and over the view's own
        # controls: it hides neither the device nor a panel's title. Under the pop-ups.
        panel("Warning", "bl", (EDGE, FOOT + 108), (SIDE_PANEL, WARNING_HEIGHT), [
            label("In_Game_Instruction_Text", "", size=(SIDE_PANEL - 12, WARNING_HEIGHT - 4), font=28,
                  key="In_Game_Instruction_Text")],
            color=[0.55, 0.09, 0.08, 1], active=False, key="WarningIMG"),
        coin_prompt(), give_up_prompt(),
    ])


# ---- the tablet ----

ORDER_ROW, ORDER_GAP = 96, 2  # six rows between the title and the banner's strip


def order_button(i):
    # Stacked from the top by the list's layout, so that done orders leave no gap.
    return button("OrderButton", "tl", (0, -i * (ORDER_ROW + ORDER_GAP)), (620, ORDER_ROW), [scene_op("OnClicK_DisplayTask", i)],
                  sprite=None, color=ROW, active=False, key="clientButton%d" % i,
                  children=[el("Picture", "l", (8, 0), (72, 72), [image(None, blocks=False)]),
                            label("Name", "", "tl", (96, -8), (512, 38), 30, "Left", color=ACCENT),
                            label("Short", "", "bl", (96, 8), (512, 36), 28, "Left")])


def tablet_ui():
    # Under the close control, down to the banner's strip.
    details = panel("Details", "tr", (-24, -124), (600, 528), [
        el("ClientImage", "tl", (20, -20), (140, 140), [image(None, blocks=False)], key="ClientImage"),
        label("ClientName", "", "tl", (176, -20), (404, 48), 36, "Left", color=ACCENT, key="ClientName"),
        label("ShortDiscription", "", "tl", (176, -72), (404, 88), 28, "TopLeft", key="ShortDiscription"),
        label("LongDiscription", "", "tl", (20, -172), (560, 228), 28, "TopLeft", key="LongDiscription"),
        el("Reward", "bl", (20, 20), (250, 96), children=[
            el("Icon", "l", (0, 0), (60, 60), [image("Icon_Coin", blocks=False)]),
            label("Rewardtxt", "", "l", (72, 0), (170, 60), 40, "Left", color=ACCENT, key="Rewardtxt")]),
        button("AcceptButton", "br", (-20, 20), (260, 96), [scene_op("Level_Start")], caption="ACCEPT",
               color=PRIMARY, key="AcceptButton"),
    ], color=ROW)
    return closable(full("TabletPanel", [image(None, PANEL)], key="TabletLoginUI", active=False, children=[
        label("Title", "ORDERS", "tl", (24, -12), (400, 52), 40, "Left", color=ACCENT),
        button("CloseTablet", "tr", (-EDGE, -EDGE), (96, 96),
               [close("TabletLoginUI"), scene_op("On_ClickInteract")], sprite="Icon_Close", color=WHITE),
        el("Orders", "tl", (24, -68), (620, len(ORDERS) * (ORDER_ROW + ORDER_GAP) - ORDER_GAP),
           [comp("VerticalLayout", spacing=ORDER_GAP)], [order_button(i) for i in range(len(ORDERS))]),
        details]))


def notice(name, key, message, bindings, caption="OK"):
    return closable(popup(name, (720, 340), [
        label("Text", message, "t", (0, -30), (660, 170), 34),
        button("OkButton", "b", (0, 30), (280, 100), bindings, caption=caption, color=PRIMARY),
    ], key=key))


def first_repair_tip():
    # In the right column, where the broken parts come later, clear of the crosshair; the repair
    # view's controls stay in reach while it is up.
    return closable(panel("FirstTimeHint", "br", (-EDGE, TOOLS_TOP + 12), (BROKEN_PANEL, 352), [
        label("Text", "FIRST REPAIR? DRAG TO MOVE THE CROSSHAIR ONTO A PIECE UNTIL IT GLOWS, PICK THE RIGHT "
              "TOOL AND PRESS TAKE APART.", "t", (0, -16), (BROKEN_PANEL - 32, 224), 28),
        button("OkButton", "b", (0, 16), (240, 96), [close("HintIF_FirstTime")], caption="GOT IT", color=PRIMARY),
    ], key="HintIF_FirstTime", active=False))


# ---- the end of a job ----

def end_panels():
    # The confetti and the coins that fly to the balance are drawn over the card but under its
    # texts, so that neither crosses a word; the coins land on the balance's coin.
    win_flights = full("CoinFlights", [comp("CoinFlight", source=of("@RewardTxt", "UiRect"),
                                            target=of("@WinCoinIcon", "UiRect"), coin="@FlyingCoin",
                                            sound=of("@CoinSound", "AudioSource"))], key="WinCoinFlights")
    win = closable(popup("GameWin", (880, 560), [
        el("Clientimage", "tl", (40, -108), (180, 180), [image(None, blocks=False)], key="Clientimage"),
        panel("Balance", "tr", (-20, -20), (200, 64), [
            el("Icon", "l", (6, 0), (52, 52), [image("Icon_Coin", blocks=False)], key="WinCoinIcon"),
            label("Coins", "", "r", (-10, 0), (124, 56), 34, "Right", color=ACCENT, key="WinCoins")],
            color=PILL),
        full("Confetti", [comp("ConfettiBurst", pieces=40, seconds=2.5)], key="WinConfetti"),
        win_flights,
        label("Title", "REPAIR COMPLETE!", "tl", (40, -24), (560, 64), 48, "Left", color=ACCENT),
        label("ClientTaskTxt", "", "tl", (244, -108), (600, 200), 28, "TopLeft", key="ClientTaskTxt"),
        label("RewardTxt", "", "b", (0, 150), (500, 64), 44, color=ACCENT, key="RewardTxt"),
        button("TestDevice", "b", (-170, 32), (300, 100), [ui_op("GameCompleteTestDevice"), close("GameWinUI")],
               caption="TEST DEVICE", color=PRIMARY),
        button("Home", "b", (170, 32), (300, 100), [scene_op("On_click_home_btn")], caption="HOME", color=SECONDARY),
    ], key="GameWinUI", extra=[comp("WinCoins", counter=of("@WinCoins", "Label"), source=of("@RewardTxt", "UiRect"),
                                    target=of("@WinCoinIcon", "UiRect"), flight=of("@WinCoinFlights", "CoinFlight")),
                               comp("AudioSource", clip="Success", mixer_group="UI", play_on_enable=True)]))
    lose = popup("GameOver", (800, 420), [
        label("Title", "REPAIR FAILED", "t", (0, -36), (700, 70), 48, color=ALERT),
        label("Text", "SOME PARTS WERE STILL BROKEN.", "c", (0, 20), (700, 80), 32),
        button("Restart", "b", (-170, 36), (300, 100), [scene_op("RestartGAme")], caption="RESTART",
               color=PRIMARY),
        button("Home", "b", (170, 36), (300, 100), [scene_op("On_click_home_btn")], caption="HOME", color=SECONDARY),
    ], key="GameOverUI", extra=[comp("AudioSource", clip="Fail", mixer_group="UI", play_on_enable=True)])
    done = popup("CompletePopup", (800, 420), [
        label("Title", "JOB DONE!", "t", (0, -36), (520, 70), 48, color=ACCENT),
        label("Text", "THE CLIENT IS HAPPY. READY FOR THE NEXT ORDER?", "c", (0, 20), (720, 90), 30),
        button("Restart", "b", (-170, 36), (300, 100), [scene_op("On_click_restart")], caption="NEXT ORDER",
               color=PRIMARY),
        button("Home", "b", (170, 36), (300, 100), [scene_op("On_click_home_btn")], caption="HOME", color=SECONDARY),
    ], key="CompletePopup_Pannel")
    add_share_control(done, done["children"][0])
    particle = full("Particles", [comp("ConfettiBurst", pieces=60, seconds=3)], key="particle", active=False,
                    children=[comp_holder("Sound", [comp("AudioSource", clip="Success", mixer_group="UI",
                                                         play_on_enable=True)])])
    # The backdrop fades in only part of the way: the menu stands on a solid card of its own.
    pause = full("PausePanel", [image("White", [0, 0, 0, 0])], key="pause_pnl", scale=(1, 0, 1), children=[
        panel("Card", "c", (0, 0), (440, 492), [
            label("Title", "PAUSED", "t", (0, -24), (400, 76), 52, color=ACCENT),
            button("Resume", "t", (0, -124), (320, 100), [scene_op("On_click_resume")], caption="RESUME",
                   color=PRIMARY),
            button("Restart", "t", (0, -244), (320, 100), [scene_op("RestartGAme")], caption="RESTART",
                   color=SECONDARY),
            button("Home", "t", (0, -364), (320, 100), [scene_op("On_click_home_btn")], caption="HOME",
                   color=SECONDARY),
        ])])
    skip = button("SkipTimeline", "br", (-40, FOOT), (240, 100), [ui_op("onSkip_timeline")], caption="SKIP",
                  color=SECONDARY, active=False, key="skip_timeline_btn")
    return [win, lose, done, particle, pause, skip]


def comp_holder(name, components):
    """An object that only carries components (a sound), with no place on the screen."""
    return obj(name, components)


# ---- feedback ----

def feedback():
    """The flying coin the coin flights copy, and the sounds of the interface's feedback."""
    coin = el("FlyingCoin", "bl", (0, 0), (52, 52), [image("Icon_Coin", blocks=False)], active=False,
              key="FlyingCoin")
    sounds = obj("FeedbackSounds", children=[
        dict(obj("Coin", [comp("AudioSource", clip="Coin", mixer_group="UI", play_on_enable=False)]), _id="CoinSound"),
        dict(obj("Sweep", [comp("AudioSource", clip="Sweep", mixer_group="UI", play_on_enable=False)]),
             _id="SweepSound"),
    ])
    flights = full("CoinFlights", [comp("CoinFlight", source=of("@CoinIcon", "UiRect"), target=of("@RepairBar", "UiRect"),
                                        coin="@FlyingCoin", sound=of("@CoinSound", "AudioSource"))], key="CoinFlights")
    return [flights, coin, sounds]


def interface():
    first_hint = first_repair_tip()
    accepted = notice("AcceptNotification", "AcceptNotificationUI",
                      "ORDER ACCEPTED! GO TO THE REPAIR TABLE AND OPEN THE PARCEL.",
                      [scene_op("ForceSetPositionAndRotation"), close("AcceptNotificationUI"),
                       close("TabletLoginUI"), close("TabletInstruction"), scene_op("On_ClickInteract")])
    alert = notice("AlertNotification", "AlertNotification",
                   "YOU ALREADY HAVE AN ORDER IN PROGRESS. FINISH IT FIRST.", [close("AlertNotification")])
    toast = panel("Toast", "c", (0, -130), (600, 72), [label("Text", "", size=(584, 68), font=30)],
                  color=PILL, active=False, key="Toast", blocks=False)
    interact = round_button("InteractionButton", "br", (-40, FOOT), [scene_op("On_ClickInteract")], "Icon_Hand",
                            "INTERACT", active=False, key="InterectionButton")
    fade = lambda name, key, duration, delay: full(name, [image("White", [0, 0, 0, 1]), comp(
        "TweenComponent", kind="Fade", end_value=0, duration=duration, delay=delay, play_on_start=True,
        restart_on_enable=True)], active=False, key=key)
    children = [walking_ui(), instruction_bar(),
                el("Aim", "c", (0, 0), (48, 48), [image("Crosshair", blocks=False)], key="Aim"),
                inspection_ui(max_broken_parts()), interact, toast, tablet_ui(), accepted, alert, first_hint]
    # The camera switch stays black over the cut of a device test (two seconds in), then opens;
    # the particles and the pop-up that follow it are drawn over it.
    children += [fade("FadeScreenForCamSwitch", "FadeScreen_ForCamSwitch", 0.8, 2.1)]
    children += end_panels()
    children += feedback()
    children += [fade("FadeScreen", "FadeScreen", 1.8, 0)]
    return obj("UI", [comp("Canvas", draw_order=0, click_sound=of("@ClickSound", "AudioSource")), comp("UiRect")],
               children + [dict(obj("Click", [comp("AudioSource", clip="Click", mixer_group="UI",
                                                   play_on_enable=False)]), _id="ClickSound")])


def max_broken_parts():
    """As many tiles as fit the panel's width, at least one for every broken part of any device."""
    from devices import DEVICES
    worst = max(sum(1 for p in d().parts if not p.good) for d in DEVICES)
    room = (BROKEN_PANEL - 2 * TILE_GAP + TILE_GAP) // (TILE + TILE_GAP)
    assert worst <= room, "more broken parts than tiles fit the broken parts panel"
    return room


def bench_prompt():
    return round_button("BenchPrompt", "br", (-40, FOOT), [binding("@BenchPrompt", "BenchTrip", "Enter")],
                        "Icon_Battery", "BENCH", active=False, key="BenchPrompt",
                        extra=[comp("BenchTrip", bench_scene="Bench")])


def feedback_components():
    """Beside the level controller: the garbage count, the outline of what the crosshair is on,
    and the faint outline of the pieces that can be put back next."""
    return [comp("GarbageCount", panel="@GarbageCount", line=of("@GarbageCountText", "Label"),
                 sound=of("@SweepSound", "AudioSource")),
            comp("AimHighlight", walking="@WalkUI"),
            comp("NextPieceOutline", material=devices.OUTLINE)]
