// SPDX-FileCopyrightText: 2026 The Yamanero developers
// SPDX-License-Identifier: GPL-3.0-or-later

// yamanero-xprobe: runs one program once on the X display and times it from outside, the way the
// desktop sees it: when its first window maps (the nickname dialog), when the next one maps after
// Enter (the game window) and when that one is first drawn into (X Damage), how many threads it
// has then, its resident memory and context switches a few seconds later, and optionally how long
// a click on the phone marker takes to map the friend's box. The nickname is pasted from a clipboard this probe owns.
//
//   yamanero-xprobe [--name-length N] [--settle S] [--idle S] [--click-friend] [--verbose] [--hold S]
//                   [--freeze-after-paint S] -- PROGRAM [ARGS...]
//
// --freeze-after-paint stops the program (SIGSTOP) that long after the window's first paint and
// keeps it stopped for --hold seconds, so that a picture of the screen taken then shows the window
// exactly as it first appeared, before any tick of its timer.
//
// Prints one "key value" line per figure (seconds, KiB, switches per second) on standard output.

#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dirent.h>
#include <fcntl.h>
#include <functional>
#include <map>
#include <poll.h>
#include <signal.h>
#include <string>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <vector>

namespace {

constexpr double kTimeout = 30.0; // seconds any one step may take before the run is given up

// The phone marker (lblCross_1) in client-area pixels, and the client area's height: the menu bar
// is whatever lies above it in the window.
constexpr int kMarkerX = 536, kMarkerY = 56, kMarkerW = 41, kMarkerH = 33;
constexpr int kClientHeight = 449;

double Now()
{
    timespec ts{};
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return double(ts.tv_sec) + double(ts.tv_nsec) * 1e-9;
}

[[noreturn]] void Fail(const std::string& what)
{
    std::fprintf(stderr, "yamanero-xprobe: %s\n", what.c_str());
    std::exit(2);
}

struct Options {
    int nameLength = 10000;
    double settle = 5.0; // after the game window maps: the sweep is over by then
    double idle = 3.0; // how long the context switches are counted while a question waits
    bool clickFriend = false;
    bool verbose = false; // every map and drawing, on standard error
    double hold = 0; // how long the program is left running at the end, to be looked at
    double freezeAfterPaint = -1; // when set: stop the program this long after the first paint, for --hold
    std::vector<char*> command;
};

Options ParseOptions(int argc, char** argv)
{
    Options options;
    int i = 1;
    for (; i < argc; ++i) {
        const std::string arg = argv[i];
        auto value = [&]() -> const char* {
            if (i + 1 >= argc)
                Fail("missing value after " + arg);
            return argv[++i];
        };
        if (arg == "--") {
            ++i;
            break;
        } else if (arg == "--name-length")
            options.nameLength = std::atoi(value());
        else if (arg == "--settle")
            options.settle = std::atof(value());
        else if (arg == "--idle")
            options.idle = std::atof(value());
        else if (arg == "--click-friend")
            options.clickFriend = true;
        else if (arg == "--verbose")
            options.verbose = true;
        else if (arg == "--hold")
            options.hold = std::atof(value());
        else if (arg == "--freeze-after-paint")
            options.freezeAfterPaint = std::atof(value());
        else
            Fail("unknown option " + arg);
    }
    for (; i < argc; ++i)
        options.command.push_back(argv[i]);
    if (options.command.empty())
        Fail("no program given (after --)");
    options.command.push_back(nullptr);
    return options;
}

// A nickname of ordinary words, cut to the length asked for.
std::string MakeName(int length)
{
    const std::string words = "Juan Dela Cruz Maria Clara Santos ";
    std::string name;
    while (int(name.size()) < length)
        name += words;
    name.resize(std::size_t(std::max(length, 1)));
    return name;
}

long ProcStatusField(pid_t pid, const std::string& task, const char* field)
{
    const std::string path = "/proc/" + std::to_string(pid) + task + "/status";
    FILE* file = std::fopen(path.c_str(), "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    const std::size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            value = std::atol(line + length + 1);
            break;
        }
    }
    std::fclose(file);
    return value;
}

