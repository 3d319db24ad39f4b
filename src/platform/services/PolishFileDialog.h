#pragma once
// Qt's file dialog speaking Polish whatever the system's locale. Its words come from Qt's Polish
// translation, but its file list writes dates and sizes in the system's locale: "14 Dec 2026"
// under C, as most servers and many desktops run.
class QFileDialog;

namespace orvik {

// The dialog itself (never the desktop's own dialog, which speaks the system's language) with
// the Polish locale, and its file list writing dates and sizes in it. Only the dialog changes:
// the process's locale, and with it how numbers are read and written elsewhere, stays as it is.
void SpeakPolish(QFileDialog& dialog);

} // namespace orvik
