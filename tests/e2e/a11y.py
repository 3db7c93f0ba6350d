#!/usr/bin/env python3
"""melvogames' accessible objects as a screen reader reads them, through AT-SPI.

a11y.py tree: one line per object of each shown window, depth first:
    window title <TAB> depth <TAB> role <TAB> name <TAB> description <TAB> actions (comma-separated)
a11y.py press TITLE NAME: runs the first action of the first object named NAME in the shown
    window with that title; fails when there is none.
"""
import sys

import pyatspi


def shown_windows():
    desktop = pyatspi.Registry.getDesktop(0)
    for app in desktop:
        if app is None or app.name != "melvogames":
            continue
        for window in app:
            if window is not None and window.getState().contains(pyatspi.STATE_SHOWING):
                yield window


def actions(accessible):
    try:
        action = accessible.queryAction()
    except NotImplementedError:
        return []
    return [action.getName(i) for i in range(action.nActions)]


def walk(accessible, depth=0):
    yield depth, accessible
    for child in accessible:
        if child is not None:
            yield from walk(child, depth + 1)


def clean(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def tree():
    for window in shown_windows():
        for depth, accessible in walk(window):
            print("\t".join([clean(window.name), str(depth), accessible.getRoleName(),
                             clean(accessible.name), clean(accessible.description),
                             ",".join(actions(accessible))]))


def press(title, name):
    for window in shown_windows():
        if window.name != title:
            continue
        for _, accessible in walk(window):
            if accessible.name == name and actions(accessible):
                accessible.queryAction().doAction(0)
                return
    sys.exit(f"no control named {name!r} with an action in a shown window {title!r}")


if __name__ == "__main__":
    if sys.argv[1:2] == ["tree"]:
        tree()
    elif sys.argv[1:2] == ["press"] and len(sys.argv) == 4:
        press(sys.argv[2], sys.argv[3])
    else:
        sys.exit(__doc__)
