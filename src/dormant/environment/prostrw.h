#pragma once

#include "platform/machine/machine_facts.h"
#include "ui/base/dialog.h"

namespace kovanta::dormant {

/// `fm_prostrw`, "Informace o prostředí": the workstation and the running program as they were when it opened.
class FmProstrw : public Dialog
{
public:
    explicit FmProstrw(Context& context);

private:
    MachineFacts m_facts;
    QDate m_date;
    QString m_time;
};

/// `prostrw` of `tq`: shows the window until it is closed.
void prostrw(Context& context);

} // namespace kovanta::dormant
