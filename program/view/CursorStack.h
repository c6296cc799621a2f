#pragma once
// The stack of the drawing view's cursor states: a state is pushed when a command or a
// button takes the mouse over and popped when it ends; popping an empty stack gives the
// normal state (0).
#include <vector>

class CursorStack {
public:
  static constexpr int kMaxCount = 2147483646;

  // Adds the state unless the stack already holds kMaxCount − 1 states.
  void Push(int state) {
    if (static_cast<long long>(states_.size()) < kMaxCount - 1) states_.push_back(state);
  }
  // The last state, removed; 0 when the stack is empty.
  int Pop() {
    if (states_.empty()) return 0;
    const int state = states_.back();
    states_.pop_back();
    return state;
  }
  int GetCount() const { return static_cast<int>(states_.size()); }

private:
  std::vector<int> states_;
};
