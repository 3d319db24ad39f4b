#pragma once
// The small value types of the component model: alignment, colours, modal results and the
// styles of forms and controls, named as the windows' descriptions name them.
#include <cstdint>

namespace orvik {

enum TAlign { alNone, alTop, alBottom, alLeft, alRight, alClient };

// A colour as 0x00BBGGRR, the notation the window descriptions use ($80FFFF is light yellow).
using TColor = std::uint32_t;
inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clMaroon = 0x000080;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clNavy = 0x800000;
inline constexpr TColor clGray = 0x808080;
inline constexpr TColor clSilver = 0xC0C0C0;
inline constexpr TColor clRed = 0x0000FF;
inline constexpr TColor clLime = 0x00FF00;
inline constexpr TColor clYellow = 0x00FFFF;
inline constexpr TColor clBlue = 0xFF0000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clInfoBk = 0xE1FFFF;
// No colour of its own: the control keeps the style's colour.
inline constexpr TColor clDefault = 0xFFFFFFFF;

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;

enum TCloseAction { caNone, caHide };

enum TPosition { poDesigned, poScreenCenter, poMainFormCenter, poOwnerFormCenter };

// bsSingle: fixed size with a minimise button; bsDialog: fixed size, no minimise button.
enum TFormBorderStyle { bsSizeable, bsSingle, bsDialog };

enum TFormStyle { fsNormal, fsStayOnTop };

enum TTabPosition { tpTop, tpBottom };

enum TComboBoxStyle { csDropDown, csDropDownList };

enum TMouseButton { mbLeft, mbRight, mbMiddle };

// The mouse buttons held down while a mouse event happens, as flags.
using TShiftState = unsigned;
inline constexpr TShiftState ssLeft = 1;
inline constexpr TShiftState ssRight = 2;
inline constexpr TShiftState ssMiddle = 4;

enum TCursor { crDefault, crSizeNS, crHourGlass };

} // namespace orvik
