#include "platform/base/RegularFile.h"

#include "platform/base/Errors.h"
#include "platform/base/OpisBledu.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace orvik {
namespace {

[[noreturn]] void fail(const std::filesystem::path& path, const std::string& reason)
{
    throw EInOutError("Nie można odczytać pliku \"" + path.string() + "\": " + reason + ".");
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() { ::close(fd_); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

enum class Larger { Refused, Cut };

RegularFileBeginning Read(const std::filesystem::path& path, std::uintmax_t maxBytes, Larger larger)
{
    // Non-blocking, so that opening a FIFO with no writer returns at once instead of waiting for one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) fail(path, OpisBleduSystemu(errno));
    const Descriptor file(fd);
    struct stat status {};
    if (::fstat(file.get(), &status) != 0) fail(path, OpisBleduSystemu(errno));
    if (!S_ISREG(status.st_mode)) fail(path, "to nie jest zwykły plik");
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > maxBytes && larger == Larger::Refused) fail(path, "plik jest za duży");

    // A file that grows while it is read is cut at the size it had: the read is bounded anyway.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(std::min(size, maxBytes)));
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::read(file.get(), bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) fail(path, OpisBleduSystemu(errno));
        if (n == 0) break; // shrank meanwhile
        done += static_cast<std::size_t>(n);
    }
    bytes.resize(done);
    return {std::move(bytes), size};
}

} // namespace

std::vector<std::uint8_t> ReadRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    return Read(path, maxBytes, Larger::Refused).bytes;
}

std::vector<std::uint8_t> ReadRegularFilePrefix(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    return Read(path, maxBytes, Larger::Cut).bytes;
}

RegularFileBeginning ReadRegularFileBeginning(const std::filesystem::path& path, std::uintmax_t maxBytes)
{
    return Read(path, maxBytes, Larger::Cut);
}

} // namespace orvik
