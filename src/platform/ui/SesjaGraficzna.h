#pragma once
// Whether the program has a graphical session to show its windows in. Without one Qt ends the
// process in English with an abort; the program says in Polish what is missing and how to start
// it again instead, and ends with an error.
#include <string>

namespace orvik {

// What is missing, as one Polish line naming the program (argv[0]) as the command to start it
// again in a graphical session; empty when the environment names a session for the platform Qt
// will use (QT_QPA_PLATFORM, xcb or Wayland by default) or a platform that needs none
// (offscreen), and when the command line chooses the platform itself ("-platform offscreen").
std::string BrakSesjiGraficznej(int argc, char** argv);

// While it lives, Qt failing to start its platform (a DISPLAY that names no running server) ends
// the process with the Polish line on stderr and exit code 1 instead of Qt's abort.
class StrazSesjiGraficznej {
public:
    explicit StrazSesjiGraficznej(const std::string& program);
    ~StrazSesjiGraficznej();
    StrazSesjiGraficznej(const StrazSesjiGraficznej&) = delete;
    StrazSesjiGraficznej& operator=(const StrazSesjiGraficznej&) = delete;
};

} // namespace orvik
