#pragma once
// The toolkit's own texts in the interface language: the buttons GTK puts into message boxes
// ("Ja", "Nein", "Abbrechen"), its file and print dialogs.
#include <string>

// code: the interface language's two letters ("de", "hr", "en"; empty: English). Only the
// language of messages follows it: GTK's texts through the message locale of that language
// (or, where the machine has no such locale, C.UTF-8 with the language named in LANGUAGE).
// wx's own catalogue is not loaded: it would give the program's buttons that carry a
// toolkit id wx's labels ("Ab&brechen" for the resources' "A&bbrechen"). Numbers keep the
// C locale whatever the environment says: the program writes and reads every number itself.
void UseToolkitLanguage(const std::string& code);
