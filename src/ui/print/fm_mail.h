#pragma once

#include "ui/base/dialog.h"

namespace kovanta {

class MailOut;

/// The mail dialog: lists the files that are ready and hands them to the mail program. Callers use `MailOut::offer`.
class FmMail : public Dialog
{
public:
    FmMail(Context& context, MailOut& mail);
};

} // namespace kovanta
