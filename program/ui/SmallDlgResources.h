#pragma once
// The resources of the about box and the small editors: the company header's text editor,
// the password dialog, the empty property page and the host of an embedded property sheet.

// Loads them from the run's set, each document once (later calls do nothing).
void LoadSmallDialogResources();
