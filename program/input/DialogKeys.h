#pragma once
// The keys of number fields, alike in every dialog and property page that has them.
class wxWindow;

// For a key-down in window (a dialog or a page) or its controls, unless the focus is on the
// dialog's OK or Cancel button or on the control with the id exempt: Enter becomes Tab, so
// Enter moves to the next field (the field left stores its value as on Tab); the keypad's
// decimal key types the interface language's decimal separator. A multi-line text keeps
// its Enter.
void MapDialogKeys(wxWindow& window, int exempt = 0);

// The spin buttons within window leave the Tab chain and never take the focus: Tab goes
// from field to field, and a spin steps only when its arrows are clicked.
void KeepSpinsOffTabChain(wxWindow& window);
