#pragma once
// The main window's "Lista płac..." opens the payroll window, which writes the data file
// through the shell once the payroll was saved.
void UsePayrollCommands();
