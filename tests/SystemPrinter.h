#pragma once
// How GoogleTest prints a joint system's code and a system: as its row's short name ("COR";
// "none" for a code of no system), not as the bytes of its number. The build includes this
// header first in every test source (as TestPaths.h), so that every test prints them alike
// and a failed check of a code names the system. Defined in SystemPrinter.cpp.
#include <iosfwd>

class JointSystemCode;
class JointSystem;

void PrintTo(const JointSystemCode& code, std::ostream* os);
void PrintTo(const JointSystem& system, std::ostream* os);
