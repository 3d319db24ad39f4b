#include "print/QmPdfPrintDevice.h"

#include "print/QmDrawTarget.h"
#include "print/QmFuncs.h"
#include "platform/base/Errors.h"
#include "platform/base/OpisBledu.h"
#include "platform/base/RegularFile.h"
#include "platform/base/SafeReplace.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include <cerrno>
#include <fcntl.h>
#include <limits>
#include <sys/mman.h>
#include <unistd.h>
#include <utility>

namespace orvik {
namespace {

QPageLayout layoutOf(const TQmDeviceSettings& settings)
{
    const TQmPoint inches = GetPaperSize(settings.Paper == TQmPaperSize::Custom ? TQmPaperSize::A4 : settings.Paper);
    const QPageSize size(QSizeF(static_cast<qreal>(inches.X), static_cast<qreal>(inches.Y)), QPageSize::Inch);
    return QPageLayout(size, settings.Orientation == qmLandscape ? QPageLayout::Landscape : QPageLayout::Portrait,
                       QMarginsF(0, 0, 0, 0));
}

std::string& drawnFileFolder()
{
    static std::string folder = "/proc/self/fd";
    return folder;
}

std::string drawnFile(int fd) { return drawnFileFolder() + "/" + std::to_string(fd); }

// Why the document's path cannot be opened for writing, as the system says it; EIO when it can
// and something else stopped the drawing.
int whyNotWritable(const std::string& path)
{
    const int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    ::close(fd);
    return EIO;
}

} // namespace

TQmPdfPrintDevice::TQmPdfPrintDevice(std::string fileName, int dpi) : fileName_(std::move(fileName)), dpi_(dpi) {}

TQmPdfPrintDevice::~TQmPdfPrintDevice() { Discard(); }

bool TQmPdfPrintDevice::BeginJob(const std::string& title)
{
    // A FIFO, a device or a folder of that name, a missing or read-only folder: refused before a
    // page is drawn, and the file is never opened, so nothing waits on it.
    CheckSaveTarget(fileName_);
    drawn_ = ::memfd_create("wydruk.pdf", MFD_CLOEXEC);
    if (drawn_ < 0) throw EInOutError(SaveFailureText(fileName_, OpisBleduSystemu(errno)));
    writer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    writer_->setOutputFormat(QPrinter::PdfFormat);
    writer_->setOutputFileName(QString::fromStdString(drawnFile(drawn_)));
    // The pages are drawn from the paper's corner.
    writer_->setFullPage(true);
    writer_->setResolution(dpi_);
    writer_->setColorMode(settings_.Color == qmMonochrome ? QPrinter::GrayScale : QPrinter::Color);
    writer_->setDocName(QString::fromStdString(title));
    writer_->setPageLayout(layoutOf(settings_));
    canvas_ = std::make_unique<TQmDrawTarget>(*writer_, dpi_, dpi_, true);
    if (canvas_->Active()) return true;
    // Qt opens the document by its path and tells why it could not only on stderr: without /proc,
    // or with no descriptor left, the job would end with no file and no word.
    const int reason = whyNotWritable(drawnFile(drawn_));
    Discard();
    throw EInOutError(
        SaveFailureText(fileName_, "nie można rozpocząć tworzenia dokumentu PDF (" + OpisBleduSystemu(reason) + ")"));
}

void TQmPdfPrintDevice::NewSheet()
{
    writer_->setPageLayout(layoutOf(settings_));
    writer_->newPage();
}

void TQmPdfPrintDevice::EndJob()
{
    if (drawn_ < 0) return;
    // The painter's end writes the document's last part.
    canvas_.reset();
    writer_.reset();
    std::vector<std::uint8_t> pdf;
    try {
        pdf = ReadRegularFile(drawnFile(drawn_), std::numeric_limits<std::uintmax_t>::max());
    } catch (const EInOutError&) {
        Discard();
        throw EInOutError(SaveFailureText(fileName_, OpisBleduSystemu(EIO)));
    }
    Discard();
    ReplaceFileSafely(fileName_, pdf);
}

void TQmPdfPrintDevice::AbortJob() { Discard(); }

void TQmPdfPrintDevice::Discard()
{
    canvas_.reset();
    writer_.reset();
    if (drawn_ >= 0) ::close(drawn_);
    drawn_ = -1;
}

namespace detail {

ScopedDrawnFileFolder::ScopedDrawnFileFolder(std::string folder) : previous_(std::move(folder))
{
    std::swap(previous_, drawnFileFolder());
}

ScopedDrawnFileFolder::~ScopedDrawnFileFolder() { std::swap(previous_, drawnFileFolder()); }

} // namespace detail

} // namespace orvik
