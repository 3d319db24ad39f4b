#pragma once
// Runs a script over the forms the application has: each line acts as the user would (or, for
// "set", as program code would) and prints what it is asked. A modal form opened by a line runs
// the following lines until its modal result is set; then the line that opened it goes on.
//
// Errors of the script itself (an unknown form, control or property, a malformed line, a control
// the user could not reach) end the run with an error line and status 2. An exception the program
// raises is shown by its default handler and recorded as a message box, as in the program.
#include "platform/services/ScriptedServices.h"
#include "tools/orvik-script/ScriptLine.h"

#include <iosfwd>
#include <string>
#include <vector>

namespace orvik {
class QtHelpService;
class TForm;
}

namespace orvik::script {

class ScriptRunner {
public:
    ScriptRunner(ScriptedServices services, std::ostream& out, std::ostream& err);

    // The exit status: 0, or 2 after a script error.
    int Run(std::istream& script);

    // Prints the message boxes shown before the script ran (during the start-up), as `messages` does.
    void ReportMessages();

    // The help window "print Pomoc..." reads; none until the program's help is installed.
    void SetHelpWindow(const QtHelpService* help) { help_ = help; }

private:
    // Runs lines until the modal form (if any) has its result, the program ends or the lines do.
    void Pump(TForm* modal);
    void RunLine(const std::string& text);
    void Execute(const ScriptLine& line);
    // Takes the message boxes shown so far; one answered by its default button is reported.
    void CollectMessages(std::size_t lineNumber);
    void PrintMessages();

    ScriptedServices services_;
    std::ostream& out_;
    std::ostream& err_;
    std::vector<std::string> lines_;
    std::size_t next_ = 0;
    bool failed_ = false;
    std::vector<ScriptedMessageService::Shown> shown_;
    const QtHelpService* help_ = nullptr;
};

} // namespace orvik::script
