#include "cli/inventory_pdf_process.h"

#include "cli/cli_error.h"
#include "cli/cli_messages.h"
#include "files/io_error.h"
#include "files/target_exists_error.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace tovrin::cli {

namespace {

// Closes both ends of a pipe, whatever happens.
struct Pipe {
    int fds[2] = {-1, -1};
    ~Pipe()
    {
        for (int fd : fds)
            if (fd >= 0)
                ::close(fd);
    }
};

// In the child between fork and exec: only calls that are safe there. The child is to get
// SIGKILL when `parent` ends; if that has happened already (before the request took
// effect), it is not started at all.
[[noreturn]] void StartChild(const std::string& program, char* const* argv, pid_t parent, int output, int startError)
{
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0 || ::getppid() != parent)
        ::_exit(127);
    const int quiet = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (::dup2(output, STDOUT_FILENO) >= 0 && quiet >= 0 && ::dup2(quiet, STDERR_FILENO) >= 0)
        ::execve(program.c_str(), argv, environ);
    const int error = errno;
    (void)!::write(startError, &error, sizeof error);
    ::_exit(127);
}

std::string Trimmed(const std::string& text)
{
    const auto first = text.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r\n") - first + 1);
}

// Starts `program` with the arguments exactly as bytes (file names of old archives are often
// neither UTF-8 nor anything a QString would give back unchanged) and returns its standard
// output and exit status. Its reason for failing comes on its standard output; its standard
// error carries only what Qt says by itself (a missing XDG_RUNTIME_DIR, fonts) and is kept
// from the user's terminal. The program is killed when we end: a converter stopped half way
// must not leave it to write its PDF later.
std::pair<std::string, int> RunForOutput(const std::string& program, const std::vector<std::string>& arguments)
{
    Pipe output;
    Pipe startError;  // carries errno when the program cannot be started; closed by the exec
    if (::pipe2(output.fds, O_CLOEXEC) != 0 || ::pipe2(startError.fds, O_CLOEXEC) != 0)
        throw CliError(cli_messages::NotStarted(program, errno));
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& argument : arguments)
        argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid < 0)
        throw CliError(cli_messages::NotStarted(program, errno));
    if (pid == 0)
        StartChild(program, argv.data(), parent, output.fds[1], startError.fds[1]);
    ::close(output.fds[1]);
    output.fds[1] = -1;
    ::close(startError.fds[1]);
    startError.fds[1] = -1;
    int error = 0;
    ssize_t got = 0;
    while ((got = ::read(startError.fds[0], &error, sizeof error)) < 0 && errno == EINTR) { }
    if (got > 0) {
        while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) { }
        throw CliError(cli_messages::NotStartedMissing(program));
    }
    std::string text;
    char buffer[4096];
    for (;;) {
        got = ::read(output.fds[0], buffer, sizeof buffer);
        if (got > 0)
            text.append(buffer, static_cast<std::size_t>(got));
        else if (got == 0 || errno != EINTR)
            break;
    }
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) { }
    return {text, WIFEXITED(status) ? WEXITSTATUS(status) : -1};
}

}  // namespace

std::vector<std::string> WriteInventoryPdfInProcess(const std::string& toolFolder, const std::string& programDir,
                                                    const std::string& convertedFile, const std::string& pdfPath,
                                                    bool overwrite)
{
    const std::string program = toolFolder + "tovrin-inventory-pdf";
    std::vector<std::string> arguments{programDir, convertedFile, pdfPath};
    if (overwrite)
        arguments.emplace_back("--overwrite");
    const auto [output, status] = RunForOutput(program, arguments);
    if (status == kPdfExists)
        throw TargetExistsError(pdfPath);
    if (status != 0) {
        const std::string message = Trimmed(output);
        throw CliError(message.empty() ? cli_messages::EndedWithError(program) : message);
    }
    // What it could not print whole, one "Предупреждение: ..." line each.
    std::vector<std::string> warnings;
    std::size_t start = 0;
    while (start < output.size()) {
        const std::size_t end = std::min(output.find('\n', start), output.size());
        if (std::string line = Trimmed(output.substr(start, end - start)); !line.empty())
            warnings.push_back(std::move(line));
        start = end + 1;
    }
    return warnings;
}

}  // namespace tovrin::cli
