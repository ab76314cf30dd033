/*
 * Builds the controls by which a user names a related record: a code to type, a description beside
 * it and a button that opens a register to pick from. LookupField serves the kinds that lookupKind
 * describes; the three classes after it have codes and searches of their own. Each control keeps
 * one AssetRecord that its code and description boxes read. Leaving a code box seeks the code
 * among the rows of a session alias, the ID found is loaded into the record with Nacti, and a
 * refresh shows it. A pick comes back later as an ID, through a callback, and is loaded and shown
 * likewise.
 */
#include "dormant/assets/lookup.h"

#include "platform/error.h"

#include <QKeyEvent>
#include <QTimer>

namespace kovanta::tq_zpt {
namespace {

// The mask repeats one character for the full width, so ("kod2", 4, '!') is masked "!!!!".
Field textCode(const QString& name, int width, QChar mask = u'X')
{
    return Field::text(name, width).masked(QString(width, mask));
}

Field numberCode(const QString& name, int width)
{
    return Field::number(name, width).masked(QString(width, u'9'));
}

} // namespace

// Names are folded to lower case here and in set, so "Inv_Cislo" and "inv_cislo" are one property.
// A name that was never set gives a default Value, not an error.
Value AssetRecord::get(const QString& name) const
{
    const auto found = m_properties.find(name.toLower());
    return found == m_properties.end() ? Value() : found->second;
}

void AssetRecord::set(const QString& name, const Value& value)
{
    m_properties[name.toLower()] = value;
}

// The name is matched without regard to case; one that fits no branch throws. The lists fill
// LookupKind by position, so the order of its members and of these lists must change together.
LookupKind lookupKind(const QString& name, const AssetSettings& settings)
{
    const auto partnerCode = [&] { return settings.AFM_KOD2 ? textCode("kod2", 10, u'!') : numberCode("cislo", 10); };
    const QString wanted = name.toLower();
    if (wanted == u"txt_umisteni")
        return {wanted,    "UMISTENI",  "UMISTENI", "Umístění", {}, "Nezadáno", textCode("cislo", 10),
                {"popis"}, "FMUMISTENI"};
    if (wanted == u"txt_skup_odp")
        return {wanted,        "SKUP_ODP",          "SKUP_ODP", "Skupina pro odpisy", {},
                "Bez skupiny", textCode("ozn", 10), {"popis"},  "FMSKUP_ODP"};
    if (wanted == u"txt_skupina") {
        LookupKind kind{wanted,    "SKUPINA",  "SKUPINA", "Skupina", {}, "Bez skupiny", numberCode("cislo", 10),
                        {"popis"}, "FMSKUPINA"};
        kind.shows = LookupKind::Shows::Whole;
        return kind;
    }
    if (wanted == u"txt_osoba")
        return {wanted,    "OSOBA",  "OSOBA", "Odpovědná", "osoba", "Podle umístění", numberCode("cislo", 10),
                {"jmeno"}, "FMOSOBA"};
    if (wanted == u"txt_partner")
        return {wanted,      "PARTNER", "PARTNER",     "Partner",
                {},          "Nezadán", partnerCode(), {"nazev1", "nazev2", "ulice", "mesto", "psc"},
                "FMPARTNER", true};
    if (wanted == u"txt_dodavatel")
        return {wanted, "PARTNER", "PARTNER", "Dodavatel", {}, "", partnerCode(), {"nazev1"}, "FMPARTNER", true, true};
    if (wanted == u"txt_stred") {
        // A centre has two codes, and STR_KOD2 decides which one is typed. With it set, the box
        // takes "kod2" in 4 places and the number "cislo" in 3 places becomes the other code,
        // which load empties along with the first.
        const Field byLetters = textCode("kod2", 4, u'!');
        const Field byNumber = numberCode("cislo", 3);
        return {wanted,
                "STREDISKO",
                "STRED",
                "Středisko",
                {},
                "Podle umístění",
                settings.STR_KOD2 ? byLetters : byNumber,
                {"popis"},
                "FMSTRED",
                false,
                false,
                settings.STR_KOD2 ? byNumber : byLetters,
                LookupKind::Shows::AlsoCode};
    }
    if (wanted == u"txt_umist")
        return {wanted,    "UMISTENI",   "UMISTENI", "Umístění", {}, "Bez umístění", textCode("cislo", 10, u'!'),
                {"popis"}, "FMUMISTENI", false,      true};
    throw Error(ErrorCode::Internal, "Neznámé pole výběru: " + name);
}

// Releases the first window that has this key and is open for picking; a window of the same name
// that is not picking stays. The window's name is put in upper case but the key is not, so the key
// must come in upper case.
void uvolni_form(Workspace& workspace, const QString& launcherKey)
{
    for (ChildWindow* window : workspace.windows())
        if (window->objectName().trimmed().toUpper() == launcherKey && workspace.isPicking(*window)) {
            window->Release();
            return;
        }
}

// The record is made from m_kind, not from the parameter, which has been moved from by then;
// m_kind must therefore stay declared before m_record.
LookupField::LookupField(Window& window, Workspace& workspace, DataSession& session, LookupKind kind,
                         RecordClasses classes)
    : Compound(window), m_workspace(workspace), m_session(session), m_kind(std::move(kind)),
      m_record(classes(m_kind.recordClass))
{
    named(m_kind.name);
    // Puts the "nothing chosen" state into the record before content() builds the boxes, so their
    // first display has values to read.
    nacti(0);
}

// Zero, blank text and a value that is neither number nor text all count as no code.
bool LookupField::isEmptyCode(const Value& code) const
{
    return code.isNumber() ? code.integer() == 0 : !code.isText() || code.text().trimmed().isEmpty();
}

// Gives the ID of the first row with this code, and 0 alike for an empty code, an alias that is
// not open and a code not found. Callers that must tell these apart ask isEmptyCode themselves.
Id LookupField::seek(const Value& code) const
{
    const Cursor* table = m_session.find(m_kind.table);
    if (!table || isEmptyCode(code))
        return 0;
    const QString name = m_kind.code.name;
    const int found = table->find([&](const Row& row) {
        const Value stored = row.value(name);
        // The types must agree: the number 12 does not match a stored text "12".
        if (code.isNumber())
            return stored.isNumber() && stored.decimal() == code.decimal();
        // As typed: "a1" is not the code "A1".
        return stored.isText() && stored.text().trimmed() == code.text().trimmed();
    });
    return found < 0 ? 0 : (*table)[found].integer("id");
}

// Loads the record first, since the boxes read from it when they refresh. The code box is redrawn
// on request or when the kind shows more than descriptions, as "txt_skupina" (Whole) and
// "txt_stred" (AlsoCode) do.
void LookupField::nacti(Id id, bool lbRefresh)
{
    load(id);
    for (Editor* box : m_descriptionBoxes)
        box->refresh();
    if (m_codeBox && (lbRefresh || m_kind.shows != LookupKind::Shows::Descriptions))
        m_codeBox->refresh();
}

void LookupField::load(Id id)
{
    const Cursor* table = m_session.find(m_kind.table);
    // An ID counts as existing when the open alias has a row with it; a positive ID that is not
    // among the rows is treated like 0.
    const bool exists = id > 0 && table && table->find([id](const Row& row) { return row.integer("id") == id; }) >= 0;
    if (exists) {
        m_record->Nacti(id);
        return;
    }
    // This has to come before the lines below, which put the empty ID, the empty codes and the
    // default text over whatever Nacti(0) left in the record.
    if (m_kind.loadsEmpty)
        m_record->Nacti(0);
    m_record->set("id", qint64(0));
    m_record->set(m_kind.code.name, m_kind.code.emptyValue());
    if (m_kind.otherCode)
        m_record->set(m_kind.otherCode->name, m_kind.otherCode->emptyValue());
    // The first description carries the default text and the rest are blanked, unless the kind
    // loads an empty record, whose own values then stay. For "txt_partner" the text "Nezadán" goes
    // into nazev1.
    for (const QString& description : m_kind.descriptions)
        if (description == m_kind.descriptions.first() || !m_kind.loadsEmpty)
            m_record->set(description,
                          description == m_kind.descriptions.first() ? Value(m_kind.defaultText) : Value(QString()));
}

void LookupField::check()
{
    if (kontrola_zadani)
        kontrola_zadani();
}

// An empty code is a valid answer and shows the default text; an unknown one is dropped from the
// record and sends the user to the search button. seek returns 0 for both, hence the separate test
// for emptiness.
void LookupField::codeLeft()
{
    const Value code = m_record->get(m_kind.code.name);
    const Id found = seek(code);
    if (isEmptyCode(code) || found != 0) {
        nacti(found);
    } else {
        nacti(0);
        // Once the leave is done, so that the focus rules see the move like any other.
        QTimer::singleShot(0, this, [this] {
            if (m_search)
                m_search->focus();
        });
    }
    check();
}

// Seeks the code the record holds now and moves on to the next control. The move is queued with
// this field as its context, so Qt drops it if the field is destroyed first.
void LookupField::rejstrik()
{
    nacti(seek(m_record->get(m_kind.code.name)));
    QTimer::singleShot(0, this, [this] { host().focusNext(); });
    host().refresh();
    check();
}

// Opens the register at the current record, or at 0 when the ID is no number. The pick may arrive
// after this field is gone, so the callback tests its guard before it touches a member.
void LookupField::vyhledat()
{
    const Id current = m_record->get("id").isNumber() ? m_record->get("id").integer() : 0;
    m_workspace.frm_reg(m_kind.launcherKey, PickRequest{.current = current,
                                                        .caller = host().windowTitle(),
                                                        .onPick =
                                                            [this, guard = QPointer(this)](Id id) {
                                                                if (!guard)
                                                                    return;
                                                                // The picked ID goes through load, so it must be in
                                                                // the alias to be shown; otherwise the field falls
                                                                // back to its default text.
                                                                nacti(id);
                                                                host().refresh();
                                                                check();
                                                            },
                                                        .form = m_kind.passesForm ? &host() : nullptr});
}

Item LookupField::content()
{
    const auto on = [this] { return m_enabled; };
    Items line;
    Label& caption = text(m_kind.caption).named("tq_label1").enabledIf(on);
    // The fields of a card stand under one another, their boxes in line.
    caption.widget()->setMinimumWidth(110);
    if (m_kind.caption2.isEmpty())
        line.push_back(caption);
    else
        line.push_back(Column{caption, text(m_kind.caption2).named("tq_label2").enabledIf(on)});
    const QString codeName = m_kind.code.name;
    // The box writes straight into the record, and codeLeft reads the code from there, not from
    // the box.
    m_codeBox = &field(m_kind.code.named("tq_tbox1"),
                       {[this, codeName] { return m_record->get(codeName); },
                        [this, codeName](const Value& value) { m_record->set(codeName, value); }})
                     .named("tq_tbox1")
                     .label("")
                     .enabledIf(on)
                     .onLeave([this] { codeLeft(); });
    line.push_back(*m_codeBox);
    // Box 1 is the code, so descriptions count from 2: the five of "txt_partner" become tq_tbox2
    // (nazev1) to tq_tbox6 (psc).
    int box = 2;
    // Emptied before filling, so that a repeated call leaves no pointers to earlier boxes for
    // nacti to refresh.
    m_descriptionBoxes.clear();
    for (const QString& description : m_kind.descriptions) {
        const Field shown = description == u"psc" ? Field::number("psc", 5).masked("999 99")
                                                  : Field::text(description, description == u"popis" ? 40 : 30);
        Editor& shownBox = display(shown, [this, description] { return m_record->get(description); })
                               .named(QString("tq_tbox%1").arg(box++))
                               .label("")
                               .enabledIf(false);
        m_descriptionBoxes.push_back(&shownBox);
        line.push_back(shownBox);
    }
    m_search = &button(" Vyhledat", "document-open", [this] { vyhledat(); })
                    .named("tq_command1")
                    .notInTabOrder()
                    .enabledIf(on);
    line.push_back(*m_search);
    return Line(line);
}

} // namespace kovanta::tq_zpt

