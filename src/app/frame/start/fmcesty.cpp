/*
 * Edits a copy of the context's paths, each box bound to one variable of that copy. Only save()
 * carries the copy back, so closing the dialog otherwise leaves the context's paths unchanged.
 */
#include "app/frame/start/fmcesty.h"

#include "ui/base/dialog_look.h"
#include "ui/controls/path_box.h"

namespace kovanta {

FmCesty::FmCesty(Context& context) : Dialog(context, "fmcesty", "Nastavení cest"), m_edited(context.paths)
{
    setContent(Column{
        Form{
            path(m_edited.ccfuzi, "ccfuzi", "Uživatelé", "UZIVATEL.DBF"),
            path(m_edited.ccfcis, "ccfcis", "Data"),
            path(m_edited.ccfhlp, "ccfhlp", "Nápověda"),
            path(m_edited.ccfzal, "ccfzal", "Záloha"),
            path(m_edited.ccfexp, "ccfexp", "Exporty"),
            path(m_edited.ccfrep, "ccfrep", "Reporty"),
            path(m_edited.ccfexe, "ccfexe", "Programy EXE"),
        },
        Line{Stretch{}, button(" Uložit", "document-save", [this] { save(); }).key("Ctrl+S")},
    });
    setPreferredSize(560, 0);
    applyDialogLook(*this);
}

Item FmCesty::path(QString& variable, const QString& name, const QString& label, const QString& requiredFile)
{
    return add<PathBox>(variable, requiredFile).named(name).label(label);
}

void FmCesty::save()
{
    // Trimming comes first so that the stored and the running paths get the same text. The context
    // takes the copy only once save() has returned.
    m_edited.trim();
    m_edited.save();
    context().paths = m_edited;
    accept();
}

} // namespace kovanta
