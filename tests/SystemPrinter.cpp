#include "SystemPrinter.h"

#include <ostream>

#include "model/JointSystems.h"

void PrintTo(const JointSystemCode& code, std::ostream* os) {
  const auto system = FindJointSystem(code);
  *os << (system ? system->key.text : "none");
}

void PrintTo(const JointSystem& system, std::ostream* os) { *os << system.key.text; }
