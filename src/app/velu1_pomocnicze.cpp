// The buttons beside the partition fields that open the estimator and the mean-U calculator over
// the main window.
#include "app/velu1.h"

#include "auxiliary/KalkSrU.h"
#include "auxiliary/kalkPow.h"

namespace orvik {

namespace {

// Each "U śr." button and the U field in its row that receives the mean.
struct PrzyciskSredniegoU {
    const char* przycisk;
    const char* poleU;
};
constexpr PrzyciskSredniegoU PrzyciskiSredniegoU[] = {
    {"BitBtn30", "Edit18"},  {"BitBtn31", "Edit20"},  {"BitBtn32", "Edit22"},  {"BitBtn33", "Edit24"},
    {"BitBtn34", "Edit26"},  {"BitBtn35", "Edit28"},  {"BitBtn36", "Edit30"},  {"BitBtn37", "Edit32"},
    {"BitBtn38", "Edit60"},  {"BitBtn39", "Edit149"}, {"BitBtn40", "Edit151"}, {"BitBtn41", "Edit153"},
    {"BitBtn42", "Edit62"},  {"BitBtn43", "Edit155"}, {"BitBtn44", "Edit64"},  {"BitBtn45", "Edit157"},
    {"BitBtn46", "Edit66"},  {"BitBtn47", "Edit68"},  {"BitBtn48", "Edit70"},  {"BitBtn49", "Edit159"},
    {"BitBtn50", "Edit161"}, {"BitBtn51", "Edit72"},
};

} // namespace

void TForm1::PodlaczProgramyPomocnicze()
{
    Przycisk("BitBtn29")->OnClick = [this] { Estymatorpowierzchniprzegrd1Click(); };
    for (const PrzyciskSredniegoU& p : PrzyciskiSredniegoU) {
        const std::string poleU = p.poleU;
        Przycisk(p.przycisk)->OnClick = [poleU] {
            Form37->poleDocelowe = poleU;
            Form37->ShowModal();
        };
    }
}

void TForm1::Estymatorpowierzchniprzegrd1Click() { Form100->ShowModal(); }

} // namespace orvik
