/*
 * Runs an application, or an empty scene if there is none, as a desktop process. After the options
 * are parsed, runHost prepares files, host methods, the scene, the window and the terminal in that
 * order, then loops until a quit key, a closed window, a signal, the director's end or the frame
 * limit. Terminal and window bytes pass through separate key sources and become remote keys, host
 * commands or typed text. Each turn ends by stepping the director with the measured time and
 * redrawing the window if its drawing changed.
 */
#include "HostLoop.h"

#include <poll.h>
#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <thread>

#include "KeyDecoder.h"
#include "TextTyping.h"
#include "Window.h"
#include "base/Log.h"
#include "base/MainThreadQueue.h"
#include "host/HostBridge.h"
#include "input/EventDispatcher.h"
#include "platform/FileUtils.h"
#include "renderer/Canvas.h"
#include "renderer/Image.h"
#include "scene/Director.h"
#include "scene/DrawList.h"
#include "scene/GLView.h"
#include "scene/Scene.h"
#include "ui/TextInput.h"

namespace engine {
namespace desktop {
namespace {

// Zero means no signal yet. The handler only stores the number, in the type the language allows a
// handler to write, and the loops in runHost look at it; printing or cleaning up inside the
// handler would not be async-signal-safe.
volatile sig_atomic_t stopSignal = 0;

void onStopSignal(int signal) { stopSignal = signal; }

// How long a lone ESC waits for the rest of an arrow's sequence before it counts as BACK.
constexpr auto kEscapeWait = std::chrono::milliseconds(40);

// Keys arrive without echo and without waiting for Enter; Ctrl-C still raises SIGINT.
class TerminalMode {
public:
    // When input is disabled, is not a terminal (a pipe, for example) or its settings cannot be
    // read, the object stays inactive and changes nothing.
    explicit TerminalMode(bool enable) {
        if (!enable || !isatty(STDIN_FILENO) || tcgetattr(STDIN_FILENO, &saved_) != 0) return;
        termios raw = saved_;
        raw.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO);
        // With both at zero, read() returns at once with whatever has arrived, so reading keys
        // cannot hold up a frame.
        raw.c_cc[VMIN] = 0;
        raw.c_cc[VTIME] = 0;
        active_ = tcsetattr(STDIN_FILENO, TCSANOW, &raw) == 0;
    }
    ~TerminalMode() {
        // The old settings go back only if the new ones were applied. Without this the shell would
        // be left without echo after the run.
        if (active_) tcsetattr(STDIN_FILENO, TCSANOW, &saved_);
    }
    // A copy's destructor would restore the terminal while the original is still reading keys.
    TerminalMode(const TerminalMode&) = delete;
    TerminalMode& operator=(const TerminalMode&) = delete;
    bool active() const { return active_; }

private:
    termios saved_{};
    bool active_ = false;
};

// The remote's keys as the host reports them to the native key entry.
int androidKeyCode(KeyCode code) {
    // The digits are consecutive in both codings, and Android's 0 key is 7, so KEY_3 gives 3 + 7 =
    // 10. A key with no Android code here gives -1, which makes sendKey dispatch it directly.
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
    // The key is captured by value because the posted function can run after sendKey has returned.
    // Press and release stay in one posted function, so nothing else from the queue comes between
    // them.
    MainThreadQueue::getInstance()->post([code] {
        EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
        dispatcher->dispatchKeyboardEvent(code, true);
        dispatcher->dispatchKeyboardEvent(code, false);
    });
}

// The device's services answer nothing here, except the serial when the game takes one; with
// verbose each call is noted.
void registerHostMethods(const DesktopApplication& app, bool verbose) {
    // The registered handlers outlive this call, so they capture copies of the flag and the
    // function pointer, not the reference to app. The signature strings are in JNI notation: one
    // or two Java strings in, nothing returned.
    const std::string activity = HostBridge::classPath("AppActivity");
    const char* oneText = "(Ljava/lang/String;)V";
    // The arguments are not printed: they may carry payment data.
    auto note = [verbose](const HostCall& call) {
        if (verbose) std::printf("host call: %s (not available on the desktop)\n", call.methodName.c_str());
    };
    if (app.backId) {
        // This machine stands for the device: its serial is the user's id, answered at once.
        auto answer = app.backId;
        HostBridge::registerStaticMethod(activity, "getSerialNumber", oneText, [answer, verbose](const HostCall& call) {
            if (verbose) std::printf("host call: %s answered with this machine's serial\n", call.methodName.c_str());
            // User 1000 gets "desktop-1000". The serial is the same in every run of that user and
            // differs between users of the machine.
            answer("desktop-" + std::to_string(getuid()));
        });
    } else {
        HostBridge::registerStaticMethod(activity, "getSerialNumber", oneText, note);
    }
    HostBridge::registerStaticMethod(activity, "updateversion", oneText, note);
    HostBridge::registerStaticMethod(activity, "pay", "(Ljava/lang/String;Ljava/lang/String;)V", note);
}

constexpr const char* kKeysHelp =
    "keys (window or terminal): arrows move, Enter is OK, Esc or Backspace is BACK, 0-9 digits;\n"
    "      t prints the scene tree, b toggles background, q or Ctrl-C quits;\n"
    "      while a text box is open, keys type into it (Enter confirms, Esc cancels)\n";

void printHelp() { std::printf("%s", kKeysHelp); }

void printTree() {
    Scene* scene = Director::getInstance()->getRunningScene();
    std::printf("%s", scene ? scene->describeTree().c_str() : "(no scene)\n");
    // Flushed so that the tree appears at once even when the output goes to a pipe or a file.
    std::fflush(stdout);
}

// The user id in the name keeps users who share a temporary folder apart, as in
// /tmp/landlords-desktop-1000.
std::string defaultWritablePath() {
    return (std::filesystem::temp_directory_path() / ("landlords-desktop-" + std::to_string(getuid()))).string();
}

// A missing resources folder only gives a warning and is still set. With no folder named, the file
// utilities keep their own default.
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

// The window's size becomes the view's frame, so the design area stays letterboxed in it.
void resizeView(Director* director, const Window& window) {
    int width = 0, height = 0;
    window.size(&width, &height);
    // A zero size is skipped, and so is a director without a view, so the frame keeps its last
    // usable size.
    if (GLView* view = director->getOpenGLView(); view && width > 0 && height > 0)
        view->setFrameSize(static_cast<float>(width), static_cast<float>(height));
}

// What the window shows, or without a window the same frame drawn offscreen at 1280 x 720.
bool saveScreenshot(const std::string& path, Window& window) {
    // Draws the scene afresh instead of using the loop's lists, so it also works when the loop
    // never drew, as happens without a window.
    Director* director = Director::getInstance();
    DrawList list;
    director->drawScene(list);
    bool saved = false;
    if (window.isOpen()) {
        window.show(list, director->getOpenGLView(), true);
        int width = 0, height = 0;
        std::vector<unsigned char> pixels = window.pixels(&width, &height);
        Image image;
        // pixels() has filled in width and height by this point, and the buffer is moved since it
        // is not needed again. The file is written only if the image accepted the data.
        saved = image.initWithRawData(width, height, std::move(pixels)) && image.saveToFile(path);
    } else {
        Canvas canvas(1280, 720);
        canvas.draw(list, director->getOpenGLView());
        saved = canvas.save(path);
    }
    std::printf(saved ? "screenshot saved to %s\n" : "the screenshot could not be saved to %s\n", path.c_str());
    return saved;
}

// The keys of one source, the terminal or the window: decoded as the remote's, or typed into the
// open text input.
struct KeySource {
    KeyDecoder decoder;
    TextTyping typing;

