/*
 * Finds rows in a grid's cursor, either through a dialog or through a box that reacts to typing.
 * hledej asks for a value and a direction and then walks the rows one by one, keeping the field
 * and value in the window's SearchMemory for the next time. ColumnSearch is opened by the grid and
 * sends each typed text through apply, which seeks, calls the given filter or sets the cursor's
 * own search. When it only seeks, a click is handed over to hledej instead.
 */
#include "ui/grid/search.h"

#include "platform/text/czech.h"
#include "platform/values/mask.h"
#include "ui/base/dialog.h"

namespace kovanta {
namespace {

constexpr int longestSoughtText = 20;
/// The mask of a text column without one of its own: twelve characters, in capitals as they are typed.
constexpr QStringView unmaskedText = u"!!!!!!!!!!!!";
/// What such a column proposes of its value, before the box takes what the mask admits.
constexpr int proposedOfUnmasked = 15;

enum class Direction { FromTop, Onward, Back };

/// `fm_hledej`. Nothing when it was cancelled; the value is edited either way.
std::optional<Direction> askWhatToFind(Context& context, const Field& field, Value& value)
{
    Dialog dialog(context, "fm_hledej", "Hledání podle podmínky");
    std::optional<Direction> direction;
    // The chosen direction is copied into the action, because goes has returned long before a
    // button is pressed. The direction stays empty unless one of these actions runs, and that is
    // how the caller knows of a cancelled search.
    const auto goes = [&](std::optional<Direction> chosen) {
        return [&, chosen] {
            direction = chosen;
            dialog.accept();
        };
    };
    Editor& box =
        dialog.field(field.named("hodnota"), {[&] { return value; }, [&](const Value& typed) { value = typed; }});
    // The text still being typed is committed before the dialog closes, since hledej remembers the
    // value even after a cancelled search.
    const auto cancel = [&] {
        dialog.commitFocused();
        dialog.reject();
    };
    dialog.setContent(Column{
        box.label("Najít").hint("Vložte hledanou hodnotu"),
        Line{
            dialog.button("od začátku", "go-top", goes(Direction::FromTop))
                .hint("Hledání od začátku k souboru směrem dolů"),
            dialog.button("", "dialog-cancel", cancel).hint("Konec bez hledání").key("Esc").skipsRules(),
            dialog.button("další", "go-down", goes(Direction::Onward)).hint("Hledání od aktuální pozice dolů"),
            dialog.button("zpět", "go-up", goes(Direction::Back)).hint("Hledání od aktuální pozice směrem nahoru"),
        },
    });
    dialog.exec();
    return direction;
}

// Text is compared without regard to case, and through searchForm when hledani_bez_diakritiky is
// set; other types must be equal. By beginning, "nov" finds "Novotny", because its first three
// letters in capitals are NOV. An empty sought text matches every row by beginning, but none when
// searched for anywhere in the text.
bool matches(const SearchMemory& tq, const Value& stored, const Value& sought)
{
    if (!sought.isText())
        return stored == sought;
    const auto comparable = [&](const QString& text) {
        return tq.hledani_bez_diakritiky ? searchForm(text) : text.toUpper();
    };
    const QString wanted = comparable(sought.text().trimmed());
    const QString text = comparable(stored.text());
    if (tq.Hledej_dle_pocatku)
        return text.left(wanted.size()).trimmed() == wanted;
    return !wanted.isEmpty() && text.contains(wanted);
}

// The last sought value is proposed only when it was sought in the same field of the same table;
// otherwise the current row's value is, or an empty one when there is no row.
Value proposal(const SearchMemory& tq, const Cursor& cursor, const Field& field, const QString& key, int length)
{
    const Value value = tq.hlpole == key   ? tq.hlhodnota
                        : cursor.current() ? cursor.current()->value(field.name)
                                           : Value();
    if (!field.isText())
        return field.normalized(value);
    // The text is cut before it is trimmed, and only then fitted to the mask. Three leading blanks
    // and twelve letters fit into the 15 characters of an unmasked column, and trimming leaves all
    // twelve letters.
    const QString proposed = cutTo(value.text(), length).trimmed();
    const int room = placesOf(field.mask);
    const QString shown = room > 0 ? proposed.left(room) : proposed;
    return conformToMask(shown, field.mask).value_or(shown);
}

} // namespace

bool hledej(Window& window, Cursor& cursor, const Field& column)
{
    Context& context = window.context();
    SearchMemory& tq = window.searchMemory();
    // A copy, because the mask, width and type are changed for the dialog only. A masked column 40
    // wide gets a box of 20, one 8 wide keeps its 8, and a memo is sought as plain text.
    Field field = column;
    int proposedLength = 0;
    if (field.isText()) {
        const bool ownMask = !field.mask.isEmpty();
        field.mask = ownMask ? field.mask.left(longestSoughtText) : unmaskedText.toString();
        field.width = !ownMask                        ? placesOf(unmaskedText)
                      : field.type == FieldType::Memo ? longestSoughtText
                                                      : std::min(field.width, longestSoughtText);
        field.type = FieldType::Text;
        proposedLength = ownMask ? longestSoughtText : proposedOfUnmasked;
    }
    // The table's name is part of the key, so fields of the same name in two tables do not propose
    // each other's values.
    const QString key = (cursor.table() ? cursor.table()->name : QString()) + u'.' + field.name;
    Value sought = proposal(tq, cursor, field, key, proposedLength);
    const auto direction = askWhatToFind(context, field, sought);
    // Stored before the direction is tested, so a cancelled search is remembered too.
    tq.hlpole = key;
    tq.hlhodnota = sought;
    if (!direction)
        return false;

    const int step = direction == Direction::Back ? -1 : 1;
    // Onward and Back leave out the current row, or they would find it again: from position 4 they
    // start at 5 and 3. The search does not wrap around, and without a match the cursor stays
    // where it was.
    for (int row = direction == Direction::FromTop ? 0 : cursor.position() + step; row >= 0 && row < cursor.size();
         row += step) {
        if (matches(tq, cursor[row].value(field.name), sought)) {
            cursor.setPosition(row);
            return true;
        }
    }
    if (!tq.vypni_hlaseni_hledani)
        tq.Messagebox_Hledani ? context.prompts.warn("Nenašel jsem.") : context.prompts.note("Nenašel jsem");
    return false;
}

ColumnSearch::ColumnSearch(Window& window, Grid& grid) : Compound(window), m_grid(grid)
{
    named("search").visibleIf([this] { return m_shown; });
    grid.onTextSearch([this](const Field& field, bool byKey) { open(field, byKey); });
}

ColumnSearch& ColumnSearch::startsOn(const Field& field)
{
    m_field = field;
    return set(m_shown, true);
}

Item ColumnSearch::content()
{
    m_box = &field(m_text, Field::text("hledani", 50)).chars(22).onTyping([this](const QString& text) { apply(text); });
    for (const char* key : {"Return", "Esc", "Down"})
        m_box->onKey(key, [this] { backToGrid(); });
    return Line{text([this] { return "Hledání dle " + m_field.heading(); }).named("hledani_popis"), *m_box};
}

// The box does not exist until content has run, hence the test for null.
bool ColumnSearch::hasFocus() const
{
    return m_box && m_box->holds(window().focusWidget());
}

// Ctrl+F always opens the box, while a click in a seeking box starts hledej, or does nothing when
// std_hledani is off. By key the text is emptied but apply is not called, so the rows stay
// filtered until the user types; a click without m_clickKeepsText removes the filter at once.
void ColumnSearch::open(const Field& field, bool byKey)
{
    if (m_seeks && !byKey) {
        if (window().searchMemory().std_hledani)
            hledej(window(), m_grid.cursor(), field);
        return;
    }
    m_field = field;
    m_shown = true;
    if (byKey || !m_clickKeepsText)
        m_text.clear();
    if (!byKey && !m_clickKeepsText)
        apply({});
    refresh();
    m_box->focus();
}

void ColumnSearch::apply(const QString& text)
{
    if (m_seeks)
        return seek(text);
    if (m_filter)
        m_filter(m_field.name, text);
    else
        m_grid.cursor().setSearch({m_field.name}, text);
    // The filter may have left no rows, and then there is no first row to go to.
    if (!m_grid.cursor().isEmpty())
        m_grid.cursor().setPosition(0);
}

// An empty text matches the first row, since every text begins with it. When no row matches, the
// cursor does not move, so a mistyped letter does not lose the place.
void ColumnSearch::seek(const QString& text)
{
    Cursor& cursor = m_grid.cursor();
    const int column = cursor.column(m_field.name);
    const QString beginning = text.trimmed();
    const int found = cursor.find(
        [&](const Row& row) { return row.value(column).text().startsWith(beginning, Qt::CaseInsensitive); });
    if (found >= 0)
        cursor.setPosition(found);
}

void ColumnSearch::backToGrid()
{
    m_grid.focus();
    m_shown = !m_hidesAfterUse;
}

} // namespace kovanta
