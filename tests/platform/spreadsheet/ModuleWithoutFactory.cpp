// A shared library that loads but is not the LibreOffice module: it has no factory.
extern "C" int orvik_not_the_factory() { return 0; }
