#include "FailingAllocation.h"

#include <atomic>
#include <cstdlib>
#include <new>
#include <thread>

#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define MONTAK_NO_FAILING_ALLOCATION 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define MONTAK_NO_FAILING_ALLOCATION 1
#endif

namespace {

std::atomic<bool> armed{false};
std::atomic<bool> failed{false};
std::atomic<long> left{0};  // allocations that count before the one that fails
std::size_t smallest = 0;
FailingAllocation::Threads which = FailingAllocation::Threads::kAny;
std::thread::id armer;

// Whether this allocation is the one chosen; counts it when it is of those that count.
[[maybe_unused]] bool ShouldFail(std::size_t size) {
  if (!armed.load(std::memory_order_acquire) || size < smallest) return false;
  if (which != FailingAllocation::Threads::kAny &&
      (std::this_thread::get_id() == armer) != (which == FailingAllocation::Threads::kThisOne))
    return false;
  if (left.fetch_sub(1) != 1) return false;
  armed.store(false);
  failed.store(true);
  return true;
}

}  // namespace

FailingAllocation::FailingAllocation(std::size_t minBytes, long nth, Threads threads) {
  smallest = minBytes;
  which = threads;
  armer = std::this_thread::get_id();
  failed.store(false);
  left.store(nth);
  armed.store(nth > 0, std::memory_order_release);
}

FailingAllocation::~FailingAllocation() { armed.store(false); }

bool FailingAllocation::Failed() const { return failed.load(); }

#ifndef MONTAK_NO_FAILING_ALLOCATION

bool FailingAllocation::Available() { return true; }

// The replaced forms: the others (arrays, nothrow) call these, and the library's operator
// delete frees what malloc gave.
void* operator new(std::size_t size) {
  if (ShouldFail(size)) throw std::bad_alloc();
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}

void* operator new(std::size_t size, std::align_val_t alignment) {
  if (ShouldFail(size)) throw std::bad_alloc();
  const std::size_t a = static_cast<std::size_t>(alignment);
  if (void* p = std::aligned_alloc(a, (size + a - 1) / a * a)) return p;
  throw std::bad_alloc();
}

#else

bool FailingAllocation::Available() { return false; }

#endif
