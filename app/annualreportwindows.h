#pragma once
// The annual report's parameters dialog and report window behind the main window's and the
// book window's "Raport roczny..." commands.
void UseAnnualReportWindows();
