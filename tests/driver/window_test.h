#pragma once

#include "driver/driver.h"
#include "invoicing/rules/requests.h"
#include "orders/rules/requests.h"
#include "partners/rules/requests.h"
#include "support/office.h"
#include "ui/base/child_window.h"

namespace kovanta {

/// The inside of a main window on the smallest screen, over a workstation's context.
class TestWorkspace : public Workspace
{
public:
    /// `more` are windows of the test's own, beside those of the launcher's table.
    explicit TestWorkspace(Context& context, const std::vector<FormEntry>& more = {});

    /// Opens a window through the launcher, by its key or by a request.
    Driver open(const QString& key) { return Driver(frm_reg(key)); }
    template <class R>
    requires(!std::convertible_to<const R&, QString>) Driver open(const R& request)
    {
        return Driver(Workspace::open(request));
    }
    /// A window that another one has opened, by its object name.
    Driver opened(const QString& name) const { return Driver(logged(name)); }
    /// Closes the windows as the user would, newest first. False when one of them stays open.
    bool closeAll()
    {
        while (!windows().empty()) {
            ChildWindow& newest = *windows().back();
            activate(newest);
            if (!newest.release_form())
                return false;
        }
        return true;
    }
};

/// The fixture of tests that operate real windows. Message boxes stay scripted through `prompts`.
class WindowTest : public OfficeTest
{
protected:
    explicit WindowTest(const std::vector<FormEntry>& more = {}) : workspace(context, more) {}

    Modals modals;
    TestWorkspace workspace;
};

/// Expects the look of the small dialogs of the frame and the library: modal, always on top, centred on the screen,
/// on that ground, without minimise and maximise buttons. Call it while the dialog is open.
void expectDialogLook(const Driver& dialog, const QColor& ground = QColor(192, 192, 192));

} // namespace kovanta
