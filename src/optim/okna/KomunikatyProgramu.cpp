#include "optim/okna/KomunikatyProgramu.h"

#include "platform/services/Services.h"

namespace orvik {

void KomunikatyProgramu::informacja(const std::string& temat, const std::string& tekst)
{
    ShowMessage(temat, tekst, MsgIcon::Information);
}

} // namespace orvik
