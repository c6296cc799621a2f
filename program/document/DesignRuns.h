#pragma once
// How often the documents have designed their selected joint (CMONTAKDoc::SetModifiedFlag)
// since the program started: one accepted change is one design.
int GetDesignRunCount();
