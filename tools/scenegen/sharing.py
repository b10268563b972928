"""The share control of the workshop's completion pop-up: the pop-up carries Sharing, and the
control shares a capture of the screen with the invitation text."""

from scene import binding, comp
from ui import button


def add_share_control(popup, card):
    """popup: the pop-up's object (marked "CompletePopup_Pannel"); card: the panel inside it."""
    popup["components"].append(comp("Sharing"))
    card["children"].append(button(
        "ShareButton", "tr", (-20, -20), (100, 100),
        [binding("@CompletePopup_Pannel", "Sharing", "ShareScreenshotWithText")],
        sprite="Tool_Normal", icon="Icon_Share", key="CompleteShareButton"))
