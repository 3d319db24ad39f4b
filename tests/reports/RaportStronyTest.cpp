// The report's page painters on a staged main window and optimisation window.
#include "OknoRaportu.h"

using namespace orvik;
using namespace orvik::test;

namespace {

} // namespace
