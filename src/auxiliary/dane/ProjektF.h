#pragma once
// The area calculator's project file (.okf): the model as cp1250 text, one value per line, lines
// ended by CR LF, walls with their openings, then the opening types. Tags are written for the
// reader's eye only: reading goes by line position.
#include "auxiliary/dane/ModelPowierzchni.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orvik {

// The file's contents for the model.
std::string TekstProjektuF(const TKontroler& model);

// Writes the model through the safe replace and reports in a message box; true when the file is
// in place (a failure leaves a previous file whole). A model whose file would outgrow the bound the
// reader takes is not written.
bool ZapiszProjektF(const std::filesystem::path& plik, const TKontroler& model);

// Reads a file into an empty model, reporting in one message box; the wall type names come out in
// file order, for the window's list. True when the whole file was read and holds only values the
// window would take if they were typed (orientations from its list among them), though any number
// of walls and of openings on a wall, even when the model saved again would outgrow the bound the
// file had to fit (ZapiszProjektF then refuses it); on false the model holds part of the file and
// is to be thrown away.
bool WczytajProjektF(const std::filesystem::path& plik, TKontroler& model, std::vector<std::string>& typyScian);

// The reading alone, of the file's bytes.
bool WczytajTekstProjektuF(const std::string& tekst, TKontroler& model, std::vector<std::string>& typyScian);

} // namespace orvik