// Voluntary and involuntary switches of every thread of the process.
long ContextSwitches(pid_t pid)
{
    const std::string dir = "/proc/" + std::to_string(pid) + "/task";
    DIR* tasks = opendir(dir.c_str());
    if (!tasks)
        return -1;
    long total = 0;
    while (dirent* entry = readdir(tasks)) {
        if (entry->d_name[0] == '.')
            continue;
        const std::string task = std::string("/task/") + entry->d_name;
        total += std::max(0L, ProcStatusField(pid, task, "voluntary_ctxt_switches"));
        total += std::max(0L, ProcStatusField(pid, task, "nonvoluntary_ctxt_switches"));
    }
    closedir(tasks);
    return total;
}

// The X side of the probe: one connection, the root's substructure events, a Damage object on
// every top-level window, a clipboard owner and XTest input.
class Display {
public:
    Display(std::string clipboardText, bool verbose)
        : clipboardText_(std::move(clipboardText))
        , verbose_(verbose)
        , opened_(Now())
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_))
            Fail("cannot open the display (is DISPLAY set?)");
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        root_ = screen_->root;

        const xcb_query_extension_reply_t* damage = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (!damage || !damage->present)
            Fail("the X server has no Damage extension");
        damageEventBase_ = damage->first_event;
        free(xcb_damage_query_version_reply(connection_, xcb_damage_query_version(connection_, 1, 1), nullptr));
        const xcb_query_extension_reply_t* xtest = xcb_get_extension_data(connection_, &xcb_test_id);
        if (!xtest || !xtest->present)
            Fail("the X server has no XTEST extension");

        const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
        xcb_change_window_attributes(connection_, root_, XCB_CW_EVENT_MASK, &mask);

        // An unmapped window of our own owns the clipboard, as a text editor would after Copy.
        owner_ = xcb_generate_id(connection_);
        const uint32_t ownerMask = XCB_EVENT_MASK_PROPERTY_CHANGE;
        xcb_create_window(connection_, XCB_COPY_FROM_PARENT, owner_, root_, 0, 0, 1, 1, 0, XCB_WINDOW_CLASS_INPUT_ONLY,
                          XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK, &ownerMask);
        clipboard_ = Atom("CLIPBOARD");
        targets_ = Atom("TARGETS");
        utf8_ = Atom("UTF8_STRING");
        textAtoms_ = {utf8_, XCB_ATOM_STRING, Atom("TEXT"), Atom("text/plain;charset=utf-8"), Atom("text/plain")};
        xcb_set_selection_owner(connection_, owner_, clipboard_, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    ~Display() { xcb_disconnect(connection_); }

    struct Mapped {
        xcb_window_t window = 0;
        double at = 0;
    };

    /// Handles events until the next top-level (not override-redirect) window maps.
    Mapped WaitForMap(const char* what)
    {
        const std::size_t before = maps_.size();
        RunUntil([&] { return maps_.size() > before; }, what);
        return maps_[before];
    }

    /// Handles events until the window has been drawn into after it mapped; returns when.
    double WaitForFirstPaint(const Mapped& mapped, const char* what)
    {
        RunUntil([&] { return FirstDamageAfter(mapped) > 0; }, what);
        return FirstDamageAfter(mapped);
    }

    /// Handles events (the clipboard keeps answering) until the given time.
    void RunUntilTime(double until)
    {
        RunUntil([&] { return Now() >= until; }, nullptr, until);
    }

    /// Handles events until the clipboard's text has been handed over.
    void WaitForPaste()
    {
        RunUntil([&] { return pasted_ > 0; }, "the dialog to ask for the pasted name");
    }
    std::size_t Pasted() const { return pasted_; }

    /// Gives the window the keyboard, as a window manager does with a new dialog.
    void Focus(xcb_window_t window)
    {
        xcb_set_input_focus(connection_, XCB_INPUT_FOCUS_POINTER_ROOT, window, XCB_CURRENT_TIME);
        xcb_flush(connection_);
    }

    void Key(xcb_keysym_t keysym, bool press)
    {
        xcb_test_fake_input(connection_, press ? XCB_KEY_PRESS : XCB_KEY_RELEASE, Keycode(keysym), XCB_CURRENT_TIME,
                            XCB_NONE, 0, 0, 0);
    }

    void MovePointer(int x, int y)
    {
        xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, int16_t(x), int16_t(y), 0);
        xcb_flush(connection_);
    }

    void Click()
    {
        xcb_test_fake_input(connection_, XCB_BUTTON_PRESS, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_test_fake_input(connection_, XCB_BUTTON_RELEASE, 1, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(connection_);
    }

    void Flush() { xcb_flush(connection_); }

    /// The window's outer rectangle in root coordinates.
    void Geometry(xcb_window_t window, int& x, int& y, int& width, int& height)
    {
        xcb_get_geometry_reply_t* geometry
            = xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, window), nullptr);
        if (!geometry)
            Fail("the window went away");
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            connection_, xcb_translate_coordinates(connection_, window, root_, 0, 0), nullptr);
        x = origin ? origin->dst_x : geometry->x;
        y = origin ? origin->dst_y : geometry->y;
        width = geometry->width;
        height = geometry->height;
        free(origin);
        free(geometry);
    }

