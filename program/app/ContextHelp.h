#pragma once
// Topics of the help file that the input pages' help buttons open.
#include <string>

// The help topic of a control: "systems.htm#corbel3" for the corbel's help button 1123 in
// case 3, "systems.htm#corbel" for 1123 in any other case, "intro.htm" for every other
// control.
std::string ContextHelpTopic(int controlId, int jointCase);

// The file:// address of a help topic: the folder of the help file (helpFilePath up to its
// last "/") and the topic, whose anchor ("#corbel") is kept. Characters outside the
// unreserved set of RFC 3986 and "/" are percent-encoded in the path, never in the anchor.
std::string HelpTopicUri(const std::string& helpFilePath, const std::string& topic);
// The file the topic names on disk (the address without its anchor).
std::string HelpTopicFile(const std::string& helpFilePath, const std::string& topic);