    // While a text input is open, the whole chunk is typed and no commands come back, so "q"
    // enters a letter and does not quit. The choice is made once per chunk, before any of its keys
    // take effect.
    std::vector<TerminalInput> feed(const std::string& bytes) {
        if (bytes.empty()) return {};
        if (TextInput::getInstance()->isOpen()) {
            applyTyping(typing.feed(bytes));
            return {};
        }
        return decoder.feed(bytes);
    }
    bool hasPending() const { return decoder.hasPending() || typing.hasPending(); }
    // Both halves are flushed, because an unfinished sequence can be waiting in either of them.
    std::vector<TerminalInput> flush() {
        applyTyping(typing.flush());
        return decoder.flush();
    }
};

}  // namespace

namespace {

bool parseFrames(HostOptions* o, const std::string& text, std::string* error) {
    char* end = nullptr;
    long frames = std::strtol(text.c_str(), &end, 10);
    // The empty check is needed because strtol stops at the terminator of an empty text and would
    // report a valid 0. "12x" stops at the x and is refused. Negative numbers are refused because
    // a negative count in the options means no limit; 0 is accepted and runs no frame.
    if (text.empty() || *end != '\0' || frames < 0) {
        *error = "--frames needs a whole number of frames, not " + text;
        return false;
    }
    o->frames = frames;
    return true;
}

}  // namespace

// The parser and the usage text both read this table, so a new row is enough to add an option. A
// null second field marks a switch without a value. The small functions store the value and then,
// through the comma operator, return true.
const std::vector<HostOption>& optionTable() {
    static const std::vector<HostOption> table = {
        {"--resources", "DIR", "the packaged files' folder",
         [](HostOptions* o, const std::string& v, std::string*) { return o->resources = v, true; }},
        {"--writable", "DIR", "the user's folder (default: one under the temporary folder)",
         [](HostOptions* o, const std::string& v, std::string*) { return o->writable = v, true; }},
        {"--frames", "N", "stop after N frames", parseFrames},
        {"--no-input", nullptr, "ignore the terminal's keys",
         [](HostOptions* o, const std::string&, std::string*) { return o->readInput = false, true; }},
        {"--no-window", nullptr, "open no window (also when there is no display)",
         [](HostOptions* o, const std::string&, std::string*) { return o->window = false, true; }},
        {"--screenshot", "FILE", "save what the window shows as PNG when the run stops",
         [](HostOptions* o, const std::string& v, std::string*) { return o->screenshot = v, true; }},
        {"--verbose", nullptr, "also print the host's lines that only mean something on the device",
         [](HostOptions* o, const std::string&, std::string*) { return o->verbose = true, true; }},
        {"--real-servers", nullptr, "use the configured servers instead of the local ones",
         [](HostOptions* o, const std::string&, std::string*) { return o->realServers = true, true; }},
        {"--hand-demo", nullptr, "run the demonstration table of the own hand instead of the game",
         [](HostOptions* o, const std::string&, std::string*) { return o->handDemo = true, true; }},
        {"--single-player", nullptr, "start straight into a single-player table against two computer players",
         [](HostOptions* o, const std::string&, std::string*) { return o->singlePlayer = true, true; }},
        {"--screen", "NAME", "open one of the hall's feature screens over a plain screen instead of the game",
         [](HostOptions* o, const std::string& v, std::string*) { return o->screen = v, true; }},
    };
    return table;
}

std::string usage() {
    std::vector<std::pair<std::string, std::string>> rows;
    for (const HostOption& option : optionTable())
        rows.emplace_back(std::string(option.name) + (option.value ? std::string(" ") + option.value : ""),
                          option.help);
    rows.emplace_back("--help, -h", "this text");
    // The help column starts two spaces after the longest left part. That is "--screenshot FILE"
    // with 17 characters, so "--screen NAME" with 13 is padded by 17 + 2 - 13 = 6 spaces.
    size_t column = 0;
    for (const auto& row : rows) column = std::max(column, row.first.size());
    std::string text = "usage: landlords_desktop [options]\n";
    for (const auto& row : rows)
        text += "  " + row.first + std::string(column + 2 - row.first.size(), ' ') + row.second + "\n";
    text += kKeysHelp;
    return text;
}

// A false result has two meanings, told apart by the error text: empty means that help was asked
// for, otherwise it says what was wrong. Options are applied from left to right, so a repeated one
// overrides the earlier, and those before a mistake are already stored.
bool parseOptions(int argc, char** argv, HostOptions* options, std::string* error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            *error = "";
            return false;
        }
        const auto& table = optionTable();
        auto option = std::find_if(table.begin(), table.end(), [&](const HostOption& o) { return arg == o.name; });
        if (option == table.end()) {
            *error = "unknown option " + arg;
            return false;
        }
        std::string value;
        if (option->value) {
            if (i + 1 >= argc) {
                *error = arg + " needs a value";
                return false;
            }
            // The next argument is taken as the value whatever it looks like, and the increment
            // keeps it from being read as an option.
            value = argv[++i];
        }
        if (!option->apply(options, value, error)) return false;
    }
    return true;
}

