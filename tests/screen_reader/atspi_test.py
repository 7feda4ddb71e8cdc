#!/usr/bin/python3
"""The window as a screen reader finds it through AT-SPI, the interface that Orca reads.

Runs the program given as the first argument in the X server and D-Bus session that the
test is started in, walks its accessible tree with pyatspi and acts through AT-SPI's own
interfaces: the buttons' actions and the scroll bars' values. Debian's python3-pyatspi is
installed for Debian's Python, which is the one to run this with.
"""

import os
import subprocess
import sys
import time
import unittest

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv.pop(1) if len(sys.argv) > 1 else os.environ.get("UMLENKMAGNET_EXECUTABLE", "")
APPEARS_WITHIN = 30.0  # seconds for the program to start and join the accessibility bus
SETTLES_WITHIN = 10.0  # seconds for a change to reach the tree

# What "Beispiel" shows at the target, in the label's own words.
EXAMPLE_SPOT = "5 von 5 Teilchen, x = 368 bis 373, Fleckbreite: 6 px"


def pump(seconds):
    """Lets the events that arrived within the time reach their listeners."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.02)


def wait_for(condition, what, seconds=SETTLES_WITHIN):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.05)
        value = condition()
        if value:
            return value
    raise AssertionError(f"{what} did not come within {seconds:.0f} s")


def showing(node):
    return node.getState().contains(pyatspi.STATE_SHOWING)


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def describe(node):
    return f"{node.getRoleName()} »{node.name}«"


class ProgramOnTheBus:
    """The program started with ARGUMENTS, found on the accessibility bus, its events recorded."""

    ARGUMENTS = []

    @classmethod
    def setUpClass(cls):
        if not PROGRAM:
            raise unittest.SkipTest("the program to test is not given")
        environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        cls.program = subprocess.Popen([PROGRAM, *cls.ARGUMENTS], env=environment)
        cls.events = []
        cls.listener = lambda event: cls.events.append((event.type, event.source.name if event.source else ""))
        pyatspi.Registry.registerEventListener(
            cls.listener, "object:property-change:accessible-name")

        def application():
            if cls.program.poll() is not None:
                raise AssertionError(f"the program ended with status {cls.program.returncode} before it showed")
            for app in pyatspi.Registry.getDesktop(0):
                if app is not None and app.name == "Umlenkmagnet" and app.childCount > 0:
                    return app
            return None

        try:
            cls.app = wait_for(application, "the program's window on the accessibility bus", APPEARS_WITHIN)
        except AssertionError:
            cls.program.kill()
            raise
        cls.frame = cls.app[0]

    @classmethod
    def tearDownClass(cls):
        pyatspi.Registry.deregisterEventListener(
            cls.listener, "object:property-change:accessible-name")
        cls.program.kill()
        cls.program.wait()

    def find(self, role, name, within=None):
        for node in descendants(within or self.frame):
            if node.getRoleName() == role and node.name == name:
                return node
        self.fail(f"no {role} »{name}« in the tree")

    def find_starting(self, role, start):
        for node in descendants(self.frame):
            if node.getRoleName() == role and node.name.startswith(start):
                return node
        self.fail(f"no {role} whose name begins »{start}« in the tree")

    def press(self, name):
        button = self.find("push button", name)
        action = button.queryAction()
        self.assertEqual(action.getName(0), "Press")
        action.doAction(0)

    def renamed(self, start):
        """The names beginning so that were told since the events were cleared."""
        return [name for kind, name in self.events
                if kind.startswith("object:property-change:accessible-name") and name.startswith(start)]


class ScreenReaderTest(ProgramOnTheBus, unittest.TestCase):
    def spot(self):
        return self.find_starting("label", "Am Target")

    def spot_renamed(self):
        """The read-out at the target's names when it told of a new one, since the events were cleared."""
        return self.renamed("Am Target")

    def test_1_roles_and_names(self):
        self.assertEqual(self.frame.getRoleName(), "frame")
        self.assertEqual(self.frame.name, "Umlenkmagnet mit steigendem Gradienten")
        self.assertTrue(self.frame.description)
        for panel in ("Einstellungen", "Bedienung", "Info"):
            self.assertEqual(self.find("panel", panel).getRoleName(), "panel")
        drawing = self.find("image", "Simulation")
        self.assertTrue(drawing.description.startswith("Die Bahnen der fünf Elektronen"), drawing.description)
        self.find("image", "Target")
        unnamed = [describe(node) for node in descendants(self.frame) if not node.name]
        self.assertEqual(unnamed, [], "every part has a name, shown or not")
        # No part of the window in the role of a top-level window, nor a filler.
        plain = [describe(node) for node in descendants(self.frame) if node.getRoleName() in ("frame", "filler")]
        self.assertEqual(plain, [])

    def test_2_read_out_after_a_run_and_its_event(self):
        del self.events[:]
        self.press("Beispiel")
        spot = wait_for(lambda: EXAMPLE_SPOT in self.spot().name and self.spot(), "the example's spot in the read-out")
        self.assertEqual(spot.name, "Am Target: " + EXAMPLE_SPOT)
        wait_for(self.spot_renamed, "the read-out's new name told")
        pump(1.0)
        self.assertEqual(self.spot_renamed(), [spot.name], "the new read-out told once")

    def test_3_scroll_bar_values(self):
        cases = [("Magnetfeld B", 0.630, "0,630"), ("Dispersion der Geschwindigkeiten", 8.0, "8,0 %"),
                 ("Position des Targets", 650.0, "650")]
        for name, number, text in cases:
            with self.subTest(name):
                bar = self.find("scroll bar", name)
                value = bar.queryValue()
                self.assertAlmostEqual(value.currentValue, number, places=9)
                self.assertTrue(bar.description.startswith(text + ". "), bar.description)
                self.find("label", text)
        dispersion = self.find("scroll bar", "Dispersion der Geschwindigkeiten").queryValue()
        self.assertAlmostEqual(dispersion.minimumValue, 0.0)
        self.assertAlmostEqual(dispersion.maximumValue, 10.0)
        self.assertAlmostEqual(dispersion.minimumIncrement, 0.1)
        field = self.find("scroll bar", "Magnetfeld B").queryValue()
        self.assertAlmostEqual(field.maximumValue, 2.0)
        self.assertAlmostEqual(field.minimumIncrement, 0.001)

    def test_4_values_set_in_a_burst_are_read_out_once(self):
        bar = self.find("scroll bar", "Magnetfeld B")
        del self.events[:]
        for number in (0.640, 0.650, 0.660, 0.615):
            bar.queryValue().currentValue = number
        wait_for(lambda: self.find_starting("label", "0,615"), "the field's value beside its caption")
        self.assertAlmostEqual(bar.queryValue().currentValue, 0.615, places=9)
        wait_for(self.spot_renamed, "the read-out's new name told")
        pump(1.0)
        self.assertEqual(self.spot_renamed(), [self.spot().name], "the burst's last read-out told once")
        dispersion = self.find("scroll bar", "Dispersion der Geschwindigkeiten")
        dispersion.queryValue().currentValue = 8.1
        wait_for(lambda: self.find_starting("label", "8,1 %"), "the dispersion's new value beside its caption")
        self.assertAlmostEqual(dispersion.queryValue().currentValue, 8.1, places=9)

    def test_5_nothing_beneath_info_shows(self):
        self.press("Info")
        # The later tests need the controls again, whatever this one finds.
        self.addCleanup(lambda: showing(self.find("panel", "Info")) and self.press("Zurück"))
        wait_for(lambda: showing(self.find("panel", "Info")), "the info panel")
        info = self.find("panel", "Info")
        covering = {describe(info)} | {describe(node) for node in descendants(info)}
        # The menu bar stands above the layout, which Info covers, and stays in reach.
        bar = self.find("menu bar", "Menüleiste")
        above = {describe(bar)} | {describe(node) for node in descendants(bar)}
        beneath = [describe(node) for node in descendants(self.frame)
                   if showing(node) and describe(node) not in covering | above]
        self.assertEqual(beneath, [], "parts showing beneath the info panel")
        self.assertTrue(showing(self.find("push button", "Zurück")))
        self.press("Zurück")
        wait_for(lambda: not showing(self.find("panel", "Info")), "the info panel gone after »Zurück«")
        wait_for(lambda: showing(self.find("push button", "Start")), "the controls after »Zurück«")
        for node in (self.find("image", "Simulation"), self.find("scroll bar", "Magnetfeld B"), self.spot()):
            self.assertTrue(showing(node), describe(node))

    def test_6_diagram_panel_and_its_controls(self):
        # Ctrl+D reaches the window through the X server once a click has given it the keyboard.
        start = self.find("push button", "Start")
        box = start.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        subprocess.run(["xdotool", "mousemove", str(box.x + box.width // 2), str(box.y + box.height // 2), "click", "1"],
                       check=True)
        wait_for(lambda: start.getState().contains(pyatspi.STATE_FOCUSED), "the focus on »Start« after a click")
        subprocess.run(["xdotool", "key", "ctrl+d"], check=True)
        panel = wait_for(lambda: next((node for node in descendants(self.frame)
                                       if node.getRoleName() == "panel" and showing(node)
                                       and node.name == "Diagramm der Fleckbreite"), None), "the diagram's panel")
        chart = self.find("chart", "Diagramm", within=panel)
        wait_for(lambda: "Fleckbreite" in chart.description, "the diagram's sentence")
        # Qt names a combo box on Linux by its choice, and by its caption through a relation.
        axis = next(node for node in descendants(panel) if node.getRoleName() == "combo box")
        self.assertEqual(axis.name, "Dispersion der Geschwindigkeiten")
        captions = [relation.getTarget(i).name for relation in axis.getRelationSet()
                    if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                    for i in range(relation.getNTargets())]
        self.assertEqual(captions, ["Achse:"])
        self.find("list", "Achse des Diagramms", within=axis)
        for name in ("Bild speichern …", "Daten speichern …"):
            self.assertTrue(showing(self.find("push button", name, within=panel)))
        self.assertEqual([describe(node) for node in descendants(panel) if not node.name], [])

    def test_7_every_showing_part_is_named(self):
        shown = [node for node in descendants(self.frame) if showing(node)]
        self.assertGreater(len(shown), 20)
        self.assertEqual([describe(node) for node in shown if not node.name.strip()], [])


class TaskScreenReaderTest(ProgramOnTheBus, unittest.TestCase):
    """Opened with a task: the locked controls say why, and solving it is told."""

    ARGUMENTS = ["--dispersion", "239", "--frei", "magnetfeld", "--ziel", "fleck:3",
                 "--frage", "Bei welchem Feld treffen alle 5 Elektronen?"]
    LOCKED = "In dieser Aufgabe festgelegt"

    def test_1_locked_controls_say_why(self):
        cases = [("scroll bar", "Magnetfeld B", False), ("scroll bar", "Dispersion der Geschwindigkeiten", True),
                 ("scroll bar", "Position des Targets", True), ("radio button", "Magnetfeldgradient ein", True),
                 ("radio button", "Magnetfeldgradient aus", True)]
        for role, name, locked in cases:
            with self.subTest(name):
                control = self.find(role, name)
                self.assertEqual(self.LOCKED in control.description, locked, control.description)
                state = control.getState()
                self.assertEqual(state.contains(pyatspi.STATE_ENABLED), not locked)
                self.assertEqual(state.contains(pyatspi.STATE_FOCUSABLE), not locked)
        self.assertFalse(self.find("push button", "Beispiel").getState().contains(pyatspi.STATE_ENABLED))
        task = self.find("panel", "Aufgabe")
        self.find("label", "Bei welchem Feld treffen alle 5 Elektronen?", within=task)
        self.find("label", "Noch nicht geschafft.", within=task)

    def test_2_solving_it_is_told(self):
        del self.events[:]
        self.find("scroll bar", "Magnetfeld B").queryValue().currentValue = 0.603
        told = wait_for(lambda: self.renamed("Geschafft! Dein Code: "), "the solved task's status told")
        status = self.find_starting("label", "Geschafft! Dein Code: ")
        self.assertEqual(told, [status.name])
        code = status.name.removeprefix("Geschafft! Dein Code: ")
        self.assertRegex(code, r"^[0-9A-HJKMNP-TV-Z]{5}-[0-9A-HJKMNP-TV-Z]{5}$")
        # The label told is the one that shows, and the panel's labels that show say the
        # status once, none of them that it is not met.
        task = self.find("panel", "Aufgabe")
        self.assertTrue(showing(status))
        shown = [node.name for node in descendants(task) if node.getRoleName() == "label" and showing(node)]
        self.assertEqual([name for name in shown if "geschafft" in name.lower()], [status.name])


if __name__ == "__main__":
    unittest.main(verbosity=2)
