/*
 * Fills in the settings window for two firms, saves, and compares the stored rows and the reopened
 * window with what was entered. The fields come from the table definition of `DodRow`, and `enter`
 * finds the control and a value for each by its name and type. Smaller tests cover the VAT rates,
 * the series, the mandatory fields, the file dialogs and leaving without saving. The mailbox is a
 * special case, since it is kept even when the window is cancelled.
 */
#include "driver/window_test.h"
#include "services/ftp/ftp_settings.h"
#include "support/sample_data.h"
#include "ui/look.h"

#include <QColorDialog>
#include <QTableView>

namespace kovanta {
namespace {

class SettingsTest : public WindowTest
{
protected:
    // The confirmation is answered in advance, and a window still open afterwards means that the
    // save was refused. ASSERT returns from the function it stands in, so this helper has to be
    // void.
    void save(const Driver& window)
    {
        prompts.answers = {Answer::Yes};
        window.click("Uložit změny");
        ASSERT_FALSE(window.isOpen());
    }

    /// Gives the setting a value of its own for firm 1 or 2 through its control, and returns that value.
    Value enter(const Driver& window, const Field& setting, int firm)
    {
        const QString name = setting.name;
        // The firm's number comes first, so the values of the two firms differ even when the text
        // is cut to the width of the field. For nazev1 they are 1nazev1 and 2nazev1. A memo is
        // limited to 50 characters here.
        const QString text = (QString::number(firm) + name).left(setting.type == FieldType::Memo ? 50 : setting.width);
        // One box serves several fields, one for each language. The language has to be chosen
        // before the box is filled, or the text would go to the field of another language.
        if (const auto [box, language] = boxOfText(name); !language.isEmpty()) {
            window.choose(box.startsWith("fa") ? "jazyk_faktury" : "jazyk_objednavky", language);
            window.fill(box, text);
            return text;
        }
        // The carrier is typed by number but stored by id, so the returned value is the id of
        // partner 1 or 2.
        if (name == "id_dopr") {
            window.fill("txt_zakaz1", QString::number(firm));
            return firm == 1 ? sample.customer.id : sample.carrier.id;
        }
        if (name.startsWith("b_")) {
            const QColor colour(firm, name.size(), 7);
            // The handler is registered before the click, because the colour dialog runs while the
            // click is being handled. The colour contains the firm's number, so the two firms get
            // different ones.
            modals.onDialog("barva", [colour](const Driver& dialog) {
                static_cast<QColorDialog&>(dialog.window()).setCurrentColor(colour);
                static_cast<QColorDialog&>(dialog.window()).accept();
            });
            window.click(name);
            return numberOfColour(colour);
        }
        // A setting with a search button beside it is filled through the file dialog, and the path
        // answered there is the value expected back.
        if (window.window().findChild<QWidget*>("vyhledat_" + name)) {
            prompts.files = {u'/' + text + u'/'};
            window.click("vyhledat_" + name);
            return u'/' + text + u'/';
        }
        if (setting.type == FieldType::Logical) {
            // Firm 1 has these settings on and firm 2 off, except `qrplatba`, which is on for
            // both. A click toggles, so it is made just when the shown state differs.
            const bool wanted = firm == 1 || name == "qrplatba";
            if ((window.text(name) == "Ano") != wanted)
                window.click(name);
            return wanted;
        }
        if (qobject_cast<QComboBox*>(&window.find(name))) {
            const QStringList entries = window.entries(name);
            // Firm 1 takes the last entry and firm 2 the one before it, so the list needs at least
            // two. The shown text is remembered in `chosen`, and the empty value returned is not
            // compared.
            window.choose(name, entries[entries.size() - firm]);
            chosen[firm][name] = entries[entries.size() - firm];
            return {};
        }
        // Both firms get 5 for `dph1`. Other numbers are 21 and 22, and dates are the 1st and 2nd
        // of January 2020.
        const Value value = setting.isText()      ? Value(text)
                            : setting.isNumeric() ? Value(name == "dph1" ? 5 : 20 + firm)
                                                  : Value(QDate(2020, 1, firm));
        window.fill(name, formatValue(value));
        return value;
    }

    /// The box and the language under which a standard text is edited.
    static std::pair<QString, QString> boxOfText(const QString& name)
    {
        // For fak_n the ending gives Němčina, the stem is fak and the box is faktura. A name whose
        // box is not in the list gets an empty language, which tells `enter` that it is no
        // standard text.
        const QString language = name.endsWith("_n") ? "Němčina" : name.endsWith("_a") ? "Angličtina" : "";
        const QString stem = language.isEmpty() ? name : name.chopped(2);
        const QString box = stem == "fak" ? "faktura" : stem == "fa_bez" ? "fa_bez_dph" : stem;
        const QStringList boxes{"pla_fa",   "pla_fa1", "vykl",    "spl_fa",  "zvl_disp",
                                "text_pal", "text_pn", "text_sk", "faktura", "fa_bez_dph"};
        return {box, !boxes.contains(box) ? "" : language.isEmpty() ? "Čeština" : language};
    }

