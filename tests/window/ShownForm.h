#pragma once

#include "WindowTest.h"

#include <gtest/gtest.h>

#include <memory>

// A window of one class, made anew for each test after the message box log is cleared,
// shown and active so that real keys and clicks reach it. A fixture that needs other
// constructor arguments overrides Make; one that must change the window before it is shown
// (e.g. to keep its timers' real ticks out of the test) overrides BeforeShow. A test may
// call Open again for a fresh window.
template <class Window> class ShownForm : public ::testing::Test {
  protected:
    void SetUp() override {
        Boxes().Clear();
        Open();
    }
    void TearDown() override {
        form.reset();
        ProcessEvents();
    }

    virtual std::unique_ptr<Window> Make() { return std::make_unique<Window>(nullptr); }
    virtual void BeforeShow(Window&) {}

    void Open() {
        form.reset();
        form = Make();
        BeforeShow(*form);
        ShowActive(form.get());
    }

    std::unique_ptr<Window> form;
};
