/* Times a program's start from outside, as a user's eye sees it.
 *
 *   kinvarlet-startwatch --title TITLE [--settle MS] -- PROGRAM [ARGS...]
 *   kinvarlet-startwatch --exit -- PROGRAM [ARGS...]
 *
 * With --title, it watches the X server for the program's top-level window of that title, follows
 * every change of the window's content (DAMAGE) and grabs the content after each one. Once nothing
 * has changed for MS milliseconds (default 1500), the content is final; the start took until the
 * first grab from which on the content stayed final (exec to the first complete paint). It then
 * reads the process's peak memory and closes the window as its close button would.
 * With --exit, it times exec to the program's exit and takes the peak memory from the kernel.
 *
 * Prints one line: "ms=<milliseconds> peak_kib=<KiB>". Exit status 0 on success, 2 on a usage error,
 * 1 when the program failed or no window showed up within a minute. */
#define _GNU_SOURCE
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/Xdamage.h>

#include <errno.h>
#include <poll.h>
#include <signal.h>
#include <stdint.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

static double NowMs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (double)ts.tv_sec * 1000.0 + (double)ts.tv_nsec / 1e6;
}

static pid_t Launch(char** argv) {
    const pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[0], argv);
        perror(argv[0]);
        _exit(127);
    }
    return pid;
}

static long PeakKib(pid_t pid) {
    char path[64];
    snprintf(path, sizeof path, "/proc/%d/status", (int)pid);
    FILE* f = fopen(path, "r");
    if (!f) {
        return -1;
    }
    char line[256];
    long kib = -1;
    while (fgets(line, sizeof line, f)) {
        if (sscanf(line, "VmHWM: %ld kB", &kib) == 1) {
            break;
        }
    }
    fclose(f);
    return kib;
}

static int TimeToExit(char** argv) {
    const double start = NowMs();
    const pid_t pid = Launch(argv);
    int status = 0;
    struct rusage usage;
    if (wait4(pid, &status, 0, &usage) < 0) {
        perror("wait4");
        return 1;
    }
    const double end = NowMs();
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        fprintf(stderr, "%s failed\n", argv[0]);
        return 1;
    }
    printf("ms=%.1f peak_kib=%ld\n", end - start, usage.ru_maxrss);
    return 0;
}

static int HasTitle(Display* dpy, Window w, const char* title) {
    Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = NULL;
    int same = 0;
    if (XGetWindowProperty(dpy, w, netName, 0, 256, False, utf8, &type, &format, &count, &after, &data) ==
            Success &&
        data) {
        same = strcmp((const char*)data, title) == 0;
        XFree(data);
    }
    return same;
}

static uint64_t ContentHash(Display* dpy, Window w, int* ok) {
    XWindowAttributes a;
    *ok = 0;
    if (!XGetWindowAttributes(dpy, w, &a) || a.map_state != IsViewable) {
        return 0;
    }
    XImage* image = XGetImage(dpy, w, 0, 0, (unsigned)a.width, (unsigned)a.height, AllPlanes, ZPixmap);
    if (!image) {
        return 0;
    }
    uint64_t h = 1469598103934665603ull; /* FNV-1a over 64-bit words: enough to tell frames apart */
    const size_t words = (size_t)image->bytes_per_line * (size_t)image->height / sizeof(uint64_t);
    for (size_t i = 0; i < words; ++i) {
        uint64_t w;
        memcpy(&w, image->data + i * sizeof w, sizeof w);
        h = (h ^ w) * 1099511628211ull;
    }
    XDestroyImage(image);
    *ok = 1;
    return h;
}

static int IgnoreXErrors(Display* dpy, XErrorEvent* e) {
    (void)dpy;
    (void)e;
    return 0;
}

enum { MaxGrabs = 4096 };

