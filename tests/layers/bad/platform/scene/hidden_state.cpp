// Planted for layers.bad_static_refused: three variables that outlive their engine (a
// function-local static, a namespace-scope variable, a class's static member) beside what
// the check lets through.
namespace vx {
namespace {
int frames_seen = 0;                      // refused
constexpr int kLimit = 3;                 // constant
const char* const kName = "hidden";       // constant
}  // namespace

class Counter {
 public:
  static int made;                        // refused
  static constexpr int kMost = 9;         // constant
  static RunStatic<int> per_run;          // kept per run
  static int count();
};

RunStatic<int> Counter::per_run{0};

int Counter::count() {
  static int calls = 0;                   // refused
  static const int kStep = 1;             // constant
  return calls += kStep + kLimit + frames_seen + (kName ? 0 : 1);
}

}  // namespace vx
