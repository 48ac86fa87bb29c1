// Starts a program and reports what appears on the X display, so the benchmark can time the
// start-up and the screens that follow without the game's help: every top-level window that gets
// mapped, and every change of colour of the pixels it is asked to watch (a screen inside the
// game's one window maps nothing, but changes the pixels it covers).
// usage: screenwatch [--pixel X,Y]... program [arguments...]
// Output lines: "pid <pid>", then "map <ms since start> <epoch ms> <width>x<height>" per map,
// "pixel <ms since start> <epoch ms> <x>,<y> <RRGGBB>" per change, and "exit <status>" when the
// program ends.
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {
// Each pixel is looked at this often: the error of a time is at most this.
constexpr int PixelPollMs = 2;

double milliseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return double(now.tv_sec) * 1000.0 + double(now.tv_nsec) / 1e6;
}

struct WatchedPixel {
    int x = 0;
    int y = 0;
    long colour = -1;
};

// The pixel's colour on the root window, as RRGGBB; -1 when it cannot be read.
long colourAt(xcb_connection_t* connection, xcb_window_t root, int x, int y)
{
    const auto cookie =
        xcb_get_image(connection, XCB_IMAGE_FORMAT_Z_PIXMAP, root, int16_t(x), int16_t(y), 1, 1, ~0u);
    xcb_get_image_reply_t* reply = xcb_get_image_reply(connection, cookie, nullptr);
    if (!reply)
        return -1;
    long colour = -1;
    if (xcb_get_image_data_length(reply) >= 4) {
        uint32_t value = 0;
        std::memcpy(&value, xcb_get_image_data(reply), sizeof value);
        colour = long(value & 0xFFFFFF);
    }
    std::free(reply);
    return colour;
}
} // namespace

int main(int argc, char* argv[])
{
    std::vector<WatchedPixel> pixels;
    int first = 1;
    while (first + 1 < argc && std::strcmp(argv[first], "--pixel") == 0) {
        WatchedPixel pixel;
        if (std::sscanf(argv[first + 1], "%d,%d", &pixel.x, &pixel.y) != 2)
            break;
        pixels.push_back(pixel);
        first += 2;
    }
    if (first >= argc) {
        std::fprintf(stderr, "usage: screenwatch [--pixel X,Y]... program [arguments...]\n");
        return 2;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection)) {
        std::fprintf(stderr, "screenwatch: no X display\n");
        return 2;
    }
    xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
    xcb_change_window_attributes(connection, screen->root, XCB_CW_EVENT_MASK, &mask);
    xcb_flush(connection);

    const double start = milliseconds(CLOCK_MONOTONIC);
    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[first], argv + first);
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
        poll(&display, 1, pixels.empty() ? 20 : PixelPollMs);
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
        for (WatchedPixel& pixel : pixels) {
            const long colour = colourAt(connection, screen->root, pixel.x, pixel.y);
            if (colour == pixel.colour)
                continue;
            pixel.colour = colour;
            std::printf("pixel %.1f %.1f %d,%d %06lX\n", milliseconds(CLOCK_MONOTONIC) - start,
                        milliseconds(CLOCK_REALTIME), pixel.x, pixel.y, colour);
            std::fflush(stdout);
        }
    }
}
