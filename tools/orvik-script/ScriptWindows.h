#pragma once
// The windows orvik-script runs over, created as the program's start-up creates them: the first
// form created is the main form. The library linked into orvik-script defines it: the
// demonstration form of the tests until the program's own start-up takes its place.
namespace orvik::script {

void CreateScriptWindows();

} // namespace orvik::script
