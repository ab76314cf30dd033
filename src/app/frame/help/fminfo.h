#pragma once

#include "ui/base/dialog.h"

namespace kovanta {

/// The About window: the program's name, its folders and its version.
class FmInfo : public Dialog
{
public:
    explicit FmInfo(Context& context);

private:
    Item environment();
};

} // namespace kovanta
