player
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
repeat 1
start
wait 1
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
end
