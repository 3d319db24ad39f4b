// The slot table names its controls by their typed names like any other code: text is caught.
const Slot sloty[] = {{.numer = 1, .zakladka = f5::TabSheet8, .poleWyboru = "CB1", .podpisZakladki = "1"}};
