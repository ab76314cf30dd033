/*
 * Edits one attachment, whose boxes are bound to the record `loPriloha`. Saving stores the record,
 * reports its id to the opener and closes the window; if storing fails, the window stays open with
 * the entries.
 */
#include "orders/windows/fmprilohy1.h"

namespace kovanta {

FmPrilohy1::FmPrilohy1(Workspace& workspace, const AttachmentCard& request)
    : ChildWindow(workspace, "fmprilohy1"), loPriloha(context(), request.attachment), m_onSaved(request.onSaved)
{
    // An id of 0 marks a new record, which takes its owner and type from the request; a stored one
    // keeps its own.
    if (loPriloha.id == 0) {
        loPriloha.id_dbf = request.owner;
        loPriloha.typ = request.type;
    }
    bind(loPriloha);
    setContent(Column{
        Form{
            field(loPriloha.datum).calendar(),
            field(loPriloha.popis),
            field(loPriloha.poznamka),
            Line{field(loPriloha.soubor).lines(1).readOnly(),
                 button(" Vyhledat", "document-open", [this] { chooseFile(); })},
        },
        Line{
            Stretch(),
            button(" Uložení", "document-save", [this] { save(); }).key("Ctrl+S"),
            button(" Konec bez ulozeni", "dialog-cancel", [this] { Release(); }).skipsRules(),
        },
    });
    setPreferredSize(620, 230);
}

void FmPrilohy1::chooseFile()
{
    if (const QString path =
            prompts().chooseFile({.prompt = "Vyberte soubor", .kinds = "Všechny soubory (*)", .accept = "Vybrat"});
        !path.isEmpty())
        loPriloha.soubor = path;
}

void FmPrilohy1::save()
{
    if (!loPriloha.Ulozeni())
        return;
    // Comes after storing, so that a new record's id is known.
    if (m_onSaved)
        m_onSaved(loPriloha.id);
    Release();
}

} // namespace kovanta