private:
    xcb_atom_t Atom(const char* name)
    {
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name), nullptr);
        if (!reply)
            Fail(std::string("cannot intern ") + name);
        const xcb_atom_t atom = reply->atom;
        free(reply);
        return atom;
    }

    xcb_keycode_t Keycode(xcb_keysym_t keysym)
    {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* mapping = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, uint8_t(count)), nullptr);
        if (!mapping)
            Fail("cannot read the keyboard mapping");
        const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(mapping);
        xcb_keycode_t found = 0;
        for (int k = 0; k < count && !found; ++k)
            for (int column = 0; column < mapping->keysyms_per_keycode && !found; ++column)
                if (syms[k * mapping->keysyms_per_keycode + column] == keysym)
                    found = xcb_keycode_t(setup->min_keycode + k);
        free(mapping);
        if (!found)
            Fail("no key for keysym " + std::to_string(keysym));
        return found;
    }

    double FirstDamageAfter(const Mapped& mapped) const
    {
        auto it = damages_.find(mapped.window);
        if (it == damages_.end())
            return 0;
        for (double at : it->second)
            if (at >= mapped.at)
                return at;
        return 0;
    }

    void RunUntil(const std::function<bool()>& done, const char* what, double until = 0)
    {
        const double deadline = until > 0 ? until : Now() + kTimeout;
        while (!done()) {
            xcb_flush(connection_);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                Handle(event, Now());
                free(event);
            }
            if (xcb_connection_has_error(connection_))
                Fail("lost the display");
            if (done())
                return;
            const double left = deadline - Now();
            if (left <= 0) {
                if (what)
                    Fail(std::string("timed out waiting for ") + what);
                return;
            }
            pollfd fd{xcb_get_file_descriptor(connection_), POLLIN, 0};
            poll(&fd, 1, std::max(1, int(left * 1000)));
            // Take the time when the event is read off the socket, before handling it.
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                Handle(event, Now());
                free(event);
                if (done())
                    break;
            }
        }
    }

    void Handle(xcb_generic_event_t* event, double at)
    {
        const uint8_t type = event->response_type & 0x7f;
        if (type == XCB_CREATE_NOTIFY) {
            auto* create = reinterpret_cast<xcb_create_notify_event_t*>(event);
            if (create->parent == root_ && create->window != owner_) {
                // Watch every new top-level window for drawing from the start; which one is the
                // game window is known only when it maps.
                const xcb_damage_damage_t damage = xcb_generate_id(connection_);
                xcb_damage_create(connection_, damage, create->window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
                damageWindow_[damage] = create->window;
            }
        } else if (type == XCB_MAP_NOTIFY) {
            auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
            if (map->event == root_ && !map->override_redirect)
                maps_.push_back({map->window, at});
            if (verbose_)
                std::fprintf(stderr, "%9.6f map 0x%x%s\n", at - opened_, map->window,
                             map->override_redirect ? " (override-redirect)" : "");
        } else if (type == damageEventBase_ + XCB_DAMAGE_NOTIFY) {
            auto* notify = reinterpret_cast<xcb_damage_notify_event_t*>(event);
            auto it = damageWindow_.find(notify->damage);
            if (it != damageWindow_.end())
                damages_[it->second].push_back(at);
            if (verbose_ && it != damageWindow_.end())
                std::fprintf(stderr, "%9.6f damage 0x%x %dx%d+%d+%d\n", at - opened_, it->second, notify->area.width,
                             notify->area.height, notify->area.x, notify->area.y);
        } else if (type == XCB_SELECTION_REQUEST) {
            AnswerSelection(reinterpret_cast<xcb_selection_request_event_t*>(event));
        }
    }

    void AnswerSelection(xcb_selection_request_event_t* request)
    {
        xcb_atom_t property = request->property == XCB_NONE ? request->target : request->property;
        if (request->selection != clipboard_) {
            property = XCB_NONE;
        } else if (request->target == targets_) {
            std::vector<xcb_atom_t> offered = textAtoms_;
            offered.push_back(targets_);
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request->requestor, property, XCB_ATOM_ATOM, 32,
                                uint32_t(offered.size()), offered.data());
        } else if (std::find(textAtoms_.begin(), textAtoms_.end(), request->target) != textAtoms_.end()) {
            const xcb_atom_t type = request->target == textAtoms_[2] ? utf8_ : request->target;
            xcb_change_property(connection_, XCB_PROP_MODE_REPLACE, request->requestor, property, type, 8,
                                uint32_t(clipboardText_.size()), clipboardText_.data());
            pasted_ = clipboardText_.size();
        } else {
            property = XCB_NONE;
        }
        xcb_selection_notify_event_t notify{};
        notify.response_type = XCB_SELECTION_NOTIFY;
        notify.time = request->time;
        notify.requestor = request->requestor;
        notify.selection = request->selection;
        notify.target = request->target;
        notify.property = property;
        xcb_send_event(connection_, 0, request->requestor, XCB_EVENT_MASK_NO_EVENT,
                       reinterpret_cast<const char*>(&notify));
        xcb_flush(connection_);
    }

    std::string clipboardText_;
    bool verbose_ = false;
    double opened_ = 0;
    xcb_connection_t* connection_ = nullptr;
    xcb_screen_t* screen_ = nullptr;
    xcb_window_t root_ = 0;
    xcb_window_t owner_ = 0;
    uint8_t damageEventBase_ = 0;
    xcb_atom_t clipboard_ = 0, targets_ = 0, utf8_ = 0;
    std::vector<xcb_atom_t> textAtoms_;
    std::size_t pasted_ = 0;
    std::vector<Mapped> maps_;
    std::map<xcb_damage_damage_t, xcb_window_t> damageWindow_;
    std::map<xcb_window_t, std::vector<double>> damages_;
};

