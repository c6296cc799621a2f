#pragma once
// A design context of a test's own: current while it lives, and the context that was current
// before is current again when it ends. A fixture holds one, so each test starts from the
// defaults of an empty context (no materials, catalogs or texts; German, "," as separator).
#include <memory>

#include "model/DesignContext.h"
#include "model/Material.h"

class TestDesignContext : public DesignContext {
public:
  TestDesignContext() : previous_(SetDesignContext(this)) {}
  ~TestDesignContext() { SetDesignContext(previous_); }
  TestDesignContext(const TestDesignContext&) = delete;
  TestDesignContext& operator=(const TestDesignContext&) = delete;

private:
  DesignContext* previous_;
};

// The materials the joint tests design with: concrete C20/25 (fck 20, a new material's) and
// reinforcing steel B500B (fyk 500).
inline void AddTestMaterials(DesignContext& context) {
  context.ConcreteList.Add(std::make_unique<Material>());
  auto steel = std::make_unique<Material>();
  steel->Name = "B500B";
  steel->Kind = Material::kReinforcement;
  steel->Fyk = 500.0;
  context.SteelList.Add(std::move(steel));
}
