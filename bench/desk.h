#pragma once

#include "comparison.h"
#include "driver/window_test.h"

namespace kovanta {

/// A user at work in an office, with the main window's inside before him.
struct Desk
{
    explicit Desk(const Office& office, const std::vector<FormEntry>& more = {});
    /// In the working folder of an office that another process has made.
    explicit Desk(const QString& folder, const std::vector<FormEntry>& more = {});

    /// Opens the window and waits until it has been painted.
    void show(const std::function<ChildWindow*()>& open);
    void show(const QString& key);
    /// Brings an open window in front of the others and waits until it has been painted.
    void bringForward(ChildWindow& window);
    /// Closes every window.
    void clear();
    Timed opening(const QString& name, std::function<ChildWindow*()> open);
    Timed opening(const QString& name, const QString& key);

    Workstation station;
    Context& context = station.context;
    TestWorkspace workspace;
};

} // namespace kovanta
