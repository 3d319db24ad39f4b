#pragma once
// About the program.
#include "platform/ui/Ui.h"

namespace orvik {

class TForm6 : public TForm {
public:
    TForm6();

    TPanel* Panel1;
    TImage* Image1;
    TLabel* Label1;
    TLabel* Label2;
    TLabel* Label3;
    TLabel* Label4;
    TBitBtn* BitBtn1;

private:
    void FormCreate();
};

extern TForm6* Form6;

} // namespace orvik
