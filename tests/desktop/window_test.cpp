// The desktop host in a real window: a private X server (Xvfb) is started on a display number it
// picks itself, the host opens its window there, draws the first screen, saves a screenshot and
// exits. Skipped only when Xvfb is not installed.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "renderer/Image.h"

namespace {

namespace fs = std::filesystem;

std::string findProgram(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    size_t start = 0;
    while (start <= dirs.size()) {
        size_t end = dirs.find(':', start);
        std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
        fs::path candidate = fs::path(dir.empty() ? "." : dir) / name;
        if (access(candidate.c_str(), X_OK) == 0) return candidate.string();
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return "";
}

// Everything a file descriptor gives until its end.
std::string readAll(int fd) {
    std::string out;
    char buffer[512];
    ssize_t n;
    while ((n = read(fd, buffer, sizeof buffer)) > 0) out.append(buffer, static_cast<size_t>(n));
    return out;
}

// A child process whose standard output (and error) is read through a pipe.
struct Child {
    pid_t pid = -1;
    int out = -1;
};

Child spawn(const std::vector<std::string>& args, const std::vector<std::string>& env, int keepFd = -1) {
    int pipeFds[2];
    if (pipe(pipeFds) != 0) return {};
    pid_t pid = fork();
    if (pid == 0) {
        dup2(pipeFds[1], STDOUT_FILENO);
        dup2(pipeFds[1], STDERR_FILENO);
        close(pipeFds[0]);
        if (pipeFds[1] != keepFd) close(pipeFds[1]);
        for (const std::string& e : env) putenv(const_cast<char*>(e.c_str()));
        std::vector<char*> argv;
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(127);
    }
    close(pipeFds[1]);
    return {pid, pipeFds[0]};
}

class XServer {
public:
    // Starts Xvfb and waits until it names its display; "" on failure.
    std::string start(const std::string& program) {
        int ready[2];
        if (pipe(ready) != 0) return "";
        child_ =
            spawn({program, "-displayfd", std::to_string(ready[1]), "-screen", "0", "1280x720x24", "-nolisten", "tcp"},
                  {}, ready[1]);
        close(ready[1]);
        // The number comes with a newline once the server listens.
        std::string display;
        char c;
        while (read(ready[0], &c, 1) == 1 && c != '\n') display += c;
        close(ready[0]);
        while (!display.empty() && (display.back() == '\n' || display.back() == ' ')) display.pop_back();
        return display.empty() ? "" : ":" + display;
    }
    ~XServer() {
        if (child_.pid <= 0) return;
        kill(child_.pid, SIGTERM);
        int status = 0;
        waitpid(child_.pid, &status, 0);
        close(child_.out);
    }

private:
    Child child_;
};

TEST(DesktopWindow, OpensDrawsTheFirstScreenAndSavesANonBlankScreenshot) {
    const std::string xvfb = findProgram("Xvfb");
    if (xvfb.empty()) GTEST_SKIP() << "Xvfb is not installed (Debian package xvfb; scripts/setup.sh installs it)";

    XServer server;
    const std::string display = server.start(xvfb);
    ASSERT_FALSE(display.empty()) << "Xvfb did not start";

    const fs::path dir = fs::temp_directory_path() / ("landlords-window-test-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const std::string shot = (dir / "first-screen.png").string();
    // The window's system libraries (D-Bus, the X client libraries SDL loads and unloads) keep a
    // few allocations past the end of the process: under the leak checker the host is not asked
    // about leaks; its own code is leak-checked by the host loop's tests.
    const char* asan = std::getenv("ASAN_OPTIONS");
    const std::string asanOptions =
        std::string("ASAN_OPTIONS=") + (asan ? std::string(asan) + ":" : "") + "detect_leaks=0";
    Child host = spawn({LL_DESKTOP_HOST, "--frames", "30", "--no-input", "--resources", LL_RESOURCES_DIR, "--writable",
                        (dir / "writable").string(), "--screenshot", shot},
                       {"DISPLAY=" + display, "SDL_AUDIODRIVER=dummy", asanOptions});
    ASSERT_GT(host.pid, 0);
    const std::string output = readAll(host.out);
    close(host.out);
    int status = 0;
    waitpid(host.pid, &status, 0);

    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_EQ(output.find("without a window"), std::string::npos) << output;
    EXPECT_NE(output.find("30 frames"), std::string::npos) << output;

    std::ifstream in(shot, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    engine::Image image;
    ASSERT_TRUE(image.initWithImageData(bytes.data(), bytes.size())) << output;
    EXPECT_EQ(image.getWidth(), 1280);
    EXPECT_EQ(image.getHeight(), 720);
    size_t lit = 0;
    const auto& px = image.getData();
    for (size_t i = 0; i + 3 < px.size(); i += 4)
        if (px[i] > 16 || px[i + 1] > 16 || px[i + 2] > 16) ++lit;
    EXPECT_GT(lit, px.size() / 4 / 100) << "at least 1 % of the screenshot shows something";
    fs::remove_all(dir);
}

}  // namespace