namespace kovanta::tq_zpt {
namespace {

// The binding keeps a reference to the record, so the record must outlive the box bound to it.
Binding propertyOf(AssetRecord& record, const QString& name)
{
    return {[&record, name] { return record.get(name); },
            [&record, name](const Value& value) { record.set(name, value); }};
}

/// The ID of the first row of the alias that passes, or 0.
Id firstId(const DataSession& session, const QString& alias, const RowFilter& passes, const QString& idField = "id")
{
    // An alias that is not open is treated as one without a matching row.
    const Cursor* rows = session.find(alias);
    const int found = rows ? rows->find(passes) : -1;
    return found < 0 ? 0 : (*rows)[found].integer(idField);
}

QString trimmed(const Value& value)
{
    return value.isText() ? value.text().trimmed() : QString();
}

QString trimmedUpper(const Value& value)
{
    return trimmed(value).toUpper();
}

// Text and missing values give 0, which the callers below read as "not entered".
qint64 numberOf(const Value& value)
{
    return value.isNumber() ? value.integer() : 0;
}

} // namespace

txt_skup_umis::txt_skup_umis(Window& window, Workspace& workspace, DataSession& session, const RecordClasses& classes)
    : Compound(window), m_workspace(workspace), m_session(session), m_record(classes("SKUP_UMIS"))
{
    named("txt_skup_umis");
    m_record->Nacti(0);
}

// Seeks the typed code, trimmed but with its case kept. An empty and an unknown code both load -1,
// unlike the 0 of the constructor and of an empty box left by Enter. With lbForm the focus then
// moves on, once control is back in the event loop.
void txt_skup_umis::kontrola_zadani(bool lbForm)
{
    const QString code = trimmed(m_record->get("ozn"));
    const Id found = code.isEmpty() ? 0 : firstId(m_session, "SKUP_UMIS", [&](const Row& row) {
        return trimmed(row.value("ozn")) == code;
    });
    m_record->Nacti(found > 0 ? found : -1);
    host().refresh();
    if (lbForm)
        QTimer::singleShot(0, this, [this] { host().focusNext(); });
}

// Remembers whether the last key pressed in the code box was Enter, on the main keys or the
// keypad. The filter sees the key before the box does, so the flag is set by the time codeLeft
// runs. False is returned so that the box still gets its events.
bool txt_skup_umis::eventFilter(QObject*, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        m_leftByEnter = key == Qt::Key_Return || key == Qt::Key_Enter;
    } else if (event->type() == QEvent::FocusIn) {
        // Without this, an Enter from an earlier visit would still count when the box is next left
        // by mouse.
        m_leftByEnter = false;
    }
    return false;
}

