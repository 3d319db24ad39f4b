#pragma once
// Qt's file dialog speaking Polish whatever the system's locale, its list readable as it opens.
// Its words come from Qt's Polish translation, but its file list writes dates and sizes in the
// system's locale ("14 Dec 2026" under C, as most servers and many desktops run), names every
// file kind it has no description of "unknown", and is laid out for English texts, which cuts
// the Polish ones.
#include <string>

class QFileDialog;

namespace orvik {

// The dialog itself (never the desktop's own dialog, which speaks the system's language) with
// the Polish locale, and its file list writing dates and sizes in it and naming the files the
// program's filter takes by its description ("ORVIK U"). Only the dialog changes: the process's
// locale, and with it how numbers are read and written elsewhere, stays as it is.
void SpeakPolish(QFileDialog& dialog, const std::string& filter);

// The list's columns as wide as what they show of each folder the dialog loads, and the dialog
// as wide as its columns, within the screen.
void FitColumns(QFileDialog& dialog);

} // namespace orvik
