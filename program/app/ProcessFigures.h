#pragma once

// Figures of this process for the start-up log: the seconds since the process started (the
// loading of its libraries counts too) and its peak resident memory so far in MB. 0 when
// /proc cannot be read.
double SecondsSinceProcessStart();
long PeakResidentMegabytes();
// The processor time of this process so far (user and system, all its threads), in seconds.
double CpuSecondsSoFar();
// The number of shared libraries mapped into this process now (/proc/self/maps).
int LoadedLibraryCount();
