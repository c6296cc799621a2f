#pragma once
#include <wx/xrc/xh_spin.h>

#include <functional>

class wxSpinButton;

// GTK draws a spin button as its two arrows beside a text field of its own that the program
// never shows; made smaller than GTK's minimum (the resources ask for narrow spins), the
// toolkit warns at every measurement. A spin button given to GiveToolkitMinimum keeps the
// size it was asked for where that is at least GTK's, else takes GTK's.
void GiveToolkitMinimum(wxSpinButton& spin);

// A spin button that keeps no value of its own: it stays at 0 in the middle of -range..range
// and each arrow is one step, handed to step (true for up).
void BindSteps(wxSpinButton& spin, int range, std::function<void(bool up)> step);

// Makes the spin buttons of the resources as wx's own handler does, each with at least GTK's
// minimum size.
class SpinButtonXmlHandler : public wxSpinButtonXmlHandler {
public:
  wxObject* DoCreateResource() override;
};
