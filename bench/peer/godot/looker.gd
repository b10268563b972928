extends Camera

var hits = 0

# The camera's forward ray, 3 m, at every physics step.
func _physics_process(_delta):
	var from = global_transform.origin
	var hit = get_world().direct_space_state.intersect_ray(from, from - global_transform.basis.z * 3.0)
	if not hit.empty():
		hits += 1
