#include "auxiliary/velu9.h"

#include "platform/services/ProgramInfo.h"

namespace orvik {

TForm9::TForm9() : TForm("Form9")
{
    SetCaption(nazwaProgramu);
    SetClientSize(730, 523);
    SetBorderStyle(bsDialog);
    SetPosition(poScreenCenter);

    auto* nazwa = new TLabel(this, "LabelNazwa");
    nazwa->SetCaption(nazwaProgramu);
    nazwa->Font().SetSize(48);
    nazwa->Font().SetBold(true);
    nazwa->SetBounds(40, 160, 650, 90);

    Label1 = new TLabel(this, "Label1");
    Label1->SetBounds(40, 260, 300, 20);
    Label1->SetCaption("v. " + wersjaProgramu);

    ProgressBar1 = new TProgressBar(this, "ProgressBar1");
    ProgressBar1->SetBounds(40, 480, 650, 18);
    ProgressBar1->SetMin(0);
    ProgressBar1->SetMax(42);
    ProgressBar1->SetStep(1);
}

} // namespace orvik
