#include "calc/WierszePrzegrod.h"

namespace orvik {

using namespace velu1;

const std::vector<WierszPrzegrody>& WierszePrzegrod()
{
    using R = RodzajPrzegrody;
    // kind, number, area, U, TR, short name, orientation, "Oblicz U", "U śr."
    static const std::vector<WierszPrzegrody> wiersze = {
        {R::ScianaZewnetrzna, 1, Edit17, Edit18, {}, Edit138, {}, BitBtn3, BitBtn30},
        {R::ScianaZewnetrzna, 2, Edit19, Edit20, {}, Edit139, {}, BitBtn4, BitBtn31},
        {R::ScianaZewnetrzna, 3, Edit21, Edit22, {}, Edit140, {}, BitBtn5, BitBtn32},
        {R::ScianaZewnetrzna, 4, Edit23, Edit24, {}, Edit141, {}, BitBtn6, BitBtn33},
        {R::ScianaZewnetrzna, 5, Edit25, Edit26, {}, Edit142, {}, BitBtn7, BitBtn34},
        {R::ScianaZewnetrzna, 6, Edit27, Edit28, {}, Edit143, {}, BitBtn8, BitBtn35},
        {R::ScianaZewnetrzna, 7, Edit29, Edit30, {}, Edit144, {}, BitBtn9, BitBtn36},
        {R::ScianaZewnetrzna, 8, Edit31, Edit32, {}, Edit145, {}, BitBtn10, BitBtn37},
        {R::Okno, 1, Edit34, Edit35, Edit36, Edit173, ComboBox3, {}, {}},
        {R::Okno, 2, Edit37, Edit38, Edit39, Edit174, ComboBox5, {}, {}},
        {R::Okno, 3, Edit40, Edit41, Edit42, Edit175, ComboBox6, {}, {}},
        {R::Okno, 4, Edit43, Edit44, Edit45, Edit176, ComboBox7, {}, {}},
        {R::Okno, 5, Edit46, Edit47, Edit48, Edit177, ComboBox8, {}, {}},
        {R::Okno, 6, Edit49, Edit50, Edit51, Edit178, ComboBox9, {}, {}},
        {R::Okno, 7, Edit52, Edit53, Edit54, Edit179, ComboBox10, {}, {}},
        {R::Okno, 8, Edit55, Edit56, Edit57, Edit180, ComboBox11, {}, {}},
        {R::Okno, 9, Edit182, Edit183, Edit184, Edit181, ComboBox12, {}, {}},
        {R::Okno, 10, Edit186, Edit187, Edit188, Edit185, ComboBox13, {}, {}},
        {R::Okno, 11, Edit190, Edit191, Edit192, Edit189, ComboBox14, {}, {}},
        {R::Okno, 12, Edit194, Edit195, Edit196, Edit193, ComboBox15, {}, {}},
        {R::Okno, 13, Edit198, Edit199, Edit200, Edit197, ComboBox16, {}, {}},
        {R::Okno, 14, Edit202, Edit203, Edit204, Edit201, ComboBox17, {}, {}},
        {R::Okno, 15, Edit206, Edit207, Edit208, Edit205, ComboBox18, {}, {}},
        {R::Okno, 16, Edit210, Edit211, Edit212, Edit209, ComboBox19, {}, {}},
        {R::Okno, 17, Edit214, Edit215, Edit216, Edit213, ComboBox20, {}, {}},
        {R::Okno, 18, Edit218, Edit219, Edit220, Edit217, ComboBox21, {}, {}},
        {R::Okno, 19, Edit222, Edit223, Edit224, Edit221, ComboBox22, {}, {}},
        {R::Okno, 20, Edit226, Edit227, Edit228, Edit225, ComboBox23, {}, {}},
        {R::Okno, 21, Edit230, Edit231, Edit232, Edit229, ComboBox24, {}, {}},
        {R::Okno, 22, Edit234, Edit235, Edit236, Edit233, ComboBox25, {}, {}},
        {R::Okno, 23, Edit238, Edit239, Edit240, Edit237, ComboBox26, {}, {}},
        {R::Okno, 24, Edit242, Edit243, Edit244, Edit241, ComboBox27, {}, {}},
        {R::Okno, 25, Edit246, Edit247, Edit248, Edit245, ComboBox28, {}, {}},
        {R::Okno, 26, Edit250, Edit251, Edit252, Edit249, ComboBox29, {}, {}},
        {R::Okno, 27, Edit254, Edit255, Edit256, Edit253, ComboBox30, {}, {}},
        {R::Okno, 28, Edit258, Edit259, Edit260, Edit257, ComboBox31, {}, {}},
        {R::Okno, 29, Edit262, Edit263, Edit264, Edit261, ComboBox32, {}, {}},
        {R::Okno, 30, Edit266, Edit267, Edit268, Edit265, ComboBox33, {}, {}},
        {R::Okno, 31, Edit270, Edit271, Edit272, Edit269, ComboBox34, {}, {}},
        {R::Okno, 32, Edit274, Edit275, Edit276, Edit273, ComboBox35, {}, {}},
        {R::Dach, 1, Edit59, Edit60, {}, Edit162, {}, BitBtn11, BitBtn38},
        {R::Dach, 2, Edit148, Edit149, {}, Edit163, {}, BitBtn20, BitBtn39},
        {R::Dach, 3, Edit150, Edit151, {}, Edit164, {}, BitBtn21, BitBtn40},
        {R::Dach, 4, Edit152, Edit153, {}, Edit165, {}, BitBtn22, BitBtn41},
        {R::StropNadPiwnica, 1, Edit61, Edit62, {}, Edit166, {}, BitBtn12, BitBtn42},
        {R::StropNadPiwnica, 2, Edit154, Edit155, {}, Edit167, {}, BitBtn23, BitBtn43},
        {R::ScianaOddzielajaca, 1, Edit63, Edit64, {}, Edit168, {}, BitBtn13, BitBtn44},
        {R::ScianaOddzielajaca, 2, Edit156, Edit157, {}, Edit169, {}, BitBtn24, BitBtn45},
        {R::PodlogaStrefa1, 1, Edit65, Edit66, {}, {}, {}, BitBtn14, BitBtn46},
        {R::PodlogaStrefa2, 1, Edit67, Edit68, {}, {}, {}, BitBtn15, BitBtn47},
        {R::ScianaPiwnicy, 1, Edit69, Edit70, {}, Edit170, {}, BitBtn16, BitBtn48},
        {R::ScianaPiwnicy, 2, Edit158, Edit159, {}, Edit171, {}, BitBtn25, BitBtn49},
        {R::ScianaPiwnicy, 3, Edit160, Edit161, {}, Edit172, {}, BitBtn26, BitBtn50},
        {R::StropNadPrzejazdem, 1, Edit71, Edit72, {}, {}, {}, BitBtn17, BitBtn51},
    };
    return wiersze;
}

std::vector<WierszPrzegrody> WierszeRodzaju(RodzajPrzegrody rodzaj)
{
    std::vector<WierszPrzegrody> wiersze;
    for (const WierszPrzegrody& w : WierszePrzegrod())
        if (w.rodzaj == rodzaj) wiersze.push_back(w);
    return wiersze;
}

std::string DomyslnyOpis(const WierszPrzegrody& wiersz) { return std::to_string(wiersz.numer); }

bool OpisPusty(std::string_view opis)
{
    for (unsigned char znak : opis)
        if (znak > ' ') return false;
    return true;
}

} // namespace orvik
