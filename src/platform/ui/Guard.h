#pragma once
// The barrier between the layer and Qt. Every place where Qt calls into the layer (a click, a
// keystroke, a focus change, a close box) runs the program's handler through Guarded: an
// exception that leaves the handler goes to the application's default handler, which shows its
// message, and the event loop goes on. Handlers run by program code (a text write firing a change
// handler) are not guarded: their exceptions reach the code that wrote.

namespace orvik {

// Passes the exception being handled to the default handler. Call only inside a catch block.
void HandleCurrentException() noexcept;

template <typename F>
void Guarded(F&& f) noexcept
{
    try {
        f();
    } catch (...) {
        HandleCurrentException();
    }
}

} // namespace orvik
