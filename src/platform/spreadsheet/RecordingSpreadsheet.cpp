#include "platform/spreadsheet/RecordingSpreadsheet.h"

#include "platform/spreadsheet/CellAddress.h"
#include "platform/spreadsheet/SheetNames.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"

#include <algorithm>
#include <charconv>

namespace orvik {
namespace {

using Sheets = std::vector<RecordingSpreadsheet::Sheet>;

std::string formatNumber(double number)
{
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, number);
    return std::string(buffer, result.ptr);
}

std::string quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"') out += '"';
        out += c;
    }
    return out + '"';
}

const char* edgeName(BorderEdge edge)
{
    switch (edge) {
    case BorderEdge::Left: return "left";
    case BorderEdge::Top: return "top";
    case BorderEdge::Bottom: return "bottom";
    case BorderEdge::Right: return "right";
    }
    return "";
}

class FakeWorksheet : public Worksheet {
public:
    FakeWorksheet(RecordingSpreadsheet& log, RecordingSpreadsheet::Sheet& sheet) : log_(log), sheet_(sheet) {}

    const std::string& name() const override { return sheet_.name; }

    CellValue value(const std::string& cell) override
    {
        const std::string at = FormatRange(ParseCell(cell));
        log_.record("value " + place(at));
        const auto found = sheet_.cells.find(at);
        return found == sheet_.cells.end() ? CellValue::empty() : found->second;
    }
    void setText(const std::string& cell, const std::string& text) override
    {
        const std::string at = FormatRange(ParseCell(cell));
        log_.record("text " + place(at) + " " + quoted(text));
        // As in LibreOffice: an empty text leaves an empty cell.
        if (text.empty())
            sheet_.cells.erase(at);
        else
            sheet_.cells[at] = CellValue::ofText(text);
    }
    void setNumber(const std::string& cell, double number) override
    {
        const std::string at = FormatRange(ParseCell(cell));
        log_.record("number " + place(at) + " " + formatNumber(number));
        sheet_.cells[at] = CellValue::ofNumber(number);
    }
    void centre(const std::string& range) override { log_.record("centre " + placeRange(range)); }
    void setBold(const std::string& range) override { log_.record("bold " + placeRange(range)); }
    void setFontSize(const std::string& range, double points) override
    {
        log_.record("size " + placeRange(range) + " " + formatNumber(points));
    }
    void setBorder(const std::string& range, BorderEdge edge, BorderLine line) override
    {
        log_.record("border " + placeRange(range) + " " + edgeName(edge) + (line == BorderLine::Thin ? " thin" : " none"));
    }
    void setTextFormat(const std::string& range) override { log_.record("format " + placeRange(range) + " @"); }
    void copyCell(const std::string& from, const std::string& to) override
    {
        const std::string source = FormatRange(ParseCell(from));
        const std::string target = FormatRange(ParseCell(to));
        log_.record("copy " + place(source) + " " + place(target));
        const auto found = sheet_.cells.find(source);
        if (found == sheet_.cells.end())
            sheet_.cells.erase(target);
        else
            sheet_.cells[target] = found->second;
    }

private:
    std::string place(const std::string& address) const { return sheet_.name + "!" + address; }
    std::string placeRange(const std::string& range) const { return place(FormatRange(ParseRange(range))); }

    RecordingSpreadsheet& log_;
    RecordingSpreadsheet::Sheet& sheet_;
};

class FakeWorkbook : public Workbook {
public:
    FakeWorkbook(RecordingSpreadsheet& log, std::string path)
        : log_(log), path_(std::move(path)), sheets_(log.stored(path_))
    {
    }
    ~FakeWorkbook() override
    {
        // A failure injected into close cannot leave a destructor.
        try {
            if (open_) close();
        } catch (...) {
        }
    }

    std::vector<SheetEntry> sheets() override
    {
        log_.record("sheets");
        std::vector<SheetEntry> entries;
        for (const auto& sheet : sheets_) entries.push_back({sheet.name, sheet.visible});
        return entries;
    }
    Worksheet& worksheet(const std::string& name) override
    {
        log_.record("worksheet " + name);
        const auto found = std::find_if(sheets_.begin(), sheets_.end(),
                                        [&](const auto& sheet) { return SameSheetName(sheet.name, name); });
        if (found == sheets_.end()) throw EWorksheetNotFound(name);
        auto& worksheet = worksheets_[found->name];
        if (!worksheet) worksheet = std::make_unique<FakeWorksheet>(log_, *found);
        return *worksheet;
    }
    void save() override
    {
        log_.record("save");
        log_.stored(path_) = sheets_;
    }
    void close() override
    {
        open_ = false;
        log_.record("close");
    }

private:
    RecordingSpreadsheet& log_;
    std::string path_;
    Sheets sheets_;
    std::map<std::string, std::unique_ptr<FakeWorksheet>> worksheets_;
    bool open_ = true;
};

class FakeSpreadsheet : public Spreadsheet {
public:
    explicit FakeSpreadsheet(RecordingSpreadsheet& log) : log_(log) {}
    ~FakeSpreadsheet() override
    {
        try {
            if (running_) quit();
        } catch (...) {
        }
    }

    std::unique_ptr<Workbook> open(const std::string& path) override
    {
        log_.record("open " + path);
        if (!log_.knows(path)) throw EWorkbookOpenFailed(path);
        return std::make_unique<FakeWorkbook>(log_, path);
    }
    void quit() override
    {
        running_ = false;
        log_.record("quit");
    }

private:
    RecordingSpreadsheet& log_;
    bool running_ = true;
};

} // namespace

void RecordingSpreadsheet::addWorkbook(const std::string& path, std::vector<Sheet> sheets)
{
    for (auto& sheet : sheets) {
        std::map<std::string, CellValue> normal;
        for (auto& [address, value] : sheet.cells) normal[FormatRange(ParseCell(address))] = std::move(value);
        sheet.cells = std::move(normal);
    }
    workbooks_[path] = std::move(sheets);
}

CellValue RecordingSpreadsheet::storedValue(const std::string& path, const std::string& sheet,
                                            const std::string& cell) const
{
    for (const auto& stored : workbooks_.at(path)) {
        if (stored.name != sheet) continue;
        const auto found = stored.cells.find(FormatRange(ParseCell(cell)));
        return found == stored.cells.end() ? CellValue::empty() : found->second;
    }
    throw EWorksheetNotFound(sheet);
}

void RecordingSpreadsheet::failOn(const std::string& linePrefix, std::exception_ptr error)
{
    failures_.emplace_back(linePrefix, std::move(error));
}

std::unique_ptr<Spreadsheet> RecordingSpreadsheet::start()
{
    record("start");
    return std::make_unique<FakeSpreadsheet>(*this);
}

void RecordingSpreadsheet::record(const std::string& line)
{
    lines_.push_back(line);
    const auto failure = std::find_if(failures_.begin(), failures_.end(),
                                      [&](const auto& f) { return line.rfind(f.first, 0) == 0; });
    if (failure == failures_.end()) return;
    const std::exception_ptr error = failure->second;
    failures_.erase(failure);
    std::rethrow_exception(error);
}

std::vector<RecordingSpreadsheet::Sheet>& RecordingSpreadsheet::stored(const std::string& path)
{
    return workbooks_.at(path);
}

} // namespace orvik
