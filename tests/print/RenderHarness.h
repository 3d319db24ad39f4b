#pragma once
// Documents rendered the way they print: into images through the image printer (saved as PNG
// when asked) and into a PDF file, with the tools that read them back.
#include "print/QmTypes.h"

#include <QImage>

#include <functional>
#include <string>
#include <vector>

namespace orvik {
class TQmPageList;
}

namespace orvik::render {

// Fills a fresh document (it has no pages yet).
using TDocumentBuilder = std::function<void(TQmPageList& document)>;

// The sheets of the whole document printed on an image printer at dpi.
std::vector<QImage> RenderToImages(const TDocumentBuilder& build, int dpi);
// Sheet n saved as <stem>-<n>.png, n from 1; false when one could not be written.
bool SavePng(const std::vector<QImage>& sheets, const std::string& stem);
// The whole document printed into a PDF file at dpi; false when no file was written.
bool RenderToPdf(const TDocumentBuilder& build, const std::string& fileName, int dpi = 600);

// What a command writes to its standard output.
std::string RunCommand(const std::string& command);
// The value of a "Name: value" line of pdfinfo.
std::string PdfInfoField(const std::string& info, const std::string& name);
// Page n (from 1) of a PDF file as pdftoppm renders it at dpi; a null image when it cannot.
QImage PdfPageImage(const std::string& fileName, int page, int dpi);
// The text of a PDF file, pages separated by form feeds.
std::vector<std::string> PdfPageTexts(const std::string& fileName);

// The pixels darker than light grey inside a rectangle given in millimetres of a sheet at dpi.
int InkInMm(const QImage& sheet, int dpi, const TQmRect& mm);

} // namespace orvik::render
