#include "dormant/pick/keyed_list.h"

#include "platform/values/mask.h"

#include <QHeaderView>
#include <QTableView>

namespace kovanta::tq_proc {
namespace {

/// A code of the first column gets its mask from its width: "X" for text, "9" for a number and its decimals.
QString keyMask(const Field& field)
{
    if (field.isText())
        return QString(field.width, u'X');
    const int whole = field.type == FieldType::Integer ? 10 : field.width;
    QString mask(whole, u'9');
    if (field.decimals > 0)
        mask += u'.' + QString(field.decimals, u'9');
    return mask;
}

int keyWidth(const Field& field)
{
    const int width = field.type == FieldType::Integer ? 10 : field.width;
    return 10 * (width + (field.isText() ? 0 : field.decimals)) + 10;
}

} // namespace

KeyedList::KeyedList(Context& context, Cursor& rows, Purpose purpose, ListRoutines routines)
    : Dialog(context, purpose == Purpose::Pick ? "fm_vyber" : "tq_cis",
             purpose == Purpose::Pick ? "Výběr ze seznamu" : "Oprava číselníku"),
      m_rows(rows), m_purpose(purpose), m_routines(std::move(routines)), m_list(context, rows)
{
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    if (picks())
        closesOnlyByButtons();
}

void KeyedList::pridejsl(const QString& field, const QString& caption, const QString& mask, int width)
{
    GridColumn column{.field = field};
    if (!caption.isEmpty())
        column.caption = caption;
    if (mask.compare("CHECK", Qt::CaseInsensitive) != 0)
        column.mask = mask;
    if (width > 0)
        column.width = width;
    m_columns.push_back(column);
}

const Field& KeyedList::keyField() const
{
    // The pick list's key is the table's first field, shown or not; the editor's is its first column.
    return picks() || m_columns.empty() ? m_rows.fields().front() : m_rows.field(m_columns.front().field);
}

void KeyedList::spusti()
{
    // The key column never; the others only in the editor, and where no card edits the row.
    const bool editable = !picks() && !readOnly && !m_routines.card;
    for (std::size_t place = 0; place < m_columns.size(); ++place)
        m_columns[place].cell = editable && place > 0 ? Cell::Editable : Cell::ReadOnly;
    m_grid = &add<Grid>(picks() ? "grid" : "Grid1", m_rows, m_columns);
    if (picks())
        m_grid->onActivate([this] { accept(); });
    else
        m_grid->storesAtOnce();
    const Field key = keyField();
    QString mask = !m_columns.empty() && m_columns.front().field == key.name ? m_columns.front().mask : QString();
    if (mask.isEmpty() && (key.isText() || key.isNumeric()))
        mask = keyMask(key);
    m_keyBox = &field(key.named("ncislo").masked(mask).captioned({}),
                      {[this] { return m_key; }, [this](const Value& typed) { m_key = typed; }})
                    .label("")
                    .chars(mask.size() + (picks() ? 1 : 2))
                    .enabledIf([this] { return m_keyOpen; })
                    .onLeave([this] { lookUp(); });
    setContent(Line{tall(*m_grid, 1), buttons()}, picks() ? StatusBar::None : StatusBar::Shown);
    startIn(*m_grid);
}

void KeyedList::place(const QRect& room)
{
    // The grid is 35 pixels wider than its columns as it shows them, which leaves room for its scroll bar; the
    // buttons stand beside it. The pick list is 70 pixels wider than the buttons' left edge; the editor reaches 10
    // pixels past its key box when that is wider than 75 pixels, else 80 past the buttons. Where the buttons and
    // their captions need more room than that, the window takes it.
    auto& view = static_cast<QTableView&>(*m_grid->widget());
    const int grid = std::min(35 + view.horizontalHeader()->length(), room.width() - 250);
    view.setMinimumWidth(grid);
    const int buttonsLeft = grid + (picks() ? 5 : 10);
    const int keyBox = m_columns.empty() ? 0 : view.horizontalHeader()->sectionSize(0) + (picks() ? 10 : 15);
    if (keyBox > 0)
        m_keyBox->widget()->setFixedWidth(keyBox);
    const int width = picks() ? buttonsLeft + 70 : keyBox > 75 ? buttonsLeft + keyBox + 10 : buttonsLeft + 80;
    const QSize size = QSize(width, room.height() - 50).expandedTo(minimumSizeHint());
    resize(size);
    // The edges are those of the frame.
    const QSize framed = size + (frameGeometry().size() - geometry().size());
    int left = picks() ? room.right() + 1 - 10 - framed.width() : room.left() + (room.width() - framed.width()) / 2;
    if (framed.width() > room.width())
        left = room.left();
    const int top = framed.height() > room.height() ? room.top() : room.top() + 10;
    move(left, top);
}

Item KeyedList::buttons()
{
    const auto inGrid = [this](Action action) {
        return [this, action] {
            action();
            if (isVisible())
                m_grid->focus();
        };
    };
    Items column{
        button("vlož/hledej", "edit-find", [this] { openKeyBox(); }).named("vloz").hint("Vložit nebo vyhledat položku"),
        *m_keyBox,
        button("oprava", "document-edit", inGrid([this] { edit(); }))
            .named("oprava")
            .hint("Opravit položku")
            .visibleIf(bool(m_routines.card)),
    };
    if (picks()) {
        column.push_back(
            button("VYBER", "dialog-ok", [this] { accept(); }).named("cm_vyber").hint("Vybrat zvolenou položku."));
    } else {
        column.push_back(
            button("vymaž", "edit-delete", inGrid([this] { removeRow(); })).named("zrus").hint("Vymazat položku"));
        column.push_back(
            button("opis", "document-print", inGrid([this] { printList(); })).named("opis").hint("Opsat číselník"));
    }
    column.push_back(Stretch());
    column.push_back(button("konec", "dialog-cancel", [this] { reject(); })
                         .named("konec")
                         .hint("Ukončit zadávání")
                         .key("Esc")
                         .skipsRules());
    Button& help = button({}, "help-contents", inGrid([this] {
                              if (!chelp.isEmpty() && m_routines.help)
                                  m_routines.help(chelp);
                          }))
                       .named("whelp")
                       .hint("Zobrazit nápovědu")
                       .notInTabOrder();
    // The editor's help stays off, as the translation of its captions leaves it.
    column.push_back(picks() ? help.enabledIf([this] { return !chelp.isEmpty(); }) : help.enabledIf(false));
    return Column(column);
}

void KeyedList::openKeyBox()
{
    m_key = m_rows.current() ? keyField().normalized(m_rows.current()->value(keyField().name)) : Value();
    m_keyOpen = true;
    refresh();
    m_keyBox->focus();
}

void KeyedList::closeKeyBox()
{
    m_keyOpen = false;
    m_key = {};
    refresh();
    m_grid->focus();
}

QString KeyedList::keyText(const Value& key) const
{
    return key.isText() ? key.text().trimmed() : formatValue(key, m_keyBox->field().mask).trimmed();
}

void KeyedList::lookUp()
{
    if (!m_keyOpen)
        return;
    const auto close = qScopeGuard([this] { closeKeyBox(); });
    // A copy: adding the key reads the rows, and their fields, again.
    const Field key = keyField();
    Value sought = key.normalized(m_key);
    if (!picks() && key.isText() && key.name.contains("ean", Qt::CaseInsensitive) && !sought.text().isEmpty()) {
        // A code that is no number counts as no code, so that no blank EAN is ever offered.
        sought = k_ean13(prompts(), sought.text());
        if (!sought.text().isEmpty())
            zapis("Doplněno na kód EAN-13");
    }
    if (sought == key.emptyValue())
        return;
    const int before = m_rows.position();
    if (m_rows.seek(key.name, sought)) {
        if (!picks())
            context().tq.oznam("Našel jsem.");
        return;
    }
    // A row's own number is drawn when it is stored, so a key of that kind can only be sought.
    if (m_rows.table() && key.name == m_rows.table()->key.name) {
        context().tq.oznam("Položka s označením " + keyText(sought) + " v seznamu není.");
        return;
    }
    if (!context().tq.jistota("Vložit položku s označením " + keyText(sought), true)) {
        if (before >= 0 && before < m_rows.size())
            m_rows.setPosition(before);
        return;
    }
    addKey(sought);
}

void KeyedList::addKey(const Value& key)
{
    const auto added = m_list.addKey(keyField().name, key);
    if (added == CodeList::Addition::Known)
        prompts().warn("Záznam s požadovaným označením je již zaveden.", "Upozornění ...");
    if (added == CodeList::Addition::Added && m_routines.card)
        edit();
}

void KeyedList::edit()
{
    const std::optional<Row> row = m_rows.current();
    if (!row || !m_rows.table())
        return context().tq.oznam("Není co opravovat !");
    const Table& table = *m_rows.table();
    const AdvisoryLock lock = context().tq.rlock(table, row->integer(table.key.name));
    if (!lock)
        return;
    m_routines.card(m_rows);
}

void KeyedList::removeRow()
{
    if (!m_rows.current())
        return context().tq.oznam("Není co mazat !");
    if (context().tq.jistota("Vymazat aktuální položku ?", false))
        m_list.remove();
}

void KeyedList::printList()
{
    const int before = m_rows.position();
    setWindowFlag(Qt::WindowStaysOnTopHint, false);
    showMinimized();
    if (m_routines.print)
        m_routines.print();
    if (before >= 0 && before < m_rows.size())
        m_rows.setPosition(before);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    showNormal();
}

QString KeyedList::k_ean13(Prompts& prompts, const QString& code)
{
    const QString trimmed = code.trimmed();
    // Its number is what its leading digits read as.
    qsizetype digits = 0;
    while (digits < trimmed.size() && trimmed[digits].isDigit())
        ++digits;
    if (std::ranges::all_of(trimmed.left(digits), [](QChar digit) { return digit == u'0'; }))
        return {};
    const QString twelve = trimmed.left(12).leftJustified(12, u'0');
    int sum = 0;
    for (int place = 0; place < 12; ++place) {
        const int digit = twelve[place].isDigit() ? twelve[place].digitValue() : 0;
        sum += place % 2 == 1 ? 3 * digit : digit;
    }
    const int check = (10 - sum % 10) % 10;
    const QString result = twelve + QString::number(check);
    if (result != trimmed)
        prompts.note("Opravil jsem kontrolní číslici");
    return result;
}

dormant::PickList pickList(Context& context, ListRoutines routines)
{
    return [&context, routines](Cursor& rows, const std::vector<dormant::PickColumn>& columns) {
        KeyedList list(context, rows, KeyedList::Purpose::Pick, routines);
        for (const dormant::PickColumn& column : columns)
            list.pridejsl(column.field, column.caption, column.mask, column.width);
        list.spusti();
        return list.exec();
    };
}

void editCodeList(Context& context, DataSession& session, const QString& alias, ListRoutines routines)
{
    Cursor& rows = session.cursor(alias);
    const KeepSelection keep(session);
    session.select(alias);
    KeyedList editor(context, rows, KeyedList::Purpose::Edit, std::move(routines));
    // A row's own number is no code.
    std::vector<Field> fields = rows.fields();
    std::erase_if(fields, [&](const Field& field) { return field.name == rows.table()->key.name; });
    editor.pridejsl(fields.front().name, {}, {}, keyWidth(fields.front()));
    for (std::size_t next = 1; next < fields.size(); ++next)
        if (fields[next].type == FieldType::Text) {
            editor.pridejsl(fields[next].name, {}, {}, std::min(10 * fields[next].width + 10, 300));
            break;
        }
    editor.spusti();
    editor.exec();
}

} // namespace kovanta::tq_proc
