/*
 * Lets the user keep own variants of reports: a grid of variants, the notes of the current one and
 * a row of commands. The window only arranges the controls; the rows are in m_variants.urep, which
 * the grid, notes and commands share, and m_variants does the work on them. Layouts are edited in
 * the Designer, and the window closes after a successful save.
 */
#include "ui/print/fm_uziv_sestavy.h"

#include "ui/grid/grid.h"
#include "ui/print/designer.h"

namespace kovanta {

// variantGrid already uses m_variants.urep, so m_variants must be declared before m_grid in the
// class.
FmUzivSestavy::FmUzivSestavy(Workspace& workspace)
    : ChildWindow(workspace, "fmuziv_sestavy"), m_variants(context()), m_grid(variantGrid())
{
    setContent(Column{tall(m_grid, 4), tall(notes()), commands()}, StatusBar::Shown);
    setPreferredSize(900, 560);
}

Grid& FmUzivSestavy::variantGrid()
{
    // Columns not marked as editable are for reading only. A name typed into ureport goes through
    // cleanedName.
    const Columns columns{
        {"report", 85},
        {"popis", 230},
        {.field = "ureport",
         .width = 90,
         .cell = Cell::Editable,
         .mask = "!!!!!!!!!!",
         .check = [this](const Value& name) { return m_variants.cleanedName(name.text()); }},
        {"upopis", 180, Cell::Editable},
        {"poradi", 35},
        {"smazat", 60},
        {"uhlavni", 30, Cell::Editable},
    };
    // Only a change of uhlavni needs a follow-up here, and keepOnlyMain gets the position of the
    // row where it was made.
    return add<Grid>("Tq_grid1", m_variants.urep, columns).onChange([this](int position, const QString& field) {
        if (field == "uhlavni")
            m_variants.keepOnlyMain(position);
    });
}

Item FmUzivSestavy::notes()
{
    Cursor& list = m_variants.urep;
    // The row is looked up each time the value is read, so the notes follow the grid's current
    // row; without a row they are empty. The lambdas outlive this method, which is possible
    // because list refers to a member and not to a local.
    const auto current = [&list](const char* name) {
        return [&list, name] { return list.current() ? list.current()->value(name) : Value(""); };
    };
    const Binding changes{current("uinfo"), [&list](const Value& text) { list.set(list.position(), "uinfo", text); }};
    return Line{
        wide(Column{text("Informace systému:"), display(Field::memo("info"), current("info")).label({}).lines(3)}),
        wide(Column{text("Informace o změnách:"),
                    field(Field::memo("uinfo"), changes).label({}).lines(3).enabledIf(!list.isEmpty())}),
    };
}

Item FmUzivSestavy::commands()
{
    // Pictures, with the texts as their tooltips.
    const auto picture = [this](const QString& text, const QString& iconName, Action action) -> Button& {
        // The text serves as both name and hint. A button without one gets neither, and so the
        // printer button sets its hint itself.
        Button& shown = button({}, iconName, std::move(action));
        return text.isEmpty() ? shown : shown.named(text).hint(text);
    };
    // Gives the focus back to the grid after the action, so the user can go on with the keyboard
    // in the list.
    const auto command = [this, picture](const QString& text, const QString& iconName, Action action) -> Button& {
        return picture(text, iconName, [this, action] {
            action();
            m_grid.focus();
        });
    };
    return Line{
        command("Další sestava", "list-add", [this] { m_variants.addVariant(); }),
        command("Uložit standardní sestavu jako...", "edit-copy", [this] { m_variants.copyStandardLayout(); }),
        command("Oprava sestavy", "document-edit", [this] { editLayout(); }),
        command("Smazat / zrušit smazání", "edit-delete", [this] { m_variants.toggleDeletion(); }),
        command({}, "printer", [this] { m_variants.stripPrinterSettings(); })
            .hint("Odstranit nastavení tiskárny ze všech uživatelských sestav"),
        Stretch(),
        picture("Uložení změn", "document-save",
                [this] {
                    // A failed save leaves the window open with its changes. The button is made by
                    // picture and not by command, so m_grid is not touched after Release.
                    if (m_variants.save())
                        Release();
                })
            .key("Ctrl+S"),
    };
}

void FmUzivSestavy::editLayout()
{
    // Without a path there is nothing to edit. exec returns only when the designer is closed, and
    // the grid gets the focus after that.
    if (const std::optional<QString> path = m_variants.layoutToEdit())
        Designer(context(), *path).exec();
}

} // namespace kovanta
