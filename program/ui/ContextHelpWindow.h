#pragma once
// The input pages' help buttons: the help file of the interface language at a control's
// topic, opened in the desktop's browser.
#include <functional>
#include <string>

class wxWindow;

// Opens the topic of controlId in jointCase (ContextHelpTopic) beside the help file of the
// interface language; a missing file gets a message that names its path.
void ShowContextHelp(wxWindow* parent, int controlId, int jointCase);

// Hands a file:// address to the browser; true when started. Replaceable for tests.
extern std::function<bool(const std::string& uri)> LaunchHelpUri;
