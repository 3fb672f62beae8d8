#include "HostLoop.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "KeyDecoder.h"
#include "TextTyping.h"
#include "base/Log.h"
#include "base/MainThreadQueue.h"
#include "host/HostBridge.h"
#include "input/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "scene/Director.h"
#include "scene/GLView.h"
#include "scene/Scene.h"
#include "ui/TextInput.h"

namespace engine {
namespace desktop {
namespace {

volatile sig_atomic_t stopSignal = 0;

void onStopSignal(int signal) { stopSignal = signal; }

// How long a lone ESC waits for the rest of an arrow's sequence before it counts as BACK.
constexpr auto kEscapeWait = std::chrono::milliseconds(40);

// Keys arrive without echo and without waiting for Enter; Ctrl-C still raises SIGINT.
class TerminalMode {
public:
    explicit TerminalMode(bool enable) {
        if (!enable || !isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_) != 0) return;
        termios raw = saved_;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        active_ = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
    }
    ~TerminalMode() {
        if (active_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;
    bool active() const { return active_; }

private:
    termios saved_{};
    bool active_ = false;
};

// The remote's keys as the host reports them to the native key entry.
int androidKeyCode(KeyCode code) {
    int value = toInt(code);
    if (value >= toInt(KeyCode::KEY_0) && value <= toInt(KeyCode::KEY_9)) return value - toInt(KeyCode::KEY_0) + 7;
    switch (code) {
        case KeyCode::KEY_BACK: return 4;
        case KeyCode::KEY_UP_ARROW: return 19;
        case KeyCode::KEY_DOWN_ARROW: return 20;
        case KeyCode::KEY_LEFT_ARROW: return 21;
        case KeyCode::KEY_RIGHT_ARROW: return 22;
        case KeyCode::KEY_ENTER: return 66;
        default: return -1;
    }
}

// A terminal reports no key releases: every key is a press and a release, delivered in the next
// frame like the device's.
void sendKey(const DesktopApplication& app, KeyCode code) {
    int android = androidKeyCode(code);
    if (app.onKey && android >= 0) {
        app.onKey(android, 1);
        app.onKey(android, 0);
        return;
    }
    MainThreadQueue::getInstance()->post([code] {
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchKeyboardEvent(code, true);
        dispatcher->dispatchKeyboardEvent(code, false);
    });
}

void registerHostMethods(const DesktopApplication& app) {
    const std::string activity = HostBridge::classPath("AppActivity");
    const char* oneText = "(Ljava/lang/String;)V";
    // The arguments are not printed: they may carry payment data.
    auto note = [](const HostCall& call) { std::printf("host call: %s (not available on the desktop)\n", call.methodName.c_str()); };
    if (app.backId) {
        // This machine stands for the device: its serial is the user's id, answered at once.
        auto answer = app.backId;
        HostBridge::registerStaticMethod(activity, "getSerialNumber", oneText, [answer](const HostCall& call) {
            std::printf("host call: %s answered with this machine's serial\n", call.methodName.c_str());
            answer("desktop-" + std::to_string(getuid()));
        });
    } else {
        HostBridge::registerStaticMethod(activity, "getSerialNumber", oneText, note);
    }
    HostBridge::registerStaticMethod(activity, "updateversion", oneText, note);
    HostBridge::registerStaticMethod(activity, "pay", "(Ljava/lang/String;Ljava/lang/String;)V", note);
}

void printHelp() {
    std::printf(
        "keys: arrows move, Enter is OK, Esc or Backspace is BACK, 0-9 digits;\n"
        "      t prints the scene tree, b toggles background, q or Ctrl-C quits;\n"
        "      while a text box is open, keys type into it (Enter confirms, Esc cancels)\n");
}

void printTree() {
    Scene* scene = Director::getInstance()->getRunningScene();
    std::printf("%s", scene ? scene->describeTree().c_str() : "(no scene)\n");
    std::fflush(stdout);
}

std::string defaultWritablePath() {
    return (std::filesystem::temp_directory_path() / ("landlords-desktop-" + std::to_string(getuid()))).string();
}

void setUpFiles(const HostOptions& options) {
    FileUtils* files = FileUtils::getInstance();
    if (!options.resources.empty()) {
        if (!std::filesystem::is_directory(options.resources))
            std::fprintf(stderr, "warning: resources folder %s does not exist\n", options.resources.c_str());
        files->setDefaultResourceRootPath(options.resources);
    }
    files->setWritablePath(options.writable.empty() ? defaultWritablePath() : options.writable);
}

// The host's own view, as the device gives one to the application.
void setUpView(Director* director) {
    if (director->getOpenGLView()) return;
    GLView* view = GLView::create("landlords_desktop");
    view->setFrameSize(1280, 720);
    director->setOpenGLView(view);
}

}  // namespace

std::string usage() {
    return "usage: landlords_desktop [--resources DIR] [--writable DIR] [--frames N] [--no-input] [--real-servers]\n";
}

bool parseOptions(int argc, char** argv, HostOptions* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        auto value = [&](std::string* out) {
            if (i + 1 >= argc) {
                *error = arg + " needs a value";
                return false;
            }
            *out = argv[++i];
            return true;
        };
        std::string text;
        if (arg == "--resources") {
            if (!value(&options->resources)) return false;
        } else if (arg == "--writable") {
            if (!value(&options->writable)) return false;
        } else if (arg == "--frames") {
            if (!value(&text)) return false;
            char* end = nullptr;
            long frames = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || frames < 0) {
                *error = "--frames needs a whole number of frames, not " + text;
                return false;
            }
            options->frames = frames;
        } else if (arg == "--no-input") {
            options->readInput = false;
        } else if (arg == "--real-servers") {
            options->realServers = true;
        } else if (arg == "--help" || arg == "-h") {
            *error = "";
            return false;
        } else {
            *error = "unknown option " + arg;
            return false;
        }
    }
    return true;
}

int runHost(const HostOptions& options, const DesktopApplication& app) {
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    setUpFiles(options);
    registerHostMethods(app);
    Director* director = Director::getInstance();

    Application* application = app.create ? app.create() : nullptr;
    if (application) {
        if (!application->applicationDidFinishLaunching()) {
            std::fprintf(stderr, "the application did not start\n");
            return 1;
        }
    } else {
        setUpView(director);
        director->getOpenGLView()->setDesignResolutionSize(1280, 720, ResolutionPolicy::SHOW_ALL);
        director->runWithScene(Scene::create());
        std::printf("no application object yet: running an empty scene\n");
    }
    if (!director->getRunningScene()) std::printf("the application runs no scene\n");

    TerminalMode terminal(options.readInput);
    if (terminal.active()) printHelp();
    KeyDecoder decoder;
    TextTyping typing;  // used instead of decoder while the text input is open
    bool typingNoted = false;
    bool background = false;
    bool quit = false;

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    auto escapeSince = Clock::time_point::max();
    long frames = 0;
    while (!quit && !stopSignal && !director->isEnded() && (options.frames < 0 || frames < options.frames)) {
        auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(director->getAnimationInterval()));
        auto next = last + interval;
        // Read keys until the frame is due.
        while (!quit && !stopSignal) {
            auto now = Clock::now();
            if (now >= next) break;
            auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
            if (!terminal.active()) {
                std::this_thread::sleep_until(next);
                break;
            }
            pollfd in{STDIN_FILENO, POLLIN, 0};
            int ready = poll(&in, 1, static_cast<int>(std::max<long long>(1, wait)));
            std::vector<TerminalInput> inputs;
            if (ready > 0 && (in.revents & POLLIN)) {
                char buffer[64];
                ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
                if (n > 0) {
                    std::string bytes(buffer, static_cast<size_t>(n));
                    if (TextInput::getInstance()->isOpen()) applyTyping(typing.feed(bytes));
                    else inputs = decoder.feed(bytes);
                }
                escapeSince = decoder.hasPending() || typing.hasPending() ? Clock::now() : Clock::time_point::max();
            } else if ((decoder.hasPending() || typing.hasPending()) && Clock::now() - escapeSince >= kEscapeWait) {
                inputs = decoder.flush();
                applyTyping(typing.flush());
                escapeSince = Clock::time_point::max();
            }
            for (const TerminalInput& input : inputs) {
                switch (input.kind) {
                    case TerminalInput::Kind::Key: sendKey(app, input.key); break;
                    case TerminalInput::Kind::SceneTree: printTree(); break;
                    case TerminalInput::Kind::Help: printHelp(); break;
                    case TerminalInput::Kind::Quit: quit = true; break;
                    case TerminalInput::Kind::Background:
                        background = !background;
                        if (application) {
                            background ? application->applicationDidEnterBackground()
                                       : application->applicationWillEnterForeground();
                        } else {
                            background ? director->stopAnimation() : director->startAnimation();
                        }
                        std::printf(background ? "in the background\n" : "back in the foreground\n");
                        break;
                }
            }
        }
        auto now = Clock::now();
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        director->step(dt);
        ++frames;
        const bool typingOpen = TextInput::getInstance()->isOpen();
        if (typingOpen != typingNoted && terminal.active()) {
            // What is typed is never printed: an edit box may hold a phone number or an address.
            std::printf(typingOpen ? "text input open: type, Enter confirms, Esc cancels\n" : "text input closed\n");
            std::fflush(stdout);
        }
        if (!typingOpen) typing.clear();
        typingNoted = typingOpen;
    }
    if (stopSignal) std::printf("\nstopped by signal %d\n", static_cast<int>(stopSignal));
    if (director->isEnded()) std::printf("the application ended\n");
    std::printf("%ld frames\n", frames);
    return 0;
}

}  // namespace desktop
}  // namespace engine
