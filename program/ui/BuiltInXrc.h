#pragma once
// The XRC documents built into the program (German texts), loaded into the toolkit's
// resources by name.
class wxXmlNode;

// Loads one built-in document; prepare, when given, may change it before it is loaded. A
// document that does not parse is a fault of the build and is reported as such.
void LoadBuiltInXrc(const char* text, const char* name, void (*prepare)(wxXmlNode* root) = nullptr);
