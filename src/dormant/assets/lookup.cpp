#include "dormant/assets/lookup.h"

#include "platform/error.h"

#include <QTimer>

namespace kovanta::tq_zpt {
namespace {

Field textCode(const QString& name, int width, QChar mask = u'X')
{
    return Field::text(name, width).masked(QString(width, mask));
}

Field numberCode(const QString& name, int width)
{
    return Field::number(name, width).masked(QString(width, u'9'));
}

} // namespace

Value AssetRecord::get(const QString& name) const
{
    const auto found = m_properties.find(name.toLower());
    return found == m_properties.end() ? Value() : found->second;
}

void AssetRecord::set(const QString& name, const Value& value)
{
    m_properties[name.toLower()] = value;
}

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
    if (wanted == u"txt_skupina")
        return {wanted,    "SKUPINA",  "SKUPINA", "Skupina", {}, "Bez skupiny", numberCode("cislo", 10),
                {"popis"}, "FMSKUPINA"};
    if (wanted == u"txt_osoba")
        return {wanted,    "OSOBA",  "OSOBA", "Odpovědná", "osoba", "Podle umístění", numberCode("cislo", 10),
                {"jmeno"}, "FMOSOBA"};
    if (wanted == u"txt_partner")
        return {wanted,      "PARTNER", "PARTNER",     "Partner",
                {},          "Nezadán", partnerCode(), {"nazev1", "nazev2", "ulice", "mesto", "psc"},
                "FMPARTNER", true};
    if (wanted == u"txt_dodavatel")
        return {wanted, "PARTNER", "PARTNER", "Dodavatel", {}, "", partnerCode(), {"nazev1"}, "FMPARTNER", true};
    if (wanted == u"txt_stred")
        return {wanted,
                "STREDISKO",
                "STRED",
                "Středisko",
                {},
                "Podle umístění",
                settings.STR_KOD2 ? textCode("kod2", 4, u'!') : numberCode("cislo", 3),
                {"popis"},
                "FMSTRED"};
    if (wanted == u"txt_umist")
        return {wanted,    "UMISTENI",  "UMISTENI", "Umístění", {}, "Bez umístění", textCode("cislo", 10, u'!'),
                {"popis"}, "FMUMISTENI"};
    throw Error(ErrorCode::Internal, "Neznámé pole výběru: " + name);
}

LookupField::LookupField(Window& window, Workspace& workspace, DataSession& session, LookupKind kind,
                         RecordClasses classes)
    : Compound(window), m_workspace(workspace), m_session(session), m_kind(std::move(kind)),
      m_record(classes(m_kind.recordClass))
{
    named(m_kind.name);
    nacti(0);
}

bool LookupField::isEmptyCode(const Value& code) const
{
    return code.isNumber() ? code.integer() == 0 : !code.isText() || code.text().trimmed().isEmpty();
}

Id LookupField::seek(const Value& code) const
{
    const Cursor* table = m_session.find(m_kind.table);
    if (!table || isEmptyCode(code))
        return 0;
    const QString name = m_kind.code.name;
    const int found = table->find([&](const Row& row) {
        const Value stored = row.value(name);
        if (code.isNumber())
            return stored.isNumber() && stored.decimal() == code.decimal();
        return stored.isText() && stored.text().trimmed().compare(code.text().trimmed(), Qt::CaseInsensitive) == 0;
    });
    return found < 0 ? 0 : (*table)[found].integer("id");
}

void LookupField::nacti(Id id)
{
    const Cursor* table = m_session.find(m_kind.table);
    const bool exists = id > 0 && table && table->find([id](const Row& row) { return row.integer("id") == id; }) >= 0;
    if (exists) {
        m_record->Nacti(id);
        return;
    }
    if (m_kind.loadsEmpty)
        m_record->Nacti(0);
    m_record->set("id", qint64(0));
    m_record->set(m_kind.code.name, m_kind.code.emptyValue());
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

void LookupField::rejstrik()
{
    nacti(seek(m_record->get(m_kind.code.name)));
    QTimer::singleShot(0, this, [this] { host().focusNext(); });
    host().refresh();
    check();
}

void LookupField::vyhledat()
{
    const Id current = m_record->get("id").isNumber() ? m_record->get("id").integer() : 0;
    m_opened = m_workspace.frm_reg(
        m_kind.launcherKey,
        {.id = current, .label = host().windowTitle(), .onPick = [this, guard = QPointer(this)](Id id) {
             if (!guard)
                 return;
             nacti(id);
             host().refresh();
             check();
         }});
}

void LookupField::uvolni_form()
{
    for (ChildWindow* window : m_workspace.windows())
        if (window == m_opened && window->objectName().toUpper() == m_kind.launcherKey) {
            window->Release();
            return;
        }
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
    line.push_back(
        field(m_kind.code.named("tq_tbox1"), {[this, codeName] { return m_record->get(codeName); },
                                              [this, codeName](const Value& value) { m_record->set(codeName, value); }})
            .named("tq_tbox1")
            .label("")
            .enabledIf(on)
            .onLeave([this] { codeLeft(); }));
    int box = 2;
    for (const QString& description : m_kind.descriptions) {
        const Field shown = description == u"psc" ? Field::number("psc", 5).masked("999 99")
                                                  : Field::text(description, description == u"popis" ? 40 : 30);
        line.push_back(display(shown, [this, description] { return m_record->get(description); })
                           .named(QString("tq_tbox%1").arg(box++))
                           .label("")
                           .enabledIf(false));
    }
    m_search = &button(" Vyhledat", "document-open", [this] { vyhledat(); })
                    .named("tq_command1")
                    .notInTabOrder()
                    .enabledIf(on);
    line.push_back(*m_search);
    return Line(line);
}

} // namespace kovanta::tq_zpt
