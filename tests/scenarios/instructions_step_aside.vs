# The bars over the walking view step aside once read, so that no piece of garbage hides behind
# them, and come back when what they say changes: the count after a piece is cleaned.
player
start Level
wait 2.1
expect LevelSceneController.InstructionBar.color == (1, 1, 1, 1)
expect object "GarbageInstruction".Image.color == (0.05, 0.06, 0.09, 1)
expect GarbageCount.line.color == (1, 0.72, 0.15, 1)
wait 3
expect LevelSceneController.InstructionBar.color == (1, 1, 1, 0)
expect object "GarbageInstruction".Image.color == (0.05, 0.06, 0.09, 0)
expect object "GarbageInstruction".child[0].Label.color == (1, 1, 1, 0)
expect object "GarbageCount".Image.color == (0.05, 0.06, 0.09, 0)
expect GarbageCount.line.color == (1, 0.72, 0.15, 0)
expect object "GarbageInstruction".active == true

walk object "CrumpledPaper"
press LevelSceneController.On_Click_InteractClean
expect GarbageCount.line.text == "CLEANED 1/7"
frames 1
expect GarbageCount.line.color == (1, 0.72, 0.15, 1)
expect object "GarbageCount".Image.color == (0.05, 0.06, 0.09, 1)
expect object "GarbageInstruction".Image.color == (0.05, 0.06, 0.09, 0)
wait 5
expect GarbageCount.line.color == (1, 0.72, 0.15, 0)
