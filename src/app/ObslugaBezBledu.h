#pragma once
// A write into a control runs the control's change handler, as typing would. When the program
// itself writes a whole project into the windows (the reset, an opening), a calculation error of
// one handler (a text that is no number, a division by a degree-day sum of 0, an overflow) ends
// that handler only: the field it derives is left as the handler leaves it on failure, and the
// next write goes on, so the windows never hold half of one project and half of another.
#include "platform/base/Errors.h"

namespace orvik {

template <class Zapis> void ObslugaBezBledu(Zapis&& zapis)
{
    try {
        zapis();
    } catch (const EConvertError&) {
    } catch (const EZeroDivide&) {
    } catch (const EInvalidOp&) {
    } catch (const EOverflow&) {
    } catch (const EIntOverflow&) {
    }
}

} // namespace orvik
