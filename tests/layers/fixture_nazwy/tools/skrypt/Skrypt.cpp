void Kliknij() { Kliknij("BitBtn3"); }
