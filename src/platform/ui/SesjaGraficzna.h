#pragma once
// Whether the program has a graphical session to show its windows in. Without one Qt says so in
// English and aborts; the program finds out first, says in Polish what is missing and how to
// start it again instead, and ends with an error. scripts/start.sh asks the same rule.
#include <string>

namespace orvik {

// What is missing, as one Polish line naming `program` as the command to start it again in a
// graphical session; empty when the platform Qt will use can show windows. The platforms are the
// ones Qt tries, in its order: named by "-platform" among the arguments, else by
// QT_QPA_PLATFORM, else Qt's own choice (X, after Wayland in a Wayland session). X and Wayland
// need their server to answer (X on the display "-display" or DISPLAY names), tried as Qt would
// before Qt tries it; any other platform (offscreen) needs no session.
std::string BrakSesjiGraficznej(const std::string& program, int argc, char** argv);

// While it lives, Qt failing to start its platform all the same (a server gone since it was
// asked, a platform Qt has no plugin for) ends the process with the Polish line on stderr and
// exit code 1 instead of Qt's abort.
class StrazSesjiGraficznej {
public:
    explicit StrazSesjiGraficznej(const std::string& program);
    ~StrazSesjiGraficznej();
    StrazSesjiGraficznej(const StrazSesjiGraficznej&) = delete;
    StrazSesjiGraficznej& operator=(const StrazSesjiGraficznej&) = delete;
};

} // namespace orvik