// Returns 1 if the application does not start or a requested screenshot cannot be saved, otherwise
// 0, also after a stop signal.
int runHost(const HostOptions& options, const DesktopApplication& app) {
    // Installed before the application starts, so a Ctrl-C during a slow start is remembered and
    // ends the loop before its first frame. A signal also interrupts a waiting poll(), so the stop
    // does not have to wait for the next key.
    struct sigaction action {};
    action.sa_handler = onStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, nullptr);
    sigaction(SIGTERM, &action, nullptr);

    // Debug lines are the device's business; the level comes back when the run ends.
    struct PrintedLevel {
        explicit PrintedLevel(bool verbose) { setPrintedLevel(verbose ? LogLevel::Debug : LogLevel::Info); }
        // Done in a destructor so that the early return after a failed start is covered too.
        ~PrintedLevel() { setPrintedLevel(LogLevel::Debug); }
    } printed(options.verbose);
    // The folders and host methods must be in place before the application launches, since its
    // start can already load files and call the device.
    setUpFiles(options);
    registerHostMethods(app, options.verbose);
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

    Window window;
    std::string windowError;
    // A window that cannot be opened is no error: the run goes on with the terminal alone.
    if (options.window && !window.open(1280, 720, "Landlords", &windowError))
        std::printf("%s: running without a window\n", windowError.c_str());

    TerminalMode terminal(options.readInput);
    if (terminal.active() || window.isOpen()) printHelp();
    KeySource terminalKeys;
    KeySource windowKeys;
    bool typingNoted = false;
    bool background = false;
    bool quit = false;
    // Two lists take turns: one holds what was last put in the window, the other receives the new
    // drawing to compare with it.
    DrawList shown;  // what the window shows
    DrawList frame;

    // Carries out the decoded input of either source. A quit only sets the flag, so the rest of
    // the same batch is still handled before the loop sees it.
    auto handle = [&](const std::vector<TerminalInput>& inputs) {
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
    };

    using Clock = std::chrono::steady_clock;
    auto last = Clock::now();
    // The largest time point stands for no unfinished sequence. It lives outside the frame loop
    // because a lone ESC can wait longer than one frame.
    auto escapeSince = Clock::time_point::max();
    long frames = 0;
    while (!quit && !stopSignal && !director->isEnded() && (options.frames < 0 || frames < options.frames)) {
        // Read anew each turn, so a changed frame rate takes effect with the next frame. At 1/60
        // this is about 16.7 ms.
        auto interval = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(director->getAnimationInterval()));
        auto next = last + interval;
        bool redraw = false;
        if (window.isOpen()) {
            Window::Events events = window.poll();
            // A window's Escape is a key of its own, never the start of a sequence.
            handle(windowKeys.feed(events.bytes));
            handle(windowKeys.flush());
            quit = quit || events.closed;
            redraw = events.exposed;
            if (events.exposed) resizeView(director, window);
        }
        // Read terminal keys until the frame is due.
        while (!quit && !stopSignal) {
            auto now = Clock::now();
            if (now >= next) break;
            auto wait = std::chrono::duration_cast<std::chrono::milliseconds>(next - now).count();
            // Without terminal keys there is nothing to wake up for, so the rest of the interval
            // is slept in one go.
            if (!terminal.active()) {
                std::this_thread::sleep_until(next);
                break;
            }
            pollfd in{STDIN_FILENO, POLLIN, 0};
            // The wait is rounded down to whole milliseconds, so 0.4 ms left would become 0 and
            // the loop would spin; at least 1 ms makes it sleep, at the price of starting the
            // frame slightly late.
            int ready = poll(&in, 1, static_cast<int>(std::max<long long>(1, wait)));
            if (ready > 0 && (in.revents & POLLIN)) {
                char buffer[64];
                ssize_t n = read(STDIN_FILENO, buffer, sizeof buffer);
                // Input longer than the buffer is not lost: the rest stays in the terminal and the
                // next round reads it.
                if (n > 0) handle(terminalKeys.feed(std::string(buffer, static_cast<size_t>(n))));
                // The wait starts over with every read that leaves a sequence unfinished, so it
                // measures the silence since the last byte.
                escapeSince = terminalKeys.hasPending() ? Clock::now() : Clock::time_point::max();
            } else if (terminalKeys.hasPending() && Clock::now() - escapeSince >= kEscapeWait) {
                handle(terminalKeys.flush());
                escapeSince = Clock::time_point::max();
            }
        }
        auto now = Clock::now();
        // The director gets the time that really passed, not the nominal interval, so animations
        // keep their speed when a frame is slow. As the next due time counts from this moment, a
        // late frame is not made up for by a burst of short ones.
        float dt = std::chrono::duration<float>(now - last).count();
        last = now;
        director->step(dt);
        ++frames;
        if (window.isOpen()) {
            // Only a frame whose drawing changed is drawn again.
            director->drawScene(frame);
            // An exposed window is drawn even when the scene is unchanged, since its contents may
            // have been lost. After the swap the list just drawn becomes the one to compare with,
            // and nothing is copied.
            if (redraw || frame != shown) {
                window.show(frame, director->getOpenGLView(), false);
                std::swap(frame, shown);
            }
        }
        const bool typingOpen = TextInput::getInstance()->isOpen();
        // The comparison with the state of the last turn makes the message appear once per opening
        // or closing, not in every frame.
        if (typingOpen != typingNoted && (terminal.active() || window.isOpen())) {
            // What is typed is never printed: an edit box may hold a phone number or an address.
            std::printf(typingOpen ? "text input open: type, Enter confirms, Esc cancels\n" : "text input closed\n");
            std::fflush(stdout);
        }
        // Drops any half-finished typing once no text input is open, so it cannot end up in the
        // next one.
        if (!typingOpen) {
            terminalKeys.typing.clear();
            windowKeys.typing.clear();
        }
        typingNoted = typingOpen;
    }
    int code = 0;
    // Taken while the window still exists, and for any way the loop ended, including a signal.
    if (!options.screenshot.empty() && !saveScreenshot(options.screenshot, window)) code = 1;
    if (stopSignal) std::printf("\nstopped by signal %d\n", static_cast<int>(stopSignal));
    if (director->isEnded()) std::printf("the application ended\n");
    std::printf("%ld frames\n", frames);
    return code;
}

}  // namespace desktop
}  // namespace engine
