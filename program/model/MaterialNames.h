#pragma once
// Setters of the program-wide material class names of the current design: the concrete
// class and the reinforcing-steel class the joints are designed with (the design context's
// DefaultConcreteName and DefaultSteelName). The document's calculation defaults and its
// reader set them.
#include <string>

void SetConcreteName(std::string name);
void SetSteelName(std::string name);
