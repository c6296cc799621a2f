#pragma once
// The built-in resources (German XRC) of the shear page, the text page and the two editors
// at the cursor, and the English labels the code lays over them in the English program.
#include <initializer_list>

class wxWindow;

// Loads the resources of the run's set, each document once (later calls do nothing).
void LoadInputResources();

// A control's English label: the control by its resource name (its numeric id, or a name
// for a label without one).
struct EnglishLabel {
  const char* name;
  const char* text;  // UTF-8
};

// In the English program, the labels over the German ones of window's controls.
void SetEnglishLabels(wxWindow& window, std::initializer_list<EnglishLabel> labels);
