#include "RenderHarness.h"

#include "support/SlowaPdf.h"

#include "print/QmFuncs.h"
#include "print/QmImagePrintDevice.h"
#include "print/QmPageList.h"
#include "print/QmPdfPrintDevice.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <algorithm>
#include <sstream>

namespace orvik::render {

std::vector<QImage> RenderToImages(const TDocumentBuilder& build, int dpi)
{
    auto device = std::make_unique<TQmImagePrintDevice>(dpi);
    TQmImagePrintDevice& sheets = *device;
    TQmPageList document(std::move(device));
    build(document);
    document.PrintRange(1, document.Count());
    std::vector<QImage> images;
    for (const TQmImagePrintDevice::TSheet& sheet : sheets.Sheets()) images.push_back(sheet.Image);
    return images;
}

bool SavePng(const std::vector<QImage>& sheets, const std::string& stem)
{
    for (std::size_t n = 0; n < sheets.size(); ++n)
        if (!sheets[n].save(QString::fromStdString(stem + "-" + std::to_string(n + 1) + ".png"), "PNG")) return false;
    return true;
}

bool RenderToPdf(const TDocumentBuilder& build, const std::string& fileName, int dpi)
{
    TQmPageList document(std::make_unique<TQmPdfPrintDevice>(fileName, dpi));
    build(document);
    document.PrintRange(1, document.Count());
    return QFileInfo(QString::fromStdString(fileName)).size() > 0;
}

std::string RunCommand(const std::string& command) { return test::WyjsciePolecenia(command); }

std::string PdfInfoField(const std::string& info, const std::string& name)
{
    std::istringstream lines(info);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(name, 0) != 0) continue;
        const std::size_t start = line.find_first_not_of(' ', name.size());
        return start == std::string::npos ? std::string() : line.substr(start);
    }
    return {};
}

QImage PdfPageImage(const std::string& fileName, int page, int dpi)
{
    QTemporaryDir folder;
    if (!folder.isValid()) return {};
    const std::string stem = folder.filePath(QStringLiteral("strona")).toStdString();
    const std::string n = std::to_string(page);
    RunCommand("pdftoppm -singlefile -png -r " + std::to_string(dpi) + " -f " + n + " -l " + n + " '" + fileName
               + "' '" + stem + "' 2>&1");
    return QImage(QString::fromStdString(stem + ".png"));
}

std::vector<std::string> PdfPageTexts(const std::string& fileName)
{
    const std::string text = RunCommand("pdftotext -layout '" + fileName + "' - 2>&1");
    std::vector<std::string> pages;
    std::size_t start = 0;
    for (std::size_t feed = text.find('\f'); feed != std::string::npos; feed = text.find('\f', start)) {
        pages.push_back(text.substr(start, feed - start));
        start = feed + 1;
    }
    if (start < text.size() && text.find_first_not_of(" \n", start) != std::string::npos)
        pages.push_back(text.substr(start));
    return pages;
}

int InkInMm(const QImage& sheet, int dpi, const TQmRect& mm)
{
    auto px = [dpi](long double v) { return static_cast<int>(QmRound(ConvertValue(v, qmMillimeters, qmInches) * dpi)); };
    const int left = std::max(0, px(mm.Left));
    const int top = std::max(0, px(mm.Top));
    const int right = std::min(sheet.width(), px(mm.Right));
    const int bottom = std::min(sheet.height(), px(mm.Bottom));
    int ink = 0;
    for (int y = top; y < bottom; ++y)
        for (int x = left; x < right; ++x) ink += qGray(sheet.pixel(x, y)) < 200;
    return ink;
}

} // namespace orvik::render