constexpr xcb_keysym_t kReturn = 0xff0d, kControl = 0xffe3, kLetterV = 0x0076;

pid_t Launch(std::vector<char*>& command)
{
    const pid_t pid = fork();
    if (pid < 0)
        Fail(std::string("fork: ") + std::strerror(errno));
    if (pid == 0) {
        // A group of its own, so that a program started through a wrapper stops with it.
        setpgid(0, 0);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0)
            dup2(null, STDOUT_FILENO);
        execvp(command[0], command.data());
        std::fprintf(stderr, "yamanero-xprobe: cannot run %s: %s\n", command[0], std::strerror(errno));
        _exit(127);
    }
    return pid;
}

void Stop(pid_t pid)
{
    kill(-pid, SIGTERM);
    for (int i = 0; i < 200; ++i) {
        if (waitpid(pid, nullptr, WNOHANG) == pid)
            return;
        usleep(10000);
    }
    kill(-pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

void Print(const char* key, double value)
{
    std::printf("%s %.6f\n", key, value);
}

} // namespace

int main(int argc, char** argv)
{
    Options options = ParseOptions(argc, argv);
    Display display(MakeName(options.nameLength), options.verbose);

    const double started = Now();
    const pid_t pid = Launch(options.command);
    const Display::Mapped dialog = display.WaitForMap("the nickname dialog");
    Print("dialog_mapped_s", dialog.at - started);

    // A player reads the prompt before typing: let the dialog settle, then paste the name.
    display.Focus(dialog.window);
    display.RunUntilTime(Now() + 0.3);
    display.Key(kControl, true);
    display.Key(kLetterV, true);
    display.Key(kLetterV, false);
    display.Key(kControl, false);
    display.Flush();
    display.WaitForPaste();
    display.RunUntilTime(Now() + 0.5);
    Print("pasted_bytes", double(display.Pasted()));

    display.Key(kReturn, true);
    display.Key(kReturn, false);
    display.Flush();
    const double entered = Now();
    const Display::Mapped window = display.WaitForMap("the window after Enter");
    Print("window_mapped_s", window.at - entered);
    const double painted = display.WaitForFirstPaint(window, "the window's first paint");
    Print("first_paint_s", painted - entered);
    // Threads that the program has once its window is drawn: any of Qt's pool that the first paint
    // started are among them.
    Print("threads_at_first_paint", double(ProcStatusField(pid, "", "Threads")));
    if (options.freezeAfterPaint >= 0) {
        display.RunUntilTime(painted + options.freezeAfterPaint);
        kill(pid, SIGSTOP);
        Print("frozen_s", Now() - painted);
        std::fflush(stdout);
        display.RunUntilTime(Now() + options.hold);
        kill(pid, SIGCONT);
        Stop(pid);
        return 0;
    }

    // After the sweep a question waits for the player: nothing should run.
    display.RunUntilTime(window.at + options.settle);
    Print("rss_kib", double(ProcStatusField(pid, "", "VmRSS")));
    // Heap and stacks apart from the mapped files (libraries, fonts), which tell where memory went.
    Print("rss_anon_kib", double(ProcStatusField(pid, "", "RssAnon")));
    Print("rss_file_kib", double(ProcStatusField(pid, "", "RssFile")));
    const long switchesBefore = ContextSwitches(pid);
    const double idleFrom = Now();
    display.RunUntilTime(idleFrom + options.idle);
    const long switchesAfter = ContextSwitches(pid);
    Print("ctxsw_per_s", double(switchesAfter - switchesBefore) / (Now() - idleFrom));

    // Then the player calls a friend; the box shows the nickname five times.
    if (options.clickFriend) {
        int x = 0, y = 0, width = 0, height = 0;
        display.Geometry(window.window, x, y, width, height);
        const int clientTop = y + height - kClientHeight;
        display.MovePointer(x + kMarkerX + kMarkerW / 2, clientTop + kMarkerY + kMarkerH / 2);
        display.RunUntilTime(Now() + 0.2);
        display.Click();
        const double clicked = Now();
        const Display::Mapped box = display.WaitForMap("the friend's box");
        Print("friend_box_mapped_s", box.at - clicked);
        Print("friend_box_first_paint_s", display.WaitForFirstPaint(box, "the friend's box to paint") - clicked);
    }
    std::fflush(stdout);
    display.RunUntilTime(Now() + options.hold);
    Stop(pid);
    return 0;
}
