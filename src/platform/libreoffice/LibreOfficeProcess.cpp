#include "platform/libreoffice/LibreOfficeProcess.h"

#include "platform/libreoffice/UnoSupport.h"
#include "platform/spreadsheet/SpreadsheetErrors.h"

#include <com/sun/star/bridge/UnoUrlResolver.hpp>
#include <com/sun/star/bridge/XUnoUrlResolver.hpp>
#include <com/sun/star/connection/NoConnectException.hpp>
#include <com/sun/star/frame/Desktop.hpp>
#include <com/sun/star/frame/XDesktop2.hpp>
#include <cppuhelper/bootstrap.hxx>
#include <rtl/bootstrap.hxx>
#include <rtl/digest.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace orvik {
namespace fs = std::filesystem;
using namespace std::chrono_literals;
using css::uno::Reference;
using css::uno::XComponentContext;

namespace {

// The process's own UNO environment, which talks to the instances; made once.
Reference<XComponentContext> localContext(const fs::path& programFolder)
{
    static const Reference<XComponentContext> context = [&] {
        try {
            rtl::Bootstrap::set("URE_BOOTSTRAP", ToUno("vnd.sun.star.pathname:" + (programFolder / "fundamentalrc").string()));
            return cppu::defaultBootstrap_InitialComponentContext(FileUrl(programFolder / "unorc"));
        } catch (const cppu::BootstrapException& e) {
            throw ESpreadsheetStartFailed(FromUno(e.getMessage()));
        } catch (const css::uno::Exception& e) {
            throw ESpreadsheetStartFailed(FromUno(e.Message));
        }
    }();
    return context;
}

// soffice with Calc's own library: LibreOffice may be there without its spreadsheet.
bool installed(const fs::path& programFolder)
{
    return ::access((programFolder / "soffice").c_str(), X_OK) == 0 && fs::exists(programFolder / "libsclo.so") &&
           fs::exists(programFolder / "fundamentalrc") && fs::exists(programFolder / "unorc");
}

// The instance gets its HOME, XDG folders and TMPDIR inside the private profile, so it reads and
// leaves nothing in the user's own folders; everything else of our environment passes on.
std::vector<std::string> childEnvironment(const LibreOfficeProfile& profile)
{
    static const std::vector<std::string> replaced = {"HOME", "TMPDIR", "TMP", "TEMP", "XDG_CONFIG_HOME",
                                                      "XDG_CACHE_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR",
                                                      "SAL_USE_VCLPLUGIN"};
    std::vector<std::string> environment;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        if (std::find(replaced.begin(), replaced.end(), name) == replaced.end()) environment.push_back(variable);
    }
    const std::string home = profile.home().string();
    for (const std::string& variable : std::vector<std::string>{
             "HOME=" + home, "XDG_CONFIG_HOME=" + home + "/.config", "XDG_CACHE_HOME=" + home + "/.cache",
          "XDG_DATA_HOME=" + home + "/.local/share", "XDG_RUNTIME_DIR=" + profile.folder().string(),
          "TMPDIR=" + profile.temporary().string(), "SAL_USE_VCLPLUGIN=svp"})
        environment.push_back(variable);
    return environment;
}

// The pipe by which LibreOffice finds an instance already running on the profile: named after
// the MD5 of the profile's address, in hexadecimal without leading zeros, as LibreOffice makes it.
// The instance removes it itself unless it is killed.
std::string singleInstancePipe(const rtl::OUString& installation)
{
    sal_uInt8 md5[RTL_DIGEST_LENGTH_MD5];
    rtl_digest_MD5(installation.getStr(), static_cast<sal_uInt32>(installation.getLength() * sizeof(sal_Unicode)), md5,
                   sizeof md5);
    std::string name = "SingleOfficeIPC_";
    char hex[3];
    for (const sal_uInt8 byte : md5) {
        std::snprintf(hex, sizeof hex, "%x", byte);
        name += hex;
    }
    return name;
}

std::vector<char*> pointers(std::vector<std::string>& strings)
{
    std::vector<char*> result;
    for (auto& s : strings) result.push_back(s.data());
    result.push_back(nullptr);
    return result;
}

} // namespace

fs::path LibreOfficeProgramFolder() { return ORVIK_LIBREOFFICE_PROGRAM; }

LibreOfficeProcess::LibreOfficeProcess(const fs::path& programFolder, std::chrono::milliseconds startTimeout,
                                       const std::function<void()>& whileStarting)
{
    if (!installed(programFolder)) throw ESpreadsheetNotInstalled();
    profile_ = std::make_unique<LibreOfficeProfile>(InstalledLibreOfficeVersion(programFolder));
    pipeName_ = profile_->uniqueName();
    try {
        launch(programFolder);
        connect(programFolder, startTimeout, whileStarting);
    } catch (...) {
        quit();
        throw;
    }
}

LibreOfficeProcess::~LibreOfficeProcess()
{
    try {
        quit();
    } catch (...) {
    }
}

Reference<XComponentContext> LibreOfficeProcess::context() const
{
    if (!context_.is()) throw ESpreadsheetError("Program LibreOffice Calc został już zamknięty.");
    return context_;
}

fs::path LibreOfficeProcess::workFolder() const
{
    if (!profile_) throw ESpreadsheetError("Program LibreOffice Calc został już zamknięty.");
    return profile_->temporary();
}

