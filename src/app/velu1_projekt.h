#pragma once
// The menu "Projekty" of the main window: New, Open and Save of the whole project, and opening a
// project by name. A file is read whole before anything in the windows changes, and saved
// through the safe replace, so neither a bad file nor a failed save loses the project on screen
// or on disk.
#include "project/UkladyProjektu.h"

#include <optional>
#include <string>

namespace orvik {

class CzyszczenieProjektu;
class TForm1;

class PoleceniaProjektu {
public:
    PoleceniaProjektu(TForm1& okno, CzyszczenieProjektu& czyszczenie);

    // New: offers to save first; clears the project unless the answer or the save was given up.
    void Nowy();
    // Open: the project of the file chosen, read before the project is cleared.
    void Otworz();
    // Save: true when the project was written to the file chosen. The windows are written as they
    // are: a value is weighed by the calculation that uses it, never here.
    bool ZapiszPlik();
    // Opens a project file by name over the windows as they are (the start-up's argument).
    void OtworzPlik(const std::string& nazwaPliku);

private:
    // The file's project, or the damaged-file message and none. A file of an older layout that
    // cannot be loaded raises its error for the default handler instead.
    std::optional<ProjektOdczytany> CzytajPlikProjektu(const std::string& nazwaPliku);
    // The values into the windows, over the reset when `wyczysc`, then the success message (the
    // versions 1: a warning), caption and status bar.
    void PokazProjekt(const std::string& nazwaPliku, const ProjektOdczytany& projekt, bool wyczysc);
    void PokazNazwePliku(const std::string& nazwaPliku);

    TForm1& okno_;
    CzyszczenieProjektu& czyszczenie_;
    // Each dialog starts from the name last chosen in it.
    std::string ostatniOtwarty_;
    std::string ostatniZapisany_;
};

} // namespace orvik
