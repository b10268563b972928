# exit: 2
# stderr: ambiguous.vs:5: BenchGadget.count is ambiguous: 2 live BenchGadget:
# stderr:   BenchGadget#1 on object "Root/Arm"
start
expect BenchGadget.count == 0
