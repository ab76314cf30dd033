/*
 * Lets the user-defined items of the DOP_UDAJE table act as fields of an asset card and as filter
 * conditions. readDefinitions checks each item against the values table, and from its result
 * zobraz_udaje and zobraz_podminky compute lists of places that FurtherDataPage turns into
 * controls. Card inputs read and write the session's MAJ_UDAJE row, while condition controls keep
 * their values in the page, from where dalsi_podm hands them over in the form that sloz_podminku
 * takes. The definitions must have been read by one of the two layout calls before sloz_podminku
 * can run.
 */
#include "dormant/assets/further_data.h"

#include "app/core/prompts.h"

#include <QApplication>

namespace kovanta::tq_zpt {
namespace {

QString numbered(const QString& prefix, int n)
{
    // Pads to two digits without cutting longer numbers: 3 gives "03" and 100 stays "100".
    return prefix + QString::number(n).rightJustified(2, u'0');
}

/// The type that the item's code names: its first letter.
QChar typeOf(const QString& ozn)
{
    // A blank code gives a null character, which fitsType answers with false.
    return ozn.trimmed().isEmpty() ? QChar() : ozn.trimmed().at(0).toUpper();
}

bool fitsType(const Field& field, QChar type)
{
    switch (type.unicode()) {
    case u'L':
        return field.type == FieldType::Logical;
    case u'C':
        return field.isText();
    case u'N':
        return field.isNumeric();
    case u'D':
        return field.type == FieldType::Date;
    default:
        return false;
    }
}

} // namespace

dalsi_udaje::dalsi_udaje(DataSession& session, const Table& maj_udaje, Prompts& prompts, QString msgcap)
    : m_session(session), m_table(maj_udaje), m_prompts(prompts), m_msgcap(std::move(msgcap))
{
}

void dalsi_udaje::readDefinitions()
{
    const Rows all = m_session.cursor("DOP_UDAJE").all();
    const QString kind = drobny ? "dr" : "dl";
    // The flag column decides whether an item applies to this sort of asset, and the matching
    // order column places it. Items of equal order are sorted by code, so the layout stays stable.
    const Rows chosen =
        all.filtered([&](const Row& row) { return row.flag(kind); }).sorted({{drobny ? "por_dr" : "por_dl"}, {"ozn"}});
    std::vector<Definition> definitions;
    for (const Row& row : chosen) {
        const QString ozn = row.text("ozn").trimmed();
        // A code becomes a field name only when the table has such a field.
        const bool named = !ozn.isEmpty() && m_table.hasField(ozn) && ozn.toLower() != u"drmaj"
                           && ozn.toLower() != u"id_maj" && m_table.field(ozn).name != m_table.key.name;
        // The first letter of the code promises a type and the field must keep to it. A text field
        // whose name begins with N is named but not known, so it gets no input.
        const bool known = named && fitsType(m_table.field(ozn), typeOf(ozn));
        definitions.push_back({ozn, row.text("popis").trimmed(), static_cast<int>(row.integer("delka")), named, known});
    }
    // From here on m_xDU1 has a value even if the list is empty, and that is how sloz_podminku
    // tells "no items" from "not read yet".
    m_xDU1 = std::move(definitions);
}

// Makes sure that the asset has a row of values and leaves the session's cursor on it.
// zobraz_udaje calls it only for a positive id_maj, so no row is created for a card without an
// asset.
void dalsi_udaje::seekValues()
{
    Database& database = m_session.database();
    // drmaj belongs to the key as much as id_maj does; the same id_maj can stand for two assets
    // that differ in drobny.
    const Criterion ofAsset = Criterion::all(
        {Criterion::compare(Operand::field("drmaj"), Comparison::Equal, Operand::value(drobny)),
         Criterion::compare(Operand::field("id_maj"), Comparison::Equal, Operand::value(qint64(id_maj)))});
    {
        // The test for the row and its insertion share one transaction. The block ends it before
        // the session's cursor is touched.
        Transaction transaction = database.begin({m_table.name});
        if (fetchMatching(database, Query(m_table), ofAsset).isEmpty())
            database.insert(m_table, {{"drmaj", drobny}, {"id_maj", qint64(id_maj)}});
        transaction.commit();
    }
    // A build for an asset whose row the session holds keeps what the card has not saved yet.
    Cursor* rows = m_session.find("MAJ_UDAJE");
    // Opened after the commit, so a row inserted just now is among those the cursor reads.
    if (!rows || rows->find(ofAsset.filter()) < 0)
        rows = &m_session.use(Query(m_table), "MAJ_UDAJE");
    m_session.select("MAJ_UDAJE");
    // The page's bindings work on the cursor's current row, so it has to stand on this asset.
    rows->setPosition(rows->find(ofAsset.filter()));
}

std::vector<dalsi_udaje::Place> dalsi_udaje::zobraz_udaje(int pageWidth)
{
    using enum Place::Kind;
    // Without an asset the places are still computed, but their inputs are not bound to a row.
    const bool bound = id_maj > 0;
    if (bound)
        seekValues();
    readDefinitions();
    std::vector<Place> places;
    int n = 0;
    for (const Definition& item : *m_xDU1) {
        // n advances for every definition, also for one that gets no input, so the numbers in
        // "lab" and "pol" names match and each item keeps its line. The first line is at 29, the
        // second at 53.
        const int top = 5 + 24 * ++n;
        const QChar type = typeOf(item.ozn);
        // A long text needs room, so its label shrinks to 120 and ends at 144, just before the
        // input that is moved to 150. Other labels end at 384, before the inputs at 400.
        const bool wide = type == u'C' && item.delka > 30;
        places.push_back({Label,
                          numbered("lab", n),
                          item.popis + ":",
                          {},
                          24,
                          top + 2,
                          wide ? 120 : 360,
                          0,
                          wide ? Qt::AlignLeft : Qt::AlignRight});
        // An item without a fitting field shows its label only.
        if (!item.known)
            continue;
        // The kind is provisional; each branch below sets the real one. A width left at 0 makes
        // placeControls use the control's own preferred width.
        Place input{Label, numbered("pol", n), {}, item.ozn.toLower(), 400, top, 0, 0, Qt::AlignLeft, bound};
        if (type == u'L') {
            input.kind = Tick;
            input.caption = "ano";
        } else if (type == u'C') {
            input.kind = Text;
            input.width = 70;
            input.maxLength = std::max(item.delka, 0);
            // About 6 units a character plus a margin: length 20 gives 132 and length 40 gives
            // 252, limited by the page's width less 200.
            if (item.delka > 10)
                input.width = std::min(12 + 6 * item.delka, pageWidth - 200);
            if (item.delka > 30)
                input.left = 150;
        } else if (type == u'N') {
            input.kind = Number;
            input.width = 60;
            input.maxLength = std::max(item.delka, 0);
        } else {
            input.kind = Date;
        }
        places.push_back(input);
    }
    return places;
}

std::vector<dalsi_udaje::Place> dalsi_udaje::zobraz_podminky()
{
    using enum Place::Kind;
    pocet_podminek = 0;
    readDefinitions();
    std::vector<Place> places;
    int n = 0;
    for (const Definition& item : *m_xDU1) {
        const int top = 5 + 24 * ++n;
        places.push_back({Label, numbered("lab", n), item.popis + ":", {}, 24, top + 2, 360, 0, Qt::AlignRight});
        // The null test is needed separately because an item with a blank code has no type letter
        // at all.
        const bool typeLetter = QString("LCND").contains(typeOf(item.ozn)) && !typeOf(item.ozn).isNull();
        if (!item.named || (typeLetter && !item.known))
            continue;
        const QString field = item.ozn.toLower();
        if (typeOf(item.ozn) == u'L') {
            // A logical item has one control, whose choice is stored under the bare field name.
            places.push_back({Choice, numbered("podm", n), {}, field, 400, top, 80});
            continue;
        }
        const int length = std::max(item.delka, 0);
        // The operator goes under the name with "x", the lower bound under the bare name and the
        // upper bound under the name with "a". sloz_podminku looks the values up by exactly these
        // names.
        places.push_back({Choice, numbered("podm", n), {}, field + "x", 400, top, 80});
        places.push_back({Text, numbered("od", n), {}, field, 500, top, 70, length});
        places.push_back({Text, numbered("do", n), {}, field + "a", 580, top, 70, length});
    }
    // Counts every definition, including those that received only a label.
    pocet_podminek = n;
    return places;
}

// Joins the entered conditions so that all must hold. No value comes back both when nothing was
// entered and when the definitions were never read; only the second case shows a message.
std::optional<Criterion> dalsi_udaje::sloz_podminku(const NamedValues& dalsi_podm)
{
    if (!m_xDU1) {
        m_prompts.stop("DALSI_UDAJE.sloz_podminku()\nNení otevřena dočasná tabulka xDU1", m_msgcap);
        return std::nullopt;
    }
    const auto entered = [&](const QString& name) {
        for (const NamedValue& value : dalsi_podm)
            if (value.name.compare(name, Qt::CaseInsensitive) == 0)
                return value.value;
        // A name that was not handed over gives a default value, which ends as code 0 and adds no
        // condition.
        return Value();
    };
    std::vector<Criterion> terms;
    for (const Definition& item : *m_xDU1) {
        if (!item.known)
            continue;
        const QString field = item.ozn.toLower();
        const QChar type = typeOf(item.ozn);
        if (type == u'L') {
            const Value choice = entered(field);
            // Only 1 (yes) and 2 (no) restrict the result; any other choice leaves the item out.
            const qint64 code = choice.isNumber() ? choice.integer() : 0;
            if (code == 1)
                terms.push_back(Criterion::isTrue(field));
            else if (code == 2)
                terms.push_back(Criterion::isFalse(field));
            continue;
        }
        const Value codeValue = entered(field + "x");
        const qint64 code = codeValue.isNumber() ? codeValue.integer() : 0;
        // Codes 1 to 5 index the comparisons array below and 6 is a range. Anything else means
        // that the item is not filtered, and it also keeps the index within the array.
        if (code < 1 || code > 6)
            continue;
        // Brings a bound to the item's type. A bound of another type becomes an empty text, 0 or a
        // null date and still takes part in the condition, and numbers are rounded to whole ones.
        const auto asType = [&](const Value& value) -> Value {
            if (type == u'C')
                return value.isText() ? value.text().trimmed() : QString();
            if (type == u'N')
                return value.isNumber() ? value.decimal().rounded(0) : Decimal();
            return value.isDate() ? value.date() : QDate();
        };
        const Operand low = Operand::value(asType(entered(field)));
        static const Comparison comparisons[] = {Comparison::Equal, Comparison::Greater, Comparison::GreaterOrEqual,
                                                 Comparison::Less, Comparison::LessOrEqual};
        // Code 3 picks comparisons[2], GreaterOrEqual, with the lower bound alone; the upper bound
        // is read for code 6 only.
        terms.push_back(
            code == 6 ? Criterion::between(Operand::field(field), low, Operand::value(asType(entered(field + "a"))))
                      : Criterion::compare(Operand::field(field), comparisons[code - 1], low));
    }
    if (terms.empty())
        return std::nullopt;
    return Criterion::all(std::move(terms));
}

// Answers with text in every case: problems with the code come back as a Czech message in place of
// the value, so a caller cannot tell them apart by type.
QString dalsi_udaje::udaj(const Value& ozn, bool lbHodnota)
{
    if (!ozn.isText())
        return "chyba v typu";
    const QString code = ozn.text().trimmed();
    // The description needs neither a known type nor a current row. A code without a definition is
    // returned as it is.
    if (!lbHodnota) {
        const Rows definitions = m_session.cursor("DOP_UDAJE").all();
        for (const Row& row : definitions)
            if (row.text("ozn").trimmed().compare(code, Qt::CaseInsensitive) == 0)
                return row.text("popis").trimmed();
        return code;
    }
    const QChar type = typeOf(code);
    const bool named = m_table.hasField(code) && code.toLower() != u"drmaj" && code.toLower() != u"id_maj";
    // The field must exist before its type is asked for in the next test.
    if (!QString("LCND").contains(type) || type.isNull() || !named)
        return "neznámá " + code;
    if (!fitsType(m_table.field(code), type))
        return "chybný typ " + code;
    const Cursor* rows = m_session.find("MAJ_UDAJE");
    const auto row = rows ? rows->current() : std::nullopt;
    // Without an open cursor or a current row the answer is an empty text and not an error
    // message.
    if (!row)
        return {};
    const Value value = row->value(code);
    switch (type.unicode()) {
    case u'L':
        return value.isFlag() && value.flag() ? "ANO" : "NE";
    case u'C':
        return value.isText() ? value.text().trimmed() : QString();
    case u'N':
        // Shown as a whole number, in keeping with the rounding of the bounds in sloz_podminku.
        return value.isNumber() ? value.decimal().rounded(0).toString(0) : "0";
    default:
        return value.isDate() && value.date().isValid() ? value.date().toString("dd.MM.yyyy") : QString();
    }
}

} // namespace kovanta::tq_zpt

