#pragma once
// The resources of the shear page, the text page and the two editors at the cursor.

// Loads the resources of the run's set, each document once (later calls do nothing).
void LoadInputResources();