static int TimeToPaint(char** argv, const char* title, int settleMs) {
    Display* dpy = XOpenDisplay(NULL);
    if (!dpy) {
        fprintf(stderr, "cannot open the X display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreXErrors);
    int damageEvent, damageError;
    if (!XDamageQueryExtension(dpy, &damageEvent, &damageError)) {
        fprintf(stderr, "the X server has no DAMAGE extension\n");
        return 1;
    }
    const Window root = DefaultRootWindow(dpy);
    XSelectInput(dpy, root, SubstructureNotifyMask);
    XSync(dpy, False);

    const double start = NowMs();
    const pid_t pid = Launch(argv);

    Window target = None;
    Damage damage = None;
    static double grabTimes[MaxGrabs];
    static uint64_t grabHashes[MaxGrabs];
    int grabs = 0;
    double lastChange = 0;
    const int fd = ConnectionNumber(dpy);
    for (;;) {
        const double now = NowMs();
        if (target == None && now - start > 60000) {
            fprintf(stderr, "no window titled \"%s\" within a minute\n", title);
            kill(pid, SIGKILL);
            waitpid(pid, NULL, 0);
            return 1;
        }
        if (target != None && now - lastChange >= settleMs) {
            break;
        }
        if (waitpid(pid, NULL, WNOHANG) == pid) {
            fprintf(stderr, "%s ended before its window settled\n", argv[0]);
            return 1;
        }
        if (!XPending(dpy)) {
            struct pollfd p = {fd, POLLIN, 0};
            poll(&p, 1, 20);
            continue;
        }
        XEvent e;
        XNextEvent(dpy, &e);
        Window changed = None;
        if (e.type == MapNotify && target == None && HasTitle(dpy, e.xmap.window, title)) {
            target = e.xmap.window;
            damage = XDamageCreate(dpy, target, XDamageReportNonEmpty);
            changed = target;
        } else if (e.type == PropertyNotify || e.type == CreateNotify || e.type == ConfigureNotify) {
            continue;
        } else if (damage != None && e.type == damageEvent + XDamageNotify) {
            XDamageSubtract(dpy, damage, None, None);
            changed = target;
        }
        if (changed != None) {
            const double t = NowMs();
            int ok = 0;
            const uint64_t h = ContentHash(dpy, target, &ok);
            if (ok && grabs < MaxGrabs) {
                grabTimes[grabs] = t;
                grabHashes[grabs] = h;
                ++grabs;
            }
            lastChange = t;
        }
    }
    const long peak = PeakKib(pid);

    /* The start ends at the first grab from which on the content stayed what it finally was. */
    int first = grabs - 1;
    while (first > 0 && grabHashes[first - 1] == grabHashes[grabs - 1]) {
        --first;
    }

    /* Close as the window's close button does, so that the program shuts down normally. */
    XEvent close;
    memset(&close, 0, sizeof close);
    close.xclient.type = ClientMessage;
    close.xclient.window = target;
    close.xclient.message_type = XInternAtom(dpy, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = (long)XInternAtom(dpy, "WM_DELETE_WINDOW", False);
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(dpy, target, False, NoEventMask, &close);
    XFlush(dpy);
    const double closeStart = NowMs();
    while (waitpid(pid, NULL, WNOHANG) != pid) {
        if (NowMs() - closeStart > 10000) {
            fprintf(stderr, "%s did not close within 10 s\n", argv[0]);
            kill(pid, SIGKILL);
            waitpid(pid, NULL, 0);
            return 1;
        }
        usleep(5000);
    }
    XCloseDisplay(dpy);
    if (grabs == 0) {
        fprintf(stderr, "the window's content could not be read\n");
        return 1;
    }
    printf("ms=%.1f peak_kib=%ld\n", grabTimes[first] - start, peak);
    return 0;
}

int main(int argc, char** argv) {
    const char* title = NULL;
    int toExit = 0;
    int settleMs = 1500;
    int i = 1;
    for (; i < argc; ++i) {
        if (strcmp(argv[i], "--title") == 0 && i + 1 < argc) {
            title = argv[++i];
        } else if (strcmp(argv[i], "--settle") == 0 && i + 1 < argc) {
            settleMs = atoi(argv[++i]);
        } else if (strcmp(argv[i], "--exit") == 0) {
            toExit = 1;
        } else if (strcmp(argv[i], "--") == 0) {
            ++i;
            break;
        } else {
            break;
        }
    }
    if (i >= argc || (title == NULL) == (toExit == 0) || settleMs <= 0) {
        fprintf(stderr, "usage: %s (--title TITLE [--settle MS] | --exit) -- PROGRAM [ARGS...]\n", argv[0]);
        return 2;
    }
    return toExit ? TimeToExit(argv + i) : TimeToPaint(argv + i, title, settleMs);
}