void LibreOfficeProcess::launch(const fs::path& programFolder)
{
    const std::string program = (programFolder / "soffice").string();
    std::vector<std::string> arguments = {
        program, "--headless", "--invisible", "--nologo", "--norestore", "--nodefault", "--nolockcheck",
        "--nocrashreport", "-env:UserInstallation=" + FromUno(FileUrl(profile_->installation())),
        "--accept=pipe,name=" + pipeName_ + ";urp;StarOffice.ComponentContext"};
    std::vector<std::string> environment = childEnvironment(*profile_);
    std::vector<char*> argv = pointers(arguments);
    std::vector<char*> envp = pointers(environment);

    const int devNull = ::open("/dev/null", O_RDWR | O_CLOEXEC);
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only async-signal-safe calls between fork and exec: the parent may run other threads.
        ::setsid();
        if (devNull >= 0) {
            ::dup2(devNull, STDIN_FILENO);
            ::dup2(devNull, STDOUT_FILENO);
            ::dup2(devNull, STDERR_FILENO);
        }
        ::execve(program.c_str(), argv.data(), envp.data());
        ::_exit(127);
    }
    const int forkError = errno;
    if (devNull >= 0) ::close(devNull);
    if (pid < 0) throw ESpreadsheetStartFailed(std::strerror(forkError));
    pid_ = pid;
}

void LibreOfficeProcess::connect(const fs::path& programFolder, std::chrono::milliseconds startTimeout,
                                 const std::function<void()>& whileStarting)
{
    const auto resolver = Guarded([&] { return css::bridge::UnoUrlResolver::create(localContext(programFolder)); });
    const rtl::OUString address = ToUno("uno:pipe,name=" + pipeName_ + ";urp;StarOffice.ComponentContext");
    const auto deadline = std::chrono::steady_clock::now() + startTimeout;
    for (;;) {
        try {
            context_.set(resolver->resolve(address), css::uno::UNO_QUERY_THROW);
            return;
        } catch (const css::connection::NoConnectException&) {
            // Not listening yet.
        } catch (const css::uno::Exception& e) {
            throw ESpreadsheetStartFailed(FromUno(e.Message));
        }
        siginfo_t info{};
        if (::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid != 0)
            throw ESpreadsheetStartFailed("program zakończył pracę przed nawiązaniem połączenia.");
        if (std::chrono::steady_clock::now() >= deadline)
            throw ESpreadsheetStartFailed("program nie odpowiedział w wyznaczonym czasie.");
        if (whileStarting) whileStarting();
        std::this_thread::sleep_for(100ms);
    }
}

namespace {

// Whether a process of the group other than its (zombie) leader is still alive: killed members
// linger until the kernel has run them to their end.
bool groupMembersAlive(pid_t group)
{
    std::error_code error;
    for (const auto& entry : fs::directory_iterator("/proc", error)) {
        std::ifstream statFile(entry.path() / "stat");
        std::string line;
        if (!std::getline(statFile, line)) continue;
        // pid (comm) state ppid pgrp ...: comm may hold blanks, so read after its closing bracket.
        const auto close = line.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(line.substr(close + 1));
        char state = 0;
        long parent = 0, processGroup = 0;
        rest >> state >> parent >> processGroup;
        if (processGroup == group && state != 'Z' && state != 'X') return true;
    }
    return false;
}

} // namespace

bool LibreOfficeProcess::waitForExit(std::chrono::milliseconds timeout)
{
    // WNOWAIT keeps the exited leader as a zombie, so its id still names our process group.
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        siginfo_t info{};
        const int result = ::waitid(P_PID, static_cast<id_t>(pid_), &info, WEXITED | WNOHANG | WNOWAIT);
        if (result != 0 || info.si_pid != 0) return true;
        if (std::chrono::steady_clock::now() >= deadline) return false;
        std::this_thread::sleep_for(20ms);
    }
}

void LibreOfficeProcess::stopProcessGroup()
{
    ::killpg(pid_, SIGTERM);
    if (!waitForExit(3s)) ::killpg(pid_, SIGKILL);
}

void LibreOfficeProcess::quit()
{
    if (pid_ > 0) {
        bool asked = false;
        if (context_.is()) {
            try {
                asked = css::frame::Desktop::create(context_)->terminate();
            } catch (const css::uno::Exception&) {
                // The instance may drop the connection before it answers.
                asked = true;
            }
            context_.clear();
        }
        if (!asked || !waitForExit(10s)) stopProcessGroup();
        // Whatever of the group still runs (the leader is held as a zombie until reaped below, so
        // the group's id cannot be taken by another process meanwhile).
        ::killpg(pid_, SIGKILL);
        const auto deadline = std::chrono::steady_clock::now() + 2s;
        while (groupMembersAlive(pid_) && std::chrono::steady_clock::now() < deadline) std::this_thread::sleep_for(5ms);
        ::waitpid(pid_, nullptr, 0);
        pid_ = -1;
    }
    context_.clear();
    removeLeftovers();
}

void LibreOfficeProcess::removeLeftovers()
{
    if (!profile_) return;
    const std::string prefix = "/tmp/OSL_PIPE_" + std::to_string(::getuid()) + "_";
    std::error_code ignored;
    fs::remove(prefix + pipeName_, ignored);
    fs::remove(prefix + singleInstancePipe(FileUrl(profile_->installation())), ignored);
    profile_.reset();
}

} // namespace orvik
