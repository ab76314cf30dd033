#pragma once

#include "ui/base/child_window.h"

namespace kovanta::tq_class {

/// `tq_preklad`: with a language `txjazyk` other than 0 the form shows no tooltips; help buttons (`whelp`) are off;
/// then every caption of the form is walked by `preloz`.
void tq_preklad(Window& form, std::optional<int> txjazyk);

/// One caption as the caption walker `tq_prekl1` leaves it: trimmed, without a blank before a final colon, and
/// otherwise as the translation hook gives it back.
QString tq_prekl1(const QString& caption);
/// Walks the form's caption and those of its labels, buttons, groups and pages, but not into a help button.
void preloz(Window& form);

} // namespace kovanta::tq_class

namespace kovanta::dormant {

/// A table that a record card keeps buffered for its save, and whether its rows carry the audit fields (who and when
/// last changed them).
struct BufferedAlias
{
    QString alias;
    bool auditFields = false;

    bool operator==(const BufferedAlias&) const = default;
};

/// The form-set stubs `fmzakaz1` and `fmafm1`: one empty form "Form1". `fmzakaz1` opens only for a partner that is
/// in the list of partners, and names the partner's tables as a card does.
class FormSetStub : public ChildWindow
{
public:
    /// `partner` is set for `fmzakaz1`.
    FormSetStub(Workspace& workspace, const QString& name, std::optional<Id> partner = {});

    bool Init() override;

    /// What a card would save: `ZAKAZ` and `P_ZAKAZ_OZN` for `fmzakaz1`, neither with the audit fields.
    std::vector<BufferedAlias> aliases;

private:
    std::optional<Id> m_partner;
};

} // namespace kovanta::dormant
