/*
 * Gives each test a freshly shown launcher, made after the message box log is cleared and
 * destroyed afterwards, with pending events handled both times; Exists reports whether any
 * top-level window of a given class is open.
 */
#pragma once

#include "WindowTest.h"

#include "launcher/LauncherWindow.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <memory>

// A shown launcher.
class WithLauncher : public ::testing::Test {
  protected:
    void SetUp() override {
        Boxes().Clear();
        launcher = std::make_unique<LauncherWindow>();
        launcher->show();
        ProcessEvents();
    }
    void TearDown() override {
        launcher.reset();
        ProcessEvents();
    }
    // Whether a window of this class exists.
    template <class Window> static bool Exists() {
        // qobject_cast also matches subclasses of Window, so a derived window counts as existing.
        for (QWidget* widget : QApplication::topLevelWidgets())
            if (qobject_cast<Window*>(widget))
                return true;
        return false;
    }

    std::unique_ptr<LauncherWindow> launcher;
};
