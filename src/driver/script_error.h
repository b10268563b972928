#pragma once

#include <stdexcept>
#include <string>

namespace vx::driver {

// The script or the content is wrong: the run stops with exit code 2.
class ScriptError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A path's root matches nothing yet (no live component of the class, no object of the name):
// an error for `expect`, a value that does not hold yet for `until`.
class NotFound : public ScriptError {
 public:
  using ScriptError::ScriptError;
};

// An expectation did not hold: the run stops with exit code 1.
class ExpectationFailed : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace vx::driver
