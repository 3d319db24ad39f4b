#pragma once
// The typed failures of the spreadsheet layer. The export turns the first three into its own
// messages; the messages here are for the general error handler.
#include "platform/base/Errors.h"

#include <string>

namespace orvik {

// Any failure of the spreadsheet application: a cell that cannot be read or written, a refused
// range, a lost connection.
class ESpreadsheetError : public Error {
public:
    using Error::Error;
};

class ESpreadsheetNotInstalled : public ESpreadsheetError {
public:
    ESpreadsheetNotInstalled() : ESpreadsheetError("Program LibreOffice Calc nie jest zainstalowany.") {}
};

class ESpreadsheetStartFailed : public ESpreadsheetError {
public:
    explicit ESpreadsheetStartFailed(const std::string& reason)
        : ESpreadsheetError("Nie udało się uruchomić programu LibreOffice Calc: " + reason)
    {
    }
};

class EWorkbookOpenFailed : public ESpreadsheetError {
public:
    explicit EWorkbookOpenFailed(const std::string& path) : ESpreadsheetError("Nie udało się otworzyć pliku " + path) {}
};

class EWorksheetNotFound : public ESpreadsheetError {
public:
    explicit EWorksheetNotFound(const std::string& name)
        : ESpreadsheetError("Skoroszyt nie zawiera arkusza o nazwie " + name)
    {
    }
};

} // namespace orvik