    SampleData sample{db};
    std::map<int, QMap<QString, QString>> chosen;
};

} // namespace

TEST_F(SettingsTest, EverySettingOfTwoFirmsSurvivesSavingAndReopening)
{
    const Driver window = workspace.open("FMNASTAV");
    std::map<int, NamedValues> entered;
    // The second firm is added only after the first has been filled in, so its values must not
    // overwrite those still waiting to be saved.
    for (const int firm : {1, 2}) {
        if (firm == 2) {
            prompts.answers = {Answer::Yes};
            window.click("Přidat firmu");
        }
        for (const Field& setting : DodRow::table().fields)
            if (!QStringList{"id", "logo1", "vice_nakl"}.contains(setting.name))
                entered[firm].push_back({setting.name, enter(window, setting, firm)});
    }
    save(window);

    const Driver again = workspace.open("FMNASTAV");
    const auto firms = db.select<DodRow>();
    ASSERT_EQ(firms.size(), 2u);
    const auto& tabs = *again.window().findChild<QTabWidget*>();
    for (const int firm : {2, 1}) {
        // Another page is opened first, so that standing on page 0 afterwards is the effect of
        // choosing the firm.
        again.turnTo("Barvy");
        again.choose("firma", QString::number(firm) + "nazev1");
        EXPECT_EQ(tabs.currentIndex(), 0) << "a firm is shown from its first page";
        for (const auto& [name, value] : entered[firm]) {
            // Settings picked from a list are compared by the text shown in the window, the others
            // by the value in the stored row.
            if (chosen[firm].contains(name))
                EXPECT_EQ(again.text(name), chosen[firm][name]) << name.toStdString();
            else
                EXPECT_EQ(RecordView(firms[firm - 1]).value(name), value) << name.toStdString();
        }
    }
    for (int page = 0; page < tabs.count(); ++page) {
        again.turnTo(tabs.tabText(page));
        again.screenshot("fmnastav-" + QString::number(page + 1));
    }
    // Earlier messages are thrown away, so what is read after the click comes from this save
    // alone. Visiting pages and switching firms must not count as an edit.
    prompts.takeSaid();
    again.click("Uložit změny");
    EXPECT_EQ(prompts.takeSaid(), "") << "looking is no change";
}

TEST_F(SettingsTest, TheVatRulesHoldAndSeriesOfOneNameAreToldApart)
{
    // Two series share one name and two have none, so a name cannot tell which was picked; the
    // stored id has to.
    addRow<CradyRow>(db, {{"popis", "Zvláštní"}});
    const CradyRow twin = addRow<CradyRow>(db, {{"popis", "Zvláštní"}});
    addRow<CradyRow>(db, {{"popis", ""}});
    const CradyRow unnamed = addRow<CradyRow>(db, {{"popis", ""}});
    const Driver window = workspace.open("FMNASTAV");
    // 15 is not among the firm's rates, so it is refused and the focus returns to the box. 21 is
    // accepted.
    window.fill("std_dph", "15");
    EXPECT_EQ(prompts.takeSaid(), "Přednastavená sazba DPH musí odpovídat zadaným sazbám DPH.");
    EXPECT_EQ(window.focused(), "std_dph");
    window.fill("std_dph", "21");
    // The reduced rate is given the value of the default rate; 0 is what gets stored for it.
    window.fill("dph1", "21");
    window.focus("id_crady");
    // End reaches the last entry, the second Zvláštní. Home and Down reach the second entry, which
    // is the later of the two without a name.
    window.press("End");
    window.focus("id_crady_f");
    window.press("Home");
    window.press("Down");
    window.clickCell("grdObjPov", 3, "povinna");
    save(window);

    const DodRow firm = *db.first<DodRow>();
    EXPECT_EQ(std::tuple(firm.dph1, firm.std_dph, firm.id_crady, firm.id_crady_f),
              std::tuple(0, 21, twin.id, unnamed.id));
    // The save stores a row for all the fields of the grid, not just for the one ticked.
    EXPECT_EQ(db.count<ObjPovRow>(), 132);
    EXPECT_EQ(db.count<ObjPovRow>(where("povinna")), 1);
}

TEST_F(SettingsTest, TheMandatoryFieldsAndTheFileDialogsAreAsTheirPageHasThem)
{
    const Driver window = workspace.open("FMNASTAV");
    window.turnTo("Povinné položky objednávky");
    const auto& fields = window.find<QTableView>("grdObjPov");
    // The width is whole-number arithmetic: 250 * 9 / 8 gives 281.
    EXPECT_EQ(fields.columnWidth(1), 250 * 9 / 8);
    window.screenshot("fmnastav_povinne");

    window.click("vyhledat_obch_podm");
    EXPECT_EQ(std::pair(prompts.fileAsked.prompt, prompts.fileAsked.accept),
              std::pair(QString("Vyhledat soubor"), QString("Vybrat")));
    for (const char* picture : {"vyhledat_logo", "vyhledat_podpis"}) {
        window.click(picture);
        EXPECT_EQ(prompts.fileAsked.kinds, "Obrázky (*.bmp *.jpg *.BMP *.JPG)") << picture;
    }
}

TEST_F(SettingsTest, CancellingKeepsTheFirmsButNotTheOldMailbox)
{
    const Driver window = workspace.open("FMNASTAV");
    window.fill("xx_mail", "vypisy@example.cz");
    // Two answers cover the two clicks below, the removal and the leaving without saving.
    prompts.answers = {Answer::Yes, Answer::Yes};
    window.click("Odebrat firmu");
    // Until a save the removed firm stays in the list, marked as deleted and with its boxes
    // disabled.
    EXPECT_EQ(window.entries("firma"), QStringList{sample.firm.nazev1 + " - smazaná"});
    EXPECT_FALSE(window.isEnabled("nazev1"));
    window.click("Ukončení bez uložení");

    EXPECT_EQ(db.count<DodRow>(), 1);
    // The mailbox is kept in the FTP settings and not in the firm's row, and it holds the new
    // address although the window was cancelled.
    EXPECT_EQ(FtpSettings::load(context.paths).ftp_Mail, "vypisy@example.cz");
}

} // namespace kovanta
