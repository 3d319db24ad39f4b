#pragma once
#include <optional>

namespace orvik {

// Every help command of the program: opens the page of the context (the contents when no context
// is given or the context has no page of its own) from the program's directory. When no page is
// installed at all the user is told so, so the command never seems to ignore the click.
void ShowHelp(std::optional<int> contextNumber);

} // namespace orvik
