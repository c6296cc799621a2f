#pragma once
// A design context of a test's own: current while it lives, and the context that was current
// before is current again when it ends. A fixture holds one, so each test starts from the
// defaults of an empty context (no materials, catalogs or texts; German, "," as separator).
#include "model/DesignContext.h"

class TestDesignContext : public DesignContext {
public:
  TestDesignContext() : previous_(SetDesignContext(this)) {}
  ~TestDesignContext() { SetDesignContext(previous_); }
  TestDesignContext(const TestDesignContext&) = delete;
  TestDesignContext& operator=(const TestDesignContext&) = delete;

private:
  DesignContext* previous_;
};
