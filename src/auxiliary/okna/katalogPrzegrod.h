#pragma once
// The catalogue of typical partitions: the partitions of a vendor and kind, their layers and
// diagram, entered into the U-value calculator as its project.
#include "platform/ui/Formularz.h"

#include <filesystem>
#include <string>
#include <vector>

namespace orvik {

namespace katalogPrzegrod {
ORVIK_KONTROLKA(Lista, ComboBoxDostawcaPrzegrody);
ORVIK_KONTROLKA(Lista, ComboBoxRodzajPrzegrody);
ORVIK_KONTROLKA(Spis, ListBoxPrzegrody);
ORVIK_KONTROLKA(Spis, ListBoxKody);
ORVIK_KONTROLKA(Siatka, StringGridWarstwy);
ORVIK_KONTROLKA(Obraz, ImageSchemat);
ORVIK_KONTROLKA(Przycisk, BitBtn2);
ORVIK_KONTROLKA(Przycisk, BitBtn1);
ORVIK_KONTROLKA(Przycisk, BitBtn3);
} // namespace katalogPrzegrod

// Shows the diagram of a typical partition of the catalogue; one that is missing, cannot be read
// or would lie outside the catalogue leaves the image empty, without a message.
void PokazSchematPrzegrody(TImage& obraz, const std::string& dostawca, const std::string& kod);

class TForm41 : public TForm {
public:
    TForm41();

    static const TabelaFormy& Tabela();

private:
    void FormActivate();
    void ComboBoxRodzajPrzegrodyChange();
    void ListBoxPrzegrodyClick();
    void BitBtn2Click();

    // The file of each partition listed, entry by entry beside the list.
    std::vector<std::filesystem::path> pliki_;
};

extern TForm41* Form41;

} // namespace orvik
