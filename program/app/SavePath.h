#pragma once
// The file a save dialog names.
#include <string>

// The path a save dialog gave, with extension (".mtk", ".pdf", ".dxf" …, in lower case) added
// to a name typed without it: one without any or with another ("v1.2" gives "v1.2.mtk"; dots at
// the end of the name go, "victim." gives "victim.mtk"). The dialog asked before replacing the file of the name as it was typed; a file
// of the name with its extension is asked about here, with the program's question ("Wall.mtk
// already exists. Replace it?", Yes and No). Every save road that adds an extension takes its
// path from here. Empty when nothing was chosen or the answer keeps the existing file.
std::string WithExtensionAsked(const std::string& chosen, const std::string& extension);
