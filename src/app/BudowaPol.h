#pragma once
// Builds the input fields of the tabs "Dane formalne" and "Dane do obliczeń" from their tables
// (PolaDanych.h): every group, control, caption and unit, with its default, hint, length limit
// and items. No handler is assigned here.
namespace orvik {

class TTabSheet;

void UtworzPolaDanych(TTabSheet& formalne, TTabSheet& obliczenia);

} // namespace orvik
