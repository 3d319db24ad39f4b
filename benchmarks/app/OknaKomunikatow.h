#pragma once
// The program's own message boxes, shown as the user sees them, each answered by the key the user
// would press once it is on the screen: Enter for its first button, Escape for its last.
#include "platform/services/QtMessageService.h"

#include <chrono>
#include <deque>
#include <string>
#include <utility>
#include <vector>

namespace orvik {

class OknaKomunikatow : public MessageService {
public:
    enum class Klawisz { Enter, Escape };

    // The key for the next box; a box with none queued is answered with Enter.
    void kolejnyKlawisz(Klawisz klawisz) { klawisze_.push_back(klawisz); }
    // The texts of the boxes shown since the last call, oldest first.
    std::vector<std::string> pokazane();
    // The wall time spent inside the boxes since the last call: from the call that shows one to its
    // answer, the box's own event loop included (and whatever the program's windows do in it).
    std::chrono::steady_clock::duration czasWOknach() { return std::exchange(czas_, {}); }

    MsgResult show(const std::string& caption, const std::string& text, MsgIcon icon, MsgButtons buttons) override;

private:
    QtMessageService qt_;
    std::deque<Klawisz> klawisze_;
    std::vector<std::string> pokazane_;
    std::chrono::steady_clock::duration czas_{};
};

} // namespace orvik