// Enter in an empty box means "let me search" and leads to the button; leaving an empty box by Tab
// or mouse takes the ordinary check.
void txt_skup_umis::codeLeft()
{
    if (trimmed(m_record->get("ozn")).isEmpty() && m_leftByEnter) {
        m_record->Nacti(0);
        QTimer::singleShot(0, this, [this] { m_search->focus(); });
        return;
    }
    kontrola_zadani(false);
}

Item txt_skup_umis::content()
{
    const auto on = [this] { return m_enabled; };
    // "tq_tbox1" is merely the name of the box; what is typed lands in the record's property
    // "ozn".
    Editor& code = field(textCode("tq_tbox1", 10), propertyOf(*m_record, "ozn"))
                       .named("tq_tbox1")
                       .label("")
                       .enabledIf(on)
                       .onLeave([this] { codeLeft(); });
    code.widget()->installEventFilter(this);
    m_search =
        &button(" Vyhledat", "document-open",
                [this] {
                    const Id current = numberOf(m_record->get("id"));
                    m_workspace.frm_reg("FMSKUP_UMIS", PickRequest{.current = current,
                                                                   .caller = host().windowTitle(),
                                                                   .onPick = [this, guard = QPointer(this)](Id id) {
                                                                       if (!guard)
                                                                           return;
                                                                       // Unlike LookupField, the picked ID is loaded
                                                                       // directly, without a look into the alias.
                                                                       m_record->Nacti(id);
                                                                       host().refresh();
                                                                   }});
                })
             .named("tq_command1")
             .notInTabOrder()
             .enabledIf(on);
    Label& caption = text("Skupina").named("tq_label1").enabledIf(on);
    caption.widget()->setMinimumWidth(110);
    return Line{Column{caption, text("umístění").named("tq_label2").enabledIf(on)}, code,
                display(Field::text("tq_tbox2", 40), [this] { return m_record->get("popis"); })
                    .named("tq_tbox2")
                    .label("")
                    .enabledIf(false),
                *m_search};
}

