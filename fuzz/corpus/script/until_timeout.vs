# exit: 1
# stderr: until_timeout.vs:5: expected BenchGadget#0.ticks >= 100 within 0.5 s, got 30
start
set BenchGadget#0.on true
until BenchGadget#0.ticks >= 100 within 0.5
