// Starts a program and reports every top-level window that gets mapped on the X display, so the
// benchmark can time the start-up and the screens that follow without the game's help.
// Output lines: "pid <pid>", then "map <ms since start> <epoch ms> <width>x<height>" per map, and
// "exit <status>" when the program ends.
#include <xcb/xcb.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {
double milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}
} // namespace

int main(int argc, char* argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: mapwatch program [arguments...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "mapwatch: no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const double start = milliseconds(CLOCK_MONOTONIC);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    std::printf("pid %d\n", int(child));
    std::fflush(stdout);

    pollfd display{xcb_get_file_descriptor(connection), POLLIN, 0};
    for (;;) {
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::printf("exit %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
            return 0;
        }
        poll(&display, 1, 20);
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
            if ((event->response_type & 0x7F) == XCB_MAP_NOTIFY) {
                const double at = milliseconds(CLOCK_MONOTONIC) - start;
                const double epoch = milliseconds(CLOCK_REALTIME);
                auto* map = reinterpret_cast<xcb_map_notify_event_t*>(event);
                xcb_get_geometry_reply_t* geometry =
                    xcb_get_geometry_reply(connection, xcb_get_geometry(connection, map->window), nullptr);
                if (geometry) {
                    std::printf("map %.1f %.1f %dx%d\n", at, epoch, geometry->width, geometry->height);
                    std::fflush(stdout);
                    std::free(geometry);
                }
            }
            std::free(event);
        }
    }
}
