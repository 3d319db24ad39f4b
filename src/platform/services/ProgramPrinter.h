#pragma once
// The one printer the program prints on: "Ustawienia drukarki" sets it up (the printer, its paper
// and copies, or Qt's own PDF output into a file), and every printout prints on it.
#include <functional>

class QPrinter;

namespace orvik {

// Made at its first use, not before: a window that may print does not wait for the printing
// system at start-up.
QPrinter& ProgramPrinter();
bool ProgramPrinterMade();
// Runs once when the printer is made, whoever makes it first: the settings the program gave the
// printer before it existed go into it then.
void WhenProgramPrinterMade(std::function<void(QPrinter&)> prepare);

// The printer set up to print into a PDF file (Qt's "print to file").
bool PrintsToPdfFile(const QPrinter& printer);

} // namespace orvik
