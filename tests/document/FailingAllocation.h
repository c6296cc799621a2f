#pragma once
// Out of memory on purpose: this test program replaces the global operator new, and an
// armed FailingAllocation makes one chosen allocation throw std::bad_alloc, as a machine
// without memory would. Only the test that arms it is touched; unarmed, every allocation
// goes to malloc as usual. (Not in a sanitizer's build, whose runtime owns operator new:
// there Available() is false and the tests skip.)
#include <cstddef>

class FailingAllocation {
public:
  enum class Threads { kAny, kThisOne, kOthers };
  // From now on, the nth allocation (1 the next) of at least minBytes on the threads named
  // (this one: the thread that arms) throws; the ones after it succeed again.
  FailingAllocation(std::size_t minBytes, long nth, Threads threads = Threads::kAny);
  ~FailingAllocation();  // disarms
  FailingAllocation(const FailingAllocation&) = delete;
  FailingAllocation& operator=(const FailingAllocation&) = delete;

  // Whether the chosen allocation came (and threw).
  bool Failed() const;
  static bool Available();
};
