"""The order table: six invented clients, one per device template (same index)."""


def order(name, picture, reward, short, long, tasks, colour):
    return {"Isdone": False, "isActive": False, "ClientName": name, "ShortDiscription": short,
            "longDiscription": long, "ClientImage": picture, "JobReward": reward,
            "TasksToDo": tasks, "colour": colour}


ORDERS = [
    order("Marisol Quenby", "Client0", 40, "My old radio plays no sound.",
          "The dial light comes on and the tuner moves, but the speaker only crackles and then "
          "goes quiet. It was my grandfather's radio, please bring it back to life.",
          "Open the back, check every part, replace the speaker, put it back together.",
          "Dev_RadioRed"),
    order("Tobin Alvesworth", "Client1", 60, "My phone acts up after a fall.",
          "I dropped my phone in the car park. It still turns on, but I am scared something "
          "inside came loose. Please open it, check every part and close it up again.",
          "Take the phone apart, check each part, reassemble.", "Dev_PhoneBack"),
    order("Ilka Vandermoor", "Client2", 120, "Game controller barely responds.",
          "The sticks drift on their own, half the buttons do nothing and it drops the "
          "connection in the middle of a match. My little brother spilled juice on it.",
          "Open the shell, replace the buttons, the sticks and the board, reassemble.",
          "Dev_PadBlue"),
    order("Rufus Pellingham", "Client3", 90, "Camera takes blurry pictures.",
          "Every photo comes out blurry and the lens grinds when it zooms. I need it for my "
          "sister's wedding next week!",
          "Remove the lens, check the sensor and the board, fit a new lens.", "Dev_Dark"),
    order("Nadia Fernhollow", "Client4", 150, "Laptop overheats and shuts down.",
          "It gets very hot, the fan rattles like a lawn mower and the battery goes from full "
          "to empty in twenty minutes. My thesis is due soon.",
          "Open the lid, replace the battery and the fan, clean up, reassemble.", "Dev_Silver"),
    order("Caspian Wrenfield", "Client5", 110, "Drone will not take off.",
          "After a crash into an apple tree the motors spin up but the drone will not lift "
          "off. One of the propellers looks cracked.",
          "Replace the rotors, check the arms, the board and the battery.", "Dev_DroneWhite"),
]
