/*
 * Builds the pages for pictures and for colours. Each row captures a reference to one field of the
 * firm and writes the user's choice straight into it, while the dialogs leave the field alone when
 * nothing is chosen. A colour is kept as a number in which 0 means not set. The path row and the
 * file dialog helper are shared with the page of switches.
 */
#include "partners/windows/settings/settings_pages.h"

#include "ui/base/window.h"
#include "ui/look.h"

#include <QColorDialog>

namespace kovanta {
namespace {

/// A patch of a colour setting; one that is not set shows white, as its rows do.
class Swatch : public Declared<Swatch>
{
public:
    // Keeps a reference, not the number, so each refresh shows the present value of the field; the
    // field has to outlive the patch.
    Swatch(Window& window, const qint64& colour) : Declared(window), m_colour(colour) {}

    void refresh() override
    {
        Control::refresh();
        QPalette palette;
        // Without the test for 0, a colour that is not set would show as black.
        palette.setColor(QPalette::Window, m_colour == 0 ? Qt::white : colourOfNumber(m_colour));
        widget()->setPalette(palette);
    }

private:
    QWidget* createWidget() override
    {
        auto* patch = new QFrame;
        patch->setFrameShape(QFrame::Box);
        // A plain child widget does not paint its own palette background; without this the colour
        // set in refresh() would not show.
        patch->setAutoFillBackground(true);
        patch->setFixedSize(80, 22);
        return patch;
    }

    const qint64& m_colour;
};

} // namespace

Item SettingsPages::pathRow(Editor& box, Action browse, Action forget, const QString& hint)
{
    // The name is built from that of the box, so that the buttons of several rows can be told
    // apart.
    Button& find = button(" Vyhledat", "document-open", browse).named("vyhledat_" + box.objectName()).hint(hint);
    // Without a forget action, Del on the button is left unbound.
    if (forget)
        find.onKey("Del", forget);
    return Line{box.lines(1).readOnly().onRightClick(forget), find};
}

void SettingsPages::browse(QString& path, const FileRequest& request)
{
    FileRequest fromPresent = request;
    // The dialog is offered the file already set, so the request is copied to take the proposal.
    fromPresent.proposal = context().paths.resolve(path);
    // An empty answer means that nothing was chosen, and the present path is kept.
    if (const QString chosen = prompts().chooseFile(fromPresent).trimmed(); !chosen.isEmpty())
        path = chosen;
}

Item SettingsPages::pictures()
{
    const auto picture = [this](const QString& caption, QString& path, const QString& question) {
        // The path is captured by reference because it is a field of the firm. The question is
        // copied, since the parameter refers to a temporary string that is gone by the time of the
        // click.
        const auto forget = [this, &path, question] {
            if (prompts().confirm(question, Answer::No, "Dotaz ... "))
                path.clear();
        };
        const auto find = [this, &path, caption] {
            browse(path, {FileRequest::Purpose::Open, caption, {}, "Obrázky (*.bmp *.jpg *.BMP *.JPG)"});
        };
        return pathRow(
            field(path).label(caption).hint("Kliknutím pravým tlačítkem myši provedete zrušení nastaveného loga."),
            find, forget);
    };
    return Form{
        picture("Logo do hlavičky objednávky", firm.logo,
                "Opravdu chcete zrušit nastavení loga do hlavičky objednávky ?"),
        picture("Logo do zápatí dokladů", firm.podpis, "Opravdu chcete zrušit nastavení podpisu do zápatí dokladů?"),
    };
}

Item SettingsPages::colourRow(const QString& caption, qint64& colour, const QString& name)
{
    const auto choose = [this, &colour] {
        // A colour that is not set is the number 0, so the dialog starts on black although the
        // patch shows white. Confirming it unchanged leaves the colour unset.
        QColorDialog dialog(colourOfNumber(colour), &host());
        dialog.setObjectName("barva");
        // Black is the number 0, which means that no colour is set.
        if (dialog.exec() && numberOfColour(dialog.currentColor()) != 0)
            colour = numberOfColour(dialog.currentColor());
    };
    return Line{add<Swatch>(colour).label(caption), button(" Vybrat barvu", "color-picker", choose).named(name)};
}

Item SettingsPages::colours()
{
    return Line{
        Group{"Objednávky",
              Form{
                  colourRow("Stornované objednávky", firm.b_obj_st, "b_obj_st"),
                  colourRow("Vykryté objednávky", firm.b_obj_vy, "b_obj_vy"),
              }},
        Group{"Vydané faktury",
              Form{
                  colourRow("Stornované faktury", firm.b_fa_st, "b_fa_st"),
                  colourRow("Storno faktury", firm.b_fa_dbr, "b_fa_dbr"),
                  colourRow("Uhrazené faktury", firm.b_fa_uhr, "b_fa_uhr"),
              }},
        Group{"Přijaté faktury",
              Form{
                  colourRow("Neuhrazené faktury", firm.b_pfa_neu, "b_pfa_neu"),
                  colourRow("Uhrazené faktury", firm.b_pfa_uhr, "b_pfa_uhr"),
              }},
    };
}

} // namespace kovanta
