# exit: 2
# stderr: not_available.vs:4: goto is not available in this build
start
goto object "Arm"
