#include "model/MaterialNames.h"

#include <utility>

#include "model/DesignContext.h"

void SetConcreteName(std::string name) { theDesignContext().DefaultConcreteName = std::move(name); }

void SetSteelName(std::string name) { theDesignContext().DefaultSteelName = std::move(name); }
