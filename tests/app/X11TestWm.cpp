// The fewest moves of a window manager, for window tests under Xvfb, which has none: windows
// are mapped when they ask, WM_CHANGE_STATE to iconic (xdotool windowminimize) unmaps one, and
// _NET_ACTIVE_WINDOW (xdotool windowactivate) maps, raises and focuses it. Prints "ready" once
// it holds the screen; runs until the X server goes.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstdio>
#include <initializer_list>

namespace {

bool gRefused = false;

int IgnoreErrors(Display*, XErrorEvent* e) {
    // A window may go between its request and our answer; only losing the screen matters.
    if (e->error_code == BadAccess) gRefused = true;
    return 0;
}

struct Atoms {
    Atom changeState, wmState, active, supported, check;
};

void SetState(Display* d, const Atoms& a, Window w, long state) {
    long value[2] = {state, None};
    XChangeProperty(d, w, a.wmState, a.wmState, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(value), 2);
}

void Activate(Display* d, const Atoms& a, Window root, Window w) {
    XMapRaised(d, w);
    SetState(d, a, w, NormalState);
    XSetInputFocus(d, w, RevertToPointerRoot, CurrentTime);
    XChangeProperty(d, root, a.active, XA_WINDOW, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&w), 1);
}

}  // namespace

int main() {
    Display* d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "x11-test-wm: cannot open the display\n");
        return 1;
    }
    XSetErrorHandler(IgnoreErrors);
    Window root = DefaultRootWindow(d);
    XSelectInput(d, root, SubstructureRedirectMask | SubstructureNotifyMask);
    XSync(d, False);
    if (gRefused) {
        std::fprintf(stderr, "x11-test-wm: another window manager runs\n");
        return 1;
    }
    Atoms a{XInternAtom(d, "WM_CHANGE_STATE", False), XInternAtom(d, "WM_STATE", False),
            XInternAtom(d, "_NET_ACTIVE_WINDOW", False), XInternAtom(d, "_NET_SUPPORTED", False),
            XInternAtom(d, "_NET_SUPPORTING_WM_CHECK", False)};
    // xdotool asks the manager whether it does _NET_ACTIVE_WINDOW before it sends one.
    XChangeProperty(d, root, a.supported, XA_ATOM, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&a.active), 1);
    Window check = XCreateSimpleWindow(d, root, 0, 0, 1, 1, 0, 0, 0);
    for (Window w : {root, check})
        XChangeProperty(d, w, a.check, XA_WINDOW, 32, PropModeReplace,
                        reinterpret_cast<unsigned char*>(&check), 1);
    XSync(d, False);
    std::printf("ready\n");
    std::fflush(stdout);

    for (;;) {
        XEvent e;
        XNextEvent(d, &e);
        if (e.type == MapRequest) {
            XMapWindow(d, e.xmaprequest.window);
            SetState(d, a, e.xmaprequest.window, NormalState);
        } else if (e.type == ConfigureRequest) {
            const XConfigureRequestEvent& r = e.xconfigurerequest;
            XWindowChanges c{r.x, r.y, r.width, r.height, r.border_width, r.above, r.detail};
            XConfigureWindow(d, r.window, static_cast<unsigned>(r.value_mask), &c);
        } else if (e.type == ClientMessage) {
            const XClientMessageEvent& m = e.xclient;
            if (m.message_type == a.changeState && m.data.l[0] == IconicState) {
                XUnmapWindow(d, m.window);
                SetState(d, a, m.window, IconicState);
            } else if (m.message_type == a.active) {
                Activate(d, a, root, m.window);
            }
        }
        XFlush(d);
    }
}
