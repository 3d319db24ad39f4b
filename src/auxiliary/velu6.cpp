#include "auxiliary/velu6.h"

#include "auxiliary/ObrazProgramu.h"
#include "platform/services/ProgramInfo.h"

namespace orvik {

TForm6* Form6 = nullptr;

TForm6::TForm6() : TForm("Form6")
{
    SetCaption("ORVIK - informacje o programie");
    SetBorderStyle(bsSingle);
    SetPosition(poMainFormCenter);
    SetClientSize(420, 330);

    Panel1 = new TPanel(this, "Panel1");
    Panel1->SetCaption("");
    Panel1->SetBounds(8, 8, 404, 270);

    Image1 = new TImage(Panel1, "Image1");
    Image1->SetBounds(12, 12, 86, 86);
    WczytajObrazProgramu(*Image1, "ikonaProgramu.jpg");

    Label1 = new TLabel(Panel1, "Label1");
    Label1->Font().SetSize(32);
    Label1->Font().SetBold(true);
    Label1->Font().SetColor(clMaroon);
    Label1->SetCaption(nazwaProgramu);
    Label1->SetLeft(116);
    Label1->SetTop(18);

    Label2 = new TLabel(Panel1, "Label2");
    Label2->SetBounds(118, 74, 200, 0);

    Label3 = new TLabel(Panel1, "Label3");
    Label3->Font().SetBold(true);
    Label3->SetCaption("Autorzy programu:");
    Label3->SetLeft(12);
    Label3->SetTop(114);

    Label4 = new TLabel(Panel1, "Label4");
    Label4->SetBounds(12, 136, 380, 0);
    Label4->SetWordWrap(true);
    Label4->SetCaption("Zespół projektowy pracowni ORVIK: audytorzy energetyczni i programiści\n"
                       "\n"
                       "Pracownia ORVIK, ul. Przykładowa 1, 00-001 Miejscowość\n"
                       "https://www.example.com\n"
                       "e-mail: kontakt@example.com\n"
                       "tel. 00 000 00 00");

    BitBtn1 = new TBitBtn(this, "BitBtn1");
    BitBtn1->SetCaption("OK");
    BitBtn1->SetModalResult(mrOk);
    BitBtn1->SetBounds(160, 290, 100, 30);

    OnCreate = [this] { FormCreate(); };
}

void TForm6::FormCreate()
{
    Label2->SetCaption("wersja " + wersjaProgramu);
}

} // namespace orvik
