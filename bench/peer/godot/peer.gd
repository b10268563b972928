# godot3-server --path bench/peer/godot --fixed-fps 60 -s peer.gd -- CASE N
# CASE is tick, move or tweens. Prints the mean time per frame over 3,000 frames after 60.
extends SceneTree

const WARM_UP = 60
const MEASURED = 3000

var frame = 0
var start_usec = 0
var label = ""
var camera = null

func _initialize():
	var args = OS.get_cmdline_args()
	var case_name = args[args.size() - 2]
	var n = int(args[args.size() - 1])
	label = "%s/%d" % [case_name, n]
	var root_node = Spatial.new()
	get_root().add_child(root_node)
	var ticker = load("res://ticker.gd")
	if case_name == "tweens":
		for i in range(n):
			var o = Spatial.new()
			root_node.add_child(o)
			var t = Tween.new()
			o.add_child(t)
			t.interpolate_property(o, "translation", Vector3(), Vector3(1, 2, 3), 1000.0,
					Tween.TRANS_LINEAR)
			t.start()
	else:
		for i in range(n):
			var box = StaticBody.new()
			box.set_script(ticker)
			box.moves = case_name == "move"
			var shape = CollisionShape.new()
			shape.shape = BoxShape.new()
			shape.shape.extents = Vector3(0.1, 0.1, 0.1)
			box.add_child(shape)
			box.translation = Vector3((i % 20) * 0.5 - 5.0, 0.5 + (i / 20) * 0.3, -2.0 - (i % 7) * 0.4)
			root_node.add_child(box)
	var target = StaticBody.new()
	var target_shape = CollisionShape.new()
	target_shape.shape = BoxShape.new()
	target_shape.shape.extents = Vector3(0.3, 0.3, 0.3)
	target.add_child(target_shape)
	target.translation = Vector3(0, 1.6, -1.5)
	root_node.add_child(target)
	# Godot's forward is -z, where the boxes are: the camera needs no turn.
	camera = Camera.new()
	camera.set_script(load("res://looker.gd"))
	camera.translation = Vector3(0, 1.6, 0)
	camera.current = true
	root_node.add_child(camera)

func _idle(_delta):
	frame += 1
	if frame == WARM_UP:
		start_usec = OS.get_ticks_usec()
	elif frame == WARM_UP + MEASURED:
		var per_frame = float(OS.get_ticks_usec() - start_usec) / MEASURED
		print("%s %.2f us, %d ray hits" % [label, per_frame, camera.hits])
		quit()
	return false
