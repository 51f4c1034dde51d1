/*
 * Converts a packed shortcut value into a Qt key sequence: the low byte is translated from a
 * virtual key code to a Qt key, then the shift, ctrl and alt flags are added as Qt modifiers.
 */
#include "gui/ShortCut.h"

namespace gui {

namespace {

// Virtual keys: letters and digits are their ASCII codes, as in Qt.
int toQtKey(int vk) {
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z')) return vk;
    // Function keys form one run of 24 codes, so 0x72 gives Key_F1 + 2, which is Key_F3.
    if (vk >= 0x70 && vk <= 0x87) return Qt::Key_F1 + (vk - 0x70);
    switch (vk) {
    case 0x08: return Qt::Key_Backspace;
    case 0x09: return Qt::Key_Tab;
    case 0x0D: return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    case 0x20: return Qt::Key_Space;
    case 0x21: return Qt::Key_PageUp;
    case 0x22: return Qt::Key_PageDown;
    case 0x23: return Qt::Key_End;
    case 0x24: return Qt::Key_Home;
    case 0x25: return Qt::Key_Left;
    case 0x26: return Qt::Key_Up;
    case 0x27: return Qt::Key_Right;
    case 0x28: return Qt::Key_Down;
    case 0x2D: return Qt::Key_Insert;
    case 0x2E: return Qt::Key_Delete;
    default: return 0;
    }
}

} // namespace

QKeySequence ToQKeySequence(TShortCut shortCut) {
    int key = toQtKey(shortCut & 0xFF);
    // An unmapped key gives an empty sequence, even when modifier flags are set.
    if (key == 0) return {};
    int modifiers = 0;
    if (shortCut & scShift) modifiers |= Qt::SHIFT;
    if (shortCut & scCtrl) modifiers |= Qt::CTRL;
    if (shortCut & scAlt) modifiers |= Qt::ALT;
    return QKeySequence(key | modifiers);
}

} // namespace gui
