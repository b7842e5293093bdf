#!/usr/bin/python3
# Reads the accessible tree of the program PID through the desktop's accessibility bus, as a
# screen reader does, and prints one line per object:
#   role <TAB> name <TAB> description <TAB> states (focusable, focused, showing)
# Exits 2 when the program does not show up on the bus within the time allowed.
import sys
import time

import pyatspi

WAIT_SECONDS = 30


def find_application(pid):
    deadline = time.monotonic() + WAIT_SECONDS
    while time.monotonic() < deadline:
        desktop = pyatspi.Registry.getDesktop(0)
        for index in range(desktop.childCount):
            application = desktop.getChildAtIndex(index)
            try:
                if application is not None and application.get_process_id() == pid:
                    return application
            except Exception:
                pass
        time.sleep(0.1)
    return None


def one_line(text):
    return (text or "").replace("\t", " ").replace("\n", " ")


def print_tree(node):
    states = node.getState()
    flags = [word for word, state in (("focusable", pyatspi.STATE_FOCUSABLE),
                                      ("focused", pyatspi.STATE_FOCUSED),
                                      ("showing", pyatspi.STATE_SHOWING)) if states.contains(state)]
    print("\t".join((node.getRoleName(), one_line(node.name), one_line(node.description), ",".join(flags))))
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is not None:
            print_tree(child)


def main():
    application = find_application(int(sys.argv[1]))
    if application is None:
        print("the program did not show up on the accessibility bus", file=sys.stderr)
        return 2
    print_tree(application)
    return 0


if __name__ == "__main__":
    sys.exit(main())
