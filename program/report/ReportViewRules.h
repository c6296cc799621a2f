#pragma once
// The rules of the report view that need no window: its zoom steps, the framed and plain
// variants of a report and the address it loads.
#include <string>

// Zoom of the report view in percent (the application's BrowserZoomScale).
inline constexpr int kReportZoomAll = 100;
// The next step of 75, 100, 125, 150, 175, 200, 250, 300, 400 above percent (below 75: 75;
// 300 or more: 400).
int ReportZoomIn(int percent);
// The next step of 300, 250, 200, 175, 150, 125, 100, 75, 50 below percent (above 300: 300;
// 75 or less: 50).
int ReportZoomOut(int percent);
// When the commands are offered: zoom all when not 100, zoom in below 400, out above 50.
bool CanReportZoomAll(int percent);
bool CanReportZoomIn(int percent);
bool CanReportZoomOut(int percent);

// A report whose file name (not its folder) holds ".frm" is the framed variant, and the plain
// variant lies beside it under the name without every ".frm". A folder named "x.frm" makes no
// report framed.
bool IsFramedReportPath(const std::string& path);
// The plain variant: ".frm" removed from the file name; the folder stays as it is.
std::string PlainReportPath(const std::string& path);

// The address the view loads is FileUri of the report path (ReportContext.h).
