extends StaticBody

var moves = false
var frames = 0

func _process(_delta):
	frames += 1
	if moves:
		translation += Vector3(1e-4, 0, 0)
