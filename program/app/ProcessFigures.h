#pragma once

// Figures of this process for the start-up log: the seconds since the process started (the
// loading of its libraries counts too) and its peak resident memory so far in MB. 0 when
// /proc cannot be read.
double SecondsSinceProcessStart();
long PeakResidentMegabytes();