txt_majetek::txt_majetek(Window& window, Workspace& workspace, DataSession& session, const RecordClasses& classes)
    : Compound(window), m_workspace(workspace), m_session(session), m_record(classes("MAJETEK"))
{
    named("txt_majetek");
    m_record->Nacti(0);
}

// Runs on leaving either number box and seeks once both are filled. Inventory number 125 with part
// 0 loads nothing, so the user can go on to the part; 125 with part 1 seeks that pair in "DL", and
// a miss loads -1.
void txt_majetek::kontrola_zadani()
{
    const qint64 inventory = numberOf(m_record->get("inv_cislo"));
    const qint64 part = numberOf(m_record->get("por_cislo"));
    if (inventory != 0 && part != 0) {
        const Id found = firstId(m_session, "DL", [&](const Row& row) {
            return numberOf(row.value("inv_cislo")) == inventory && numberOf(row.value("por_cislo")) == part;
        });
        m_record->Nacti(found > 0 ? found : -1);
    }
    host().refresh();
}

Item txt_majetek::content()
{
    const auto on = [this] { return m_enabled; };
    Label& caption = text("Majetek").named("tq_label1").enabledIf(on);
    caption.widget()->setMinimumWidth(110);
    return Line{caption,
                field(numberCode("Inv_Cislo", 10), propertyOf(*m_record, "inv_cislo"))
                    .named("Inv_Cislo")
                    .label("")
                    .enabledIf(on)
                    .onLeave([this] { kontrola_zadani(); }),
                field(numberCode("tq_tbox2", 3), propertyOf(*m_record, "por_cislo"))
                    .named("tq_tbox2")
                    .label("")
                    .enabledIf(on)
                    .onLeave([this] { kontrola_zadani(); }),
                display(Field::text("tq_tbox3", 40), [this] { return m_record->get("popis"); })
                    .named("tq_tbox3")
                    .label("")
                    .enabledIf(false),
                button(" Vyhledat", "document-open",
                       [this] {
                           m_workspace.frm_reg("FMMAJ_PROFI",
                                               PickRequest{.current = numberOf(m_record->get("id")),
                                                           .caller = host().windowTitle(),
                                                           .onPick = [this, guard = QPointer(this)](Id id) {
                                                               if (!guard)
                                                                   return;
                                                               m_record->Nacti(id);
                                                               host().refresh();
                                                           }});
                       })
                    .named("tq_command1")
                    .notInTabOrder()
                    .enabledIf(on)};
}

