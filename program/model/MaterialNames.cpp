#include "model/MaterialNames.h"

#include <utility>

#include "app/MONTAK.h"

void SetConcreteName(std::string name) { theApp().DefaultConcreteName = std::move(name); }

void SetSteelName(std::string name) { theApp().DefaultSteelName = std::move(name); }
