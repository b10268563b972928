# Fans turn by the same angle in every frame, so their speed follows the frame rate: the bench's
# fume extractor at 9 degrees a frame, the workshop's ceiling fan at 3.
start Bench
# The first frame has turned the blades once.
expect object "Blades".euler == (0, 9, 0)
frames 9
expect object "Blades".euler == (0, 90, 0)
# A fifth of a second: 12 frames at 60 per second, 6 at 30.
wait 0.2
expect object "Blades".euler == (0, 198, 0)
framerate 30
wait 0.2
expect object "Blades".euler == (0, 252, 0)

restart Level
expect object "Blades".euler == (0, 3, 0)
frames 29
expect object "Blades".euler == (0, 90, 0)
wait 1
expect object "Blades".euler == (0, 180, 0)
framerate 60
wait 1
expect object "Blades".euler == (0, 0, 0)