// The table may be null; it is kept as a pointer and so must live as long as the control.
txt_dr_maj::txt_dr_maj(Window& window, Workspace& workspace, DataSession& session, const RecordClasses& classes,
                       const Table* stav_evc)
    : Compound(window), m_workspace(workspace), m_session(session), m_record(classes("DROBNY_MAJETEK")),
      m_stav_evc(stav_evc)
{
    named("txt_dr_maj");
    m_record->Nacti(-1);
}

// Expects the number trimmed and in upper case, as the rows are compared in that form. The result
// is the row's id_maj, the asset, not the ID of the registration row.
Id txt_dr_maj::seekRegistration(const QString& number)
{
    const bool opened = !m_session.isOpen("STAV_EVC") && m_stav_evc;
    if (opened)
        m_session.use(*m_stav_evc, "STAV_EVC");
    const Id asset = firstId(
        m_session, "STAV_EVC", [&](const Row& row) { return trimmedUpper(row.value("ev_cislo")) == number; }, "id_maj");
    // Closes the alias only if this call opened it, so that one already in use stays open.
    if (opened)
        m_session.close("STAV_EVC");
    return asset;
}

// The inventory number takes precedence: the registration number is consulted only while both
// prefix and inventory number are empty.
void txt_dr_maj::kontrola_zadani()
{
    // A prefix without a number is a half-finished entry; the record stays as it is until the
    // number follows.
    if (numberOf(m_record->get("inv_cislo")) == 0 && !trimmed(m_record->get("prefix")).isEmpty())
        return;
    const QString registration = evidencni.trimmed().toUpper();
    if (numberOf(m_record->get("inv_cislo")) == 0 && trimmed(m_record->get("prefix")).isEmpty()
        && !registration.isEmpty()) {
        if (const Id asset = seekRegistration(registration); asset > 0) {
            // This fills prefix and number from the asset found, and the seek by key below then
            // works with those values.
            m_record->Nacti(asset);
            host().refresh();
        } else {
            prompts().warn("Majetek s evidenčním číslem " + evidencni.trimmed() + " nebyl nalezen.");
        }
    }
    // Then by the prefix and the number that the boxes hold now, also when both are empty: the tag orders by the
    // prefix in four characters and the number right-aligned in ten.
    const auto keyOf = [](const Value& prefix, const Value& number) {
        // Prefix "AB" and number 125 give "AB", two spaces, seven more spaces and "125". An empty
        // pair gives a key as well: thirteen spaces and "0".
        return trimmed(prefix).leftJustified(4, u' ') + QString::number(numberOf(number)).rightJustified(10, u' ');
    };
    const QString key = keyOf(m_record->get("prefix"), m_record->get("inv_cislo"));
    const Id found = firstId(m_session, "DRMAJ",
                             [&](const Row& row) { return keyOf(row.value("prefix"), row.value("inv_cislo")) == key; });
    m_record->Nacti(found > 0 ? found : -1);
    host().refresh();
}

