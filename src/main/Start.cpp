#include "main/Start.h"

#include "app/PolaFormy.h"
#include "app/PolaPrzyjmujace.h"
#include "app/velu1.h"
#include "auxiliary/okna/BASTERIN.h"
#include "auxiliary/okna/KERVA.h"
#include "auxiliary/okna/KalkSrU.h"
#include "auxiliary/okna/ORVIK_F.h"
#include "auxiliary/okna/ORVIK_F_ok.h"
#include "auxiliary/okna/ORVIK_F_sc.h"
#include "auxiliary/okna/TZ.h"
#include "auxiliary/okna/duzySchematPrzegrody.h"
#include "auxiliary/okna/helpCieplownia.h"
#include "auxiliary/okna/helpDach.h"
#include "auxiliary/okna/helpKoBio.h"
#include "auxiliary/okna/helpKoEnEl.h"
#include "auxiliary/okna/helpKoGaz.h"
#include "auxiliary/okna/helpKoGazP.h"
#include "auxiliary/okna/helpKoKoks.h"
#include "auxiliary/okna/helpKoOlej.h"
#include "auxiliary/okna/helpKoWe.h"
#include "auxiliary/okna/helpProcZysk.h"
#include "auxiliary/okna/helpSciana.h"
#include "auxiliary/okna/helpScianyPiwnic.h"
#include "auxiliary/okna/helpStrKlim.h"
#include "auxiliary/okna/helpStrop.h"
#include "auxiliary/okna/helpWspKorWent.h"
#include "auxiliary/okna/kalkPow.h"
#include "auxiliary/okna/katalogPrzegrod.h"
#include "auxiliary/okna/velu10.h"
#include "auxiliary/okna/velu11.h"
#include "auxiliary/okna/velu12.h"
#include "auxiliary/okna/velu13.h"
#include "auxiliary/okna/velu2.h"
#include "auxiliary/okna/velu3.h"
#include "auxiliary/okna/velu4.h"
#include "auxiliary/okna/velu6.h"
#include "auxiliary/okna/znalMat.h"
#include "optim/okna/velu15.h"
#include "optim/okna/velu5.h"
#include "reports/okna/drukuj_do_UT.h"
#include "reports/okna/logo.h"
#include "reports/okna/wydruk.h"
#include "reports/okna/wydrukF.h"
#include "reports/okna/wydrukU.h"
#include "reports/okna/wydrukV.h"
#include "auxiliary/okna/velu9.h"

#include <functional>

namespace orvik {

namespace {

struct Okno {
    std::function<void()> utworz;
    bool krokPaska; // the splash's bar advances before this window
};

} // namespace

WynikStartu UtworzOknaProgramu(TApplication& app)
{
    TForm9 splash;
    splash.Show();
    app.ProcessMessages();

    const Okno okna[] = {
        {[&] { Form1 = app.CreateForm<TForm1>(); }, true},
        {[&] { DrukujDoUT = app.CreateForm<TDrukujDoUT>(std::make_unique<PolaFormy>(*Form1)); }, false},
        {[&] { Form40 = app.CreateForm<TForm40>(); }, false},
        {[&] { Form7 = app.CreateForm<TForm7>(); }, true},
        {[&] { Form28 = app.CreateForm<TForm28>(); }, true},
        {[&] { Form29 = app.CreateForm<TForm29>(PolaPrzyjmujaceOknaGlownego(*Form1)); }, true},
        {[&] { Form31 = app.CreateForm<TForm31>(); }, true},
        {[&] { Form32 = app.CreateForm<TForm32>(); }, true},
        {[&] { Form33 = app.CreateForm<TForm33>(*Form29, std::make_unique<PolaFormy>(*Form1)); }, true},
        {[&] { Form34 = app.CreateForm<TForm34>(); }, true},
        {[&] { Form35 = app.CreateForm<TForm35>(); }, true},
        {[&] { Form36 = app.CreateForm<TForm36>(); }, true},
        {[&] { Form100 = app.CreateForm<TForm100>(PolaPrzyjmujaceOknaGlownego(*Form1)); }, true},
        {[&] { Form37 = app.CreateForm<TForm37>(PolaPrzyjmujaceOknaGlownego(*Form1)); }, true},
        {[&] { Form15 = app.CreateForm<TForm15>(); }, true},
        {[&] { Form20 = app.CreateForm<TForm20>(); }, true},
        {[&] { Form16 = app.CreateForm<TForm16>(); }, true},
        {[&] { Form17 = app.CreateForm<TForm17>(); }, true},
        {[&] { Form18 = app.CreateForm<TForm18>(); }, true},
        {[&] { Form19 = app.CreateForm<TForm19>(); }, true},
        {[&] { Form21 = app.CreateForm<TForm21>(); }, true},
        {[&] { Form22 = app.CreateForm<TForm22>(); }, true},
        {[&] { Form23 = app.CreateForm<TForm23>(); }, true},
        {[&] { Form24 = app.CreateForm<TForm24>(); }, true},
        {[&] { Form25 = app.CreateForm<TForm25>(); }, true},
        {[&] { Form26 = app.CreateForm<TForm26>(); }, true},
        {[&] { Form27 = app.CreateForm<TForm27>(); }, true},
        // The report reads the optimisation window, created after it, at each showing.
        {[&] {
             Form30 = app.CreateForm<TForm30>(std::make_unique<PolaFormy>(*Form1),
                                              std::make_unique<PolaFormy>([]() -> TForm& { return *Form5; }));
         },
         true},
        {[&] { Form2 = app.CreateForm<TForm2>(); }, true},
        // The U-value printout prints the calculator, so it comes after it.
        {[&] { Form50 = app.CreateForm<TForm50>(*Form2); }, true},
        {[&] { Form3 = app.CreateForm<TForm3>(); }, true},
        {[&] { Form4 = app.CreateForm<TForm4>(); }, true},
        {[&] { Form5 = app.CreateForm<TForm5>(); }, true},
        {[&] { Form6 = app.CreateForm<TForm6>(); }, true},
        {[&] { Form8 = app.CreateForm<TForm8>(); }, true},
        {[&] { Form10 = app.CreateForm<TForm10>(PolaPrzyjmujaceOknaGlownego(*Form1), PolaPrzyjmujaceWentylacjiPo(*Form15)); },
         true},
        // The analysis's printout prints the analysis, so it comes after it.
        {[&] { WydrukV = app.CreateForm<TWydrukV>(*Form10, std::make_unique<PolaFormy>(*Form1)); }, false},
        {[&] { Form11 = app.CreateForm<TForm11>(*Form10); }, true},
        {[&] { Form12 = app.CreateForm<TForm12>(*Form10); }, true},
        {[&] { Form13 = app.CreateForm<TForm13>(*Form10); }, true},
        {[&] { Form41 = app.CreateForm<TForm41>(); }, false},
        {[&] { Form42 = app.CreateForm<TForm42>(); }, false},
        {[&] { Form43 = app.CreateForm<TForm43>(); }, false},
    };
    WynikStartu wynik;
    for (const Okno& okno : okna) {
        if (okno.krokPaska) splash.ProgressBar1->StepIt();
        okno.utworz();
        if (!Form1->Zainstalowany()) break;
    }
    splash.ProgressBar1->StepIt();
    wynik.zainstalowany = Form1->Zainstalowany();
    wynik.pozycjaPaska = splash.ProgressBar1->Position();
    wynik.maksimumPaska = splash.ProgressBar1->Max();
    return wynik;
}

} // namespace orvik
