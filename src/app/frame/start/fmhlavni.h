#pragma once

#include "ui/base/dialog.h"

namespace kovanta {

/// The start dialog: the gate into the program, and the place of data maintenance.
class FmHlavni : public Dialog
{
public:
    explicit FmHlavni(Context& context);

private:
    /// A button whose job runs while the dialog is out of the way.
    Item command(const QString& caption, const QString& iconName, std::function<void(Context&)> job,
                 bool enabled = true);
};

} // namespace kovanta