// Leaving the prefix box starts no check; leaving the inventory number or the registration number
// does. The registration number is bound to the member evidencni, not to the record, so loading an
// asset does not overwrite it.
Item txt_dr_maj::content()
{
    return Form{
        field(Field::text("tq_tbox1", 4, "Prefix"), propertyOf(*m_record, "prefix")).named("tq_tbox1"),
        field(numberCode("tq_tbox2", 10).captioned("Inv. číslo"), propertyOf(*m_record, "inv_cislo"))
            .named("tq_tbox2")
            .onLeave([this] { kontrola_zadani(); }),
        display(Field::text("tq_tbox3", 40, "Popis"), [this] { return m_record->get("popis"); })
            .named("tq_tbox3")
            .enabledIf(false),
        Line{field(evidencni, Field::text("tq_tbox4", 20, "Evidenční číslo")).named("tq_tbox4").onLeave([this] {
                 kontrola_zadani();
             }),
             button(" Vyhledat", "document-open",
                    [this] {
                        m_workspace.frm_reg("FMDRMAJ", PickRequest{.current = numberOf(m_record->get("id")),
                                                                   .caller = host().windowTitle(),
                                                                   .onPick =
                                                                       [this, guard = QPointer(this)](Id id) {
                                                                           if (!guard)
                                                                               return;
                                                                           m_record->Nacti(id);
                                                                           host().refresh();
                                                                       },
                                                                   .form = &host()});
                    })
                 .named("tq_command1")
                 .notInTabOrder()},
    };
}

} // namespace kovanta::tq_zpt
