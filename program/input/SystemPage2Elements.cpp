// The element part of the system page: element types, the design run, the result list and
// the element's dimensions. Until it is built here the page only keeps the joint's element.
#include "input/SystemPage2.h"

void SystemPage2::SelectElement() {}
void SystemPage2::FillElementTypes() {}
void SystemPage2::UpdateElementCountText() {}
void SystemPage2::UpdateCorbelCheckText() {}
