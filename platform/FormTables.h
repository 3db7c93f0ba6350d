#pragma once

// Over Qt: controls and menu items built from rows of a table.

// Builds a window's controls and menu items from rows of a table: each row names the
// member that holds the control, where it goes, its text and, optionally, the handler its
// click runs. Texts are marked with QT_TR_NOOP in the window's member functions (or
// QT_TRANSLATE_NOOP with the window's class name) and translated here.

#include "platform/Menu.h"

#include <QRect>
#include <QString>

#include <functional>
#include <span>

namespace platform {

// A window's handler as a callable.
template <class Window> std::function<void()> Bind(Window* window, void (Window::*handler)()) {
    return [window, handler] { (window->*handler)(); };
}

template <class Window> struct MenuRow {
    MenuItem* Window::*item;
    const char*
        caption; // UTF-8 source text, translated in the window's context; "-" for a separator
    void (Window::*click)() = nullptr;
};

// Adds one item per row to a menu or menu item, in order.
template <class Window, class Menu>
void AddItems(Window* window, Menu* menu, std::span<const MenuRow<Window>> rows) {
    for (const MenuRow<Window>& row : rows) {
        std::function<void()> click;
        if (row.click)
            click = Bind(window, row.click);
        window->*row.item = menu->Add(Window::tr(row.caption), std::move(click));
    }
}

template <class Window, class Control> struct ControlRow {
    Control* Window::*control;
    QRect bounds;
    const char* text; // UTF-8 source text, translated in the window's context
    void (Window::*click)() = nullptr;
};

// Makes one control per row with make(bounds, text), keeps it in the row's member and
// connects its OnClick to the row's handler.
template <class Window, class Control, class Make>
void MakeControls(Window* window, std::span<const ControlRow<Window, Control>> rows, Make make) {
    for (const ControlRow<Window, Control>& row : rows) {
        Control* control = make(row.bounds, Window::tr(row.text));
        if (row.click)
            control->OnClick = Bind(window, row.click);
        window->*row.control = control;
    }
}

} // namespace platform
