#pragma once
// The XRC documents built into the program (German texts), loaded into the toolkit's
// resources by name. A run on the resource archive of its interface language loads the
// archive's document of the same name instead, and nothing when the archive has none
// (ResourceSet.h).
class wxString;
class wxWindow;
class wxXmlNode;

// Loads one document of the run's set; prepare, when given, may change it before it is loaded. A
// document that does not parse is a fault of the build and is reported as such.
void LoadBuiltInXrc(const char* text, const char* name, void (*prepare)(wxXmlNode* root) = nullptr);

// The caption of a loaded panel (its <title>, which the dialog or pane showing the panel
// carries); empty when the panel or its title is not there.
wxString PanelTitle(const char* name);

// Loads the panel name into host, filling it, and fits host to it; the panel's resource must be
// loaded. False when the run's set has no such panel.
bool LoadPanelFilling(wxWindow& host, const char* name);
