"""The window's layout as the page takes it: positions, sizes and captions from tform1.ui.

The page shows the window's arrangement in the window's own pixels, so the rectangles of the
.ui file become CSS rules, one per control that the page has, and its captions the page's.
The rules follow what the window does with each control at run time:
- a panel's children are placed from its outer edge in the .ui file and from inside its
  border in CSS, hence less the border's width;
- a label of one line takes the width of its text, a label whose text stands at its right
  edge keeps that edge, and one that wraps its words keeps its rectangle;
- a scroll bar has a length along it and a thickness across it, which all of them share;
- everything else keeps its rectangle.
The layout's size is the rectangle that the form's own controls cover with the margin on
its left and top added on its right and bottom, as the window measures it.
"""

import xml.etree.ElementTree as ElementTree

# Controls that the page shows in another element than the one named as in the window: a
# radio button's box is its caption's, which holds the button.
PAGE_ELEMENTS = {"RadioButton1": "RadioButton1Caption", "RadioButton2": "RadioButton2Caption"}
# Classes whose rectangle the page takes whole.
WHOLE_RECTANGLE = {"QFrame", "QPushButton", "QRadioButton", "umlenkmagnet::PaintBox"}


class Control:
    def __init__(self, element, parent):
        self.element = element
        self.parent = parent
        self.name = element.get("name")
        self.kind = element.get("class")
        rect = element.find("./property[@name='geometry']/rect")
        self.rect = None if rect is None else tuple(int(rect.find(edge).text) for edge in ("x", "y", "width", "height"))

    def property(self, name):
        """The text of the property's one value, or None."""
        found = self.element.find(f"./property[@name='{name}']/*")
        return None if found is None else found.text

    def border(self):
        """How far the control's children stand inside its outer edge."""
        if self.kind == "QFrame" and self.property("frameShape") == "QFrame::Panel":
            return int(self.property("lineWidth") or 1)
        return 0


class WindowLayout:
    """The controls of a .ui file with their rectangles and captions."""

    def __init__(self, path):
        root = ElementTree.parse(path).getroot()
        form = root.find("widget")
        self.form = Control(form, None)
        self.controls = []
        self._collect(self.form)

    def _collect(self, parent):
        for element in parent.element.findall("widget"):
            control = Control(element, parent)
            self.controls.append(control)
            self._collect(control)

    def control(self, name):
        for control in [self.form] + self.controls:
            if control.name == name:
                return control
        raise KeyError(f"the window's layout has no control {name}")

    def caption(self, name):
        """The control's text, or the window's title for the form."""
        control = self.control(name)
        text = control.property("windowTitle" if control is self.form else "text")
        if text is None:
            raise KeyError(f"{name} has no caption in the window's layout")
        return text

    def size(self):
        """The layout's width and height, as the window measures them."""
        rects = [control.rect for control in self.controls if control.parent is self.form and control.rect]
        left = min(x for x, _, _, _ in rects)
        top = min(y for _, y, _, _ in rects)
        right = max(x + width for x, _, width, _ in rects)
        bottom = max(y + height for _, y, _, height in rects)
        return right + left, bottom + top

    def css(self, page_ids):
        """The rules that place the controls the page has, given the ids of its elements."""
        width, height = self.size()
        rules = [f":root {{\n  --layout-width: {width};\n  --layout-height: {height};\n}}"]
        thicknesses = set()
        for control in self.controls:
            page_id = PAGE_ELEMENTS.get(control.name, control.name)
            if control.rect is None or page_id not in page_ids:
                continue
            declarations = self._declarations(control, thicknesses)
            rules.append(f"#{page_id} {{\n" + "".join(f"  {name}: {value};\n" for name, value in declarations) + "}")
        if len(thicknesses) > 1:
            raise ValueError(f"the scroll bars differ in thickness: {sorted(thicknesses)}")
        if thicknesses:
            rules.insert(1, f".scroll-bar {{\n  --thickness: {thicknesses.pop()}px;\n}}")
        return "\n\n".join(rules) + "\n"

    @staticmethod
    def _declarations(control, thicknesses):
        x, y, width, height = control.rect
        border = control.parent.border()
        left, top = x - border, y - border
        if control.kind == "QScrollBar":
            vertical = control.property("orientation") == "Qt::Vertical"
            thicknesses.add(width if vertical else height)
            return [("left", f"{left}px"), ("top", f"{top}px"), ("--length", f"{height if vertical else width}px")]
        if control.kind == "QLabel" and control.property("pixmap") is None:
            alignment = control.property("alignment") or ""
            if control.property("wordWrap") == "true":
                return [("left", f"{left}px"), ("top", f"{top}px"), ("width", f"{width}px"), ("height", f"{height}px")]
            if "Qt::AlignRight" in alignment:
                inner_width = control.parent.rect[2] - 2 * border
                return [("right", f"{inner_width - left - width}px"), ("top", f"{top}px")]
            return [("left", f"{left}px"), ("top", f"{top}px")]
        if control.kind in WHOLE_RECTANGLE or control.kind == "QLabel":
            return [("left", f"{left}px"), ("top", f"{top}px"), ("width", f"{width}px"), ("height", f"{height}px")]
        raise ValueError(f"the page does not know how to place {control.name}, a {control.kind}")
