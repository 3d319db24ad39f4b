#pragma once
// The company's data and logo, printed as the business card on the report's title page. Read
// from "danefirmy.dta" when the window is created, written back when it is destroyed.
#include "platform/services/Services.h"
#include "platform/ui/Formularz.h"
#include "reports/pliki/PlikiFirmy.h"

#include <array>
#include <string>

namespace orvik {

namespace logo {
ORVIK_KONTROLKA(Etykieta, Label1);
ORVIK_KONTROLKA(Etykieta, Label2);
ORVIK_KONTROLKA(Etykieta, Label3);
ORVIK_KONTROLKA(Etykieta, Label4);
ORVIK_KONTROLKA(Panel, Panel1);
ORVIK_KONTROLKA(Edycja, Edit1);   // town
ORVIK_KONTROLKA(Edycja, Edit2);   // street
ORVIK_KONTROLKA(Edycja, Edit3);   // telephone
ORVIK_KONTROLKA(Edycja, Edit4);   // company name
ORVIK_KONTROLKA(Przycisk, BitBtn1); // "Logo"
ORVIK_KONTROLKA(Przycisk, Button1); // "Czyść logo"
ORVIK_KONTROLKA(Obraz, Image1);
ORVIK_KONTROLKA(Przycisk, BitBtn2); // OK
} // namespace logo

class TForm28 : public TForm {
public:
    TForm28();

    static const TabelaFormy& Tabela();

    // The logo's path is the dialog's file name.
    FileDialogOptions OpenPictureDialog1;

    // The fields as the card prints them.
    DaneFirmy Dane() const;
    const RgbImage& Logo() const;

    void WczytajDaneFirmy();
    void ZapiszDaneFirmy();

private:
    void BitBtn1Click();
    void Button1Click();
    // The data are accepted only when the file can hold every character typed.
    void FormCloseQuery(bool& mozna);

    // The file as the start-up read it: the end writes only what the user changed since, and
    // nothing over a file that could not be read.
    PlikFirmy wczytany_;
    // What each edit field showed of its line when the file was read: a field holds only so much
    // of a line, so while it shows that, the line stays as read.
    std::array<std::string, 4> pokazane_;
};

extern TForm28* Form28;

} // namespace orvik
