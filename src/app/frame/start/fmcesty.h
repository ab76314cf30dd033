#pragma once

#include "ui/base/dialog.h"

namespace kovanta {

/// The path dialog: where this workstation finds its folders.
class FmCesty : public Dialog
{
public:
    explicit FmCesty(Context& context);

private:
    Item path(QString& variable, const QString& name, const QString& label, const QString& requiredFile = {});
    void save();

    Paths m_edited;
};

} // namespace kovanta