namespace kovanta::tq_zpt {

FurtherDataPage::FurtherDataPage(Window& window, DataSession& session, std::vector<dalsi_udaje::Place> places,
                                 Options podminkal, Options podminka2)
    : Compound(window), m_session(session), m_places(std::move(places)), m_podminkal(std::move(podminkal)),
      m_podminka2(std::move(podminka2))
{
    named("dalsi_udaje");
}

NamedValues FurtherDataPage::dalsi_podm() const
{
    NamedValues values;
    for (const auto& [name, value] : m_conditions)
        values.push_back({name, value});
    return values;
}

Binding FurtherDataPage::bindingOf(const dalsi_udaje::Place& place, const Field& field)
{
    const QString name = place.field;
    // An unbound control shows an empty value and drops whatever is typed.
    if (!place.bound)
        return {[] { return Value(); }, [](const Value&) {}};
    // The name's prefix tells the two uses apart: "pol" is an input of the card, everything else
    // belongs to a condition. The cursor is looked up on each call and not kept, because
    // seekValues can open it anew between two calls.
    if (place.name.startsWith(u"pol"))
        return {[this, name]() -> Value {
                    const Cursor* rows = m_session.find("MAJ_UDAJE");
                    const auto row = rows ? rows->current() : std::nullopt;
                    return row ? row->value(name) : Value();
                },
                [this, name](const Value& value) {
                    Cursor* rows = m_session.find("MAJ_UDAJE");
                    if (rows && rows->current())
                        rows->set(rows->position(), name, value);
                }};
    // emplace leaves an existing entry alone, so a condition already entered survives a rebuild of
    // the page.
    m_conditions.emplace(name, field.emptyValue());
    return {[this, name] { return m_conditions[name]; },
            [this, name](const Value& value) { m_conditions[name] = value; }};
}

Item FurtherDataPage::content()
{
    m_page = new QWidget;
    placeControls();
    return m_page.data();
}

void FurtherDataPage::rebuild(std::vector<dalsi_udaje::Place> places)
{
    // Before content has run there is no page to fill; the places are kept and content builds from
    // them.
    if (!m_page) {
        m_places = std::move(places);
        return;
    }
    // Has to be asked before the controls are dropped, since afterwards the focus is no longer
    // inside the page.
    const bool wasHere = m_page->isAncestorOf(QApplication::focusWidget());
    window().dropControlsIn(*m_page);
    m_places = std::move(places);
    // Forgets the conditions whose control is not in the new layout; otherwise dalsi_podm would
    // still hand them over and they would go on filtering unseen.
    std::erase_if(m_conditions, [this](const auto& condition) {
        return std::ranges::none_of(m_places, [&](const dalsi_udaje::Place& place) {
            return place.field == condition.first && !place.name.startsWith(u"pol");
        });
    });
    placeControls();
    window().refresh();
    if (wasHere)
        focus();
}

void FurtherDataPage::placeControls()
{
    using enum dalsi_udaje::Place::Kind;
    QWidget* page = m_page;
    const Cursor* values = m_session.find("MAJ_UDAJE");
    // Looks a field up in the open values cursor, regardless of case. Null means that the cursor
    // is not open or has no such field.
    const auto typeOfField = [&](const QString& field) -> const Field* {
        if (!values)
            return nullptr;
        const auto& fields = values->fields();
        const auto found = std::ranges::find_if(
            fields, [&](const Field& candidate) { return candidate.name.compare(field, Qt::CaseInsensitive) == 0; });
        return found == fields.end() ? nullptr : &*found;
    };
    int bottom = 0;
    for (const dalsi_udaje::Place& place : m_places) {
        QWidget* widget = nullptr;
        int width = place.width;
        if (place.kind == Label) {
            kovanta::Label& label = text(place.caption).named(place.name);
            // The alignment from the place is horizontal only, so the vertical centring is added
            // here.
            static_cast<QLabel*>(label.widget())->setAlignment(place.alignment | Qt::AlignVCenter);
            widget = label.widget();
        } else if (place.kind == Choice) {
            // A logical item's choice carries the bare field name and is found here. The others
            // end in "x", match no field and get the comparison operators.
            const Field* own = typeOfField(place.field);
            const bool logical = own && own->type == FieldType::Logical;
            Editor& choice =
                this->choice(Field::number(place.field, 1), bindingOf(place, Field::number(place.field, 1)),
                             [this, logical] { return logical ? m_podminkal : m_podminka2; })
                    .named(place.name)
                    .label("");
            widget = choice.widget();
        } else {
            // A condition's bounds are of the item's type, as its input is.
            const QString itemField =
                place.field.endsWith(u'a') && !typeOfField(place.field) ? place.field.chopped(1) : place.field;
            // For an upper bound such as "ncenaa" the final "a" was cut off to find "ncena". A
            // field whose real name ends in "a" is found first and keeps its name.
            const Field* own = typeOfField(itemField);
            // Takes over the real field's type, so a date bound gets a date box though its place
            // is of kind Text. Without a field it is a text of at least 10 characters.
            Field field = own ? own->named(place.name) : Field::text(place.name, std::max(place.maxLength, 10));
            if (place.kind == Tick)
                field = Field::logical(place.name, place.caption);
            else if (place.kind == Number && place.maxLength > 0)
                field = Field::number(place.name, place.maxLength).masked(QString(place.maxLength, u'9'));
            else if (place.kind == Text && place.maxLength > 0 && field.isText())
                field.width = place.maxLength;
            Editor& editor = this->field(field, bindingOf(place, field)).named(place.name).enabledIf(place.bound);
            // The caption of a tick stands beside its box, while other inputs already have a
            // separate label on the page.
            if (place.kind != Tick)
                editor.label("");
            if (place.kind == Date)
                editor.mask("99.99.9999");
            widget = editor.widget();
            // Places of dates and ticks carry no width, so the control's preferred one is used.
            if (width == 0)
                width = widget->sizeHint().width();
        }
        // QWidget::setParent hides the widget, which is why show is called below, also on a page
        // that is already visible.
        widget->setParent(page);
        if (width > 0)
            // The page's places are fixed: a box of a few characters would otherwise ask for more and cover its
            // neighbour.
            widget->setMinimumWidth(std::min(widget->minimumWidth(), width));
        widget->setGeometry(place.left, place.top, width > 0 ? width : widget->sizeHint().width(), 22);
        widget->show();
        // The lowest place decides the height, whatever the order of the list. A single label at
        // 31 gives 57.
        bottom = std::max(bottom, place.top + 26);
    }
    // The controls have fixed positions and no layout, so the page has to state the size it needs
    // itself.
    page->setMinimumSize(700, bottom);
}

} // namespace kovanta::tq_zpt
