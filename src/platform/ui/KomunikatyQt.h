#pragma once
// Qt's own messages as the user starts the program. Qt writes its notes and warnings in English,
// for developers ("QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to ..."); while this
// object lives none reaches the terminal, unless Qt's diagnostics were asked for (QT_LOGGING_RULES
// or QT_DEBUG_PLUGINS set). A fatal error while Qt starts its platform (a server gone since the
// session was checked) ends the process with the program's own line and exit code 1; a fatal
// error after that is a fault of the program, shown as Qt shows it, and ends it as Qt does.
#include <string>

namespace orvik {

class KomunikatyQt {
public:
    // `liniaBezPlatformy`: the line for a platform that fails to start.
    explicit KomunikatyQt(std::string liniaBezPlatformy);
    ~KomunikatyQt();
    KomunikatyQt(const KomunikatyQt&) = delete;
    KomunikatyQt& operator=(const KomunikatyQt&) = delete;

    // Qt's platform has started.
    void PlatformaUruchomiona();
};

} // namespace orvik
