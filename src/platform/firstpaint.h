// Reports when a window has painted for the first time, for measuring how long a start takes.
#pragma once

class QWidget;

// Once the window's first paint is done, writes one line to standard output:
// "painted cpu_ms=<process CPU time> wall_ms=<since the process started>",
// then stays out of the way. Used when KEL_REPORT_FIRST_PAINT is set.
void ReportFirstPaint(QWidget* pWindow);
