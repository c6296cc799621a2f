#pragma once
// The built-in resources (German XRC) of the about box and the small editors: the company
// header's text editor, the password dialog, the empty property page and the host of an
// embedded property sheet.

// Loads them once (later calls do nothing).
void LoadSmallDialogResources();
