#pragma once
// The session rule's questions asked of this machine: Qt's platform plugins, the X server, the
// Wayland compositor.
#include "main/RegulaSesji.h"

namespace orvik {

class SondyMaszyny : public SondySesji {
public:
    std::set<std::string> Wtyczki(const std::string& katalog) override;
    OdpowiedzSerwera SerwerX(const std::string& ekran) override;
    OdpowiedzSerwera Kompozytor(const std::string& gniazdo) override;
};

} // namespace orvik
