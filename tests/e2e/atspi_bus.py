"""A small client of the accessibility bus (AT-SPI over D-Bus) for the
end-to-end tests: finds the program's widgets by role and accessible name,
reads their names and screen extents, and sets the text of edit boxes.
Only python3-dbus is needed."""

import time

import dbus

ACCESSIBLE = "org.a11y.atspi.Accessible"
COMPONENT = "org.a11y.atspi.Component"
EDITABLE_TEXT = "org.a11y.atspi.EditableText"
ACTION = "org.a11y.atspi.Action"
PROPERTIES = "org.freedesktop.DBus.Properties"
SCREEN_COORDINATES = 0


def accessibility_bus():
    session = dbus.SessionBus()
    launcher = session.get_object("org.a11y.Bus", "/org/a11y/bus")
    address = launcher.GetAddress(dbus_interface="org.a11y.Bus")
    return dbus.bus.BusConnection(str(address))


class Node:
    def __init__(self, bus, name, path):
        self.bus, self.bus_name, self.path = bus, str(name), str(path)
        self.proxy = bus.get_object(self.bus_name, self.path, introspect=False)

    def prop(self, name):
        return self.proxy.Get(ACCESSIBLE, name, dbus_interface=PROPERTIES)

    @property
    def name(self):
        return str(self.prop("Name"))

    @property
    def description(self):
        return str(self.prop("Description"))

    @property
    def role(self):
        return str(self.proxy.GetRoleName(dbus_interface=ACCESSIBLE))

    def children(self):
        return [Node(self.bus, n, p) for n, p in self.proxy.GetChildren(dbus_interface=ACCESSIBLE)]

    def extents(self):
        x, y, w, h = self.proxy.GetExtents(dbus.UInt32(SCREEN_COORDINATES), dbus_interface=COMPONENT)
        return int(x), int(y), int(w), int(h)

    def centre(self):
        x, y, w, h = self.extents()
        return x + w // 2, y + h // 2

    def states(self):
        low, high = self.proxy.GetState(dbus_interface=ACCESSIBLE)
        return int(low) | (int(high) << 32)

    def is_enabled(self):
        return bool(self.states() & (1 << 8))  # ATSPI_STATE_ENABLED

    def set_text(self, text):
        self.proxy.SetTextContents(text, dbus_interface=EDITABLE_TEXT)

    def do_action(self, *names):
        """Does the control's first action among `names` ("Press", "Toggle"), as
        an assistive program would, without the mouse."""
        actions = [str(a[0]) for a in self.proxy.GetActions(dbus_interface=ACTION)]
        for name in names:
            if name in actions:
                return bool(self.proxy.DoAction(actions.index(name), dbus_interface=ACTION))
        raise RuntimeError(f"{self!r} offers {actions}, none of {names}")

    def walk(self, depth=0, limit=40):
        yield self
        if depth < limit:
            for child in self.children():
                yield from child.walk(depth + 1, limit)

    def __repr__(self):
        return f"<{self.role} {self.name!r}>"


def application(bus, name, timeout=30):
    """The root of the running application whose accessible name is `name`."""
    registry = Node(bus, "org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")
    deadline = time.time() + timeout
    while time.time() < deadline:
        for app in registry.children():
            try:
                if app.name == name:
                    return app
            except dbus.DBusException:
                pass
        time.sleep(0.2)
    raise RuntimeError(f"no application {name!r} on the accessibility bus")


def find(root, name=None, role=None, timeout=10, where=None):
    """The first node below `root` with the accessible name and role given
    (and for which `where` holds), waiting for it to appear."""
    deadline = time.time() + timeout
    while True:
        for node in root.walk():
            try:
                if (name is None or node.name == name) and (role is None or node.role == role) and \
                        (where is None or where(node)):
                    return node
            except dbus.DBusException:
                continue
        if time.time() > deadline:
            raise RuntimeError(f"no {role or 'node'} named {name!r}")
        time.sleep(0.2)


def find_all(root, role):
    found = []
    for node in root.walk():
        try:
            if node.role == role:
                found.append(node)
        except dbus.DBusException:
            continue
    return found


def is_showing(node):
    try:
        return bool(node.states() & (1 << 25))  # ATSPI_STATE_SHOWING
    except dbus.DBusException:
        return False
