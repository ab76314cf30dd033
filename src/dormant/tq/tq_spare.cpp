/*
 * Gathers separate helpers: a message box driven by numbers, a clipboard for one record, the
 * making of objects by class name, a pick list, and the opening of tables. The clipboard lives in
 * a dBase file, so a record copied by one call of `copy` is read back from disk by a later one.
 * For opening, `usepridej` fills the list `m_laUse` and `usevypis` then hands its rows in order to
 * `use`, which selects an alias that is already open or opens its table.
 */
#include "dormant/tq/tq_spare.h"

#include "app/core/context.h"
#include "app/core/log/program_log.h"
#include "app/frame/launcher_table.h"
#include "data/table_registry.h"
#include "dormant/base/tq_class.h"
#include "platform/dbase/dbase_reader.h"
#include "platform/dbase/dbase_writer.h"
#include "platform/files/files.h"
#include "platform/sql/connection.h"
#include "ui/base/child_window.h"

#include <QTemporaryDir>

#include <filesystem>

namespace kovanta::dormant {
namespace {

constexpr auto clipboardName = "tmpKOPIE.DBF";
constexpr CodePage clipboardPage = CodePage::Windows1250;

// The numbers are those that the Windows message box returns for the same buttons.
int answerNumber(Answer answer)
{
    switch (answer) {
    case Answer::Ok:
        return 1;
    case Answer::Cancel:
        return 2;
    case Answer::Yes:
        return 6;
    case Answer::No:
        return 7;
    case Answer::Abort:
        return 3;
    case Answer::Retry:
        return 4;
    case Answer::Ignore:
        return 5;
    }
    return 1;
}

/// Moves the file into place in one step, replacing the one there.
void replaceFile(const QString& from, const QString& to)
{
    std::error_code failure;
    // The error code form does not throw, so a failed move is turned into the program's own Error
    // here.
    std::filesystem::rename(from.toStdString(), to.toStdString(), failure);
    if (failure)
        throw Error(ErrorCode::File, "Soubor " + to + " nelze zapsat.");
}

QString memoFileOf(const QString& table)
{
    // Only the last extension is replaced: "tmpKOPIE.DBF" gives "tmpKOPIE.FPT" in the same folder.
    const QFileInfo file(table);
    return resolvePath(file.absolutePath(), file.completeBaseName() + ".FPT");
}

} // namespace

std::vector<MakableClass> makableClasses()
{
    std::vector<MakableClass> classes;
    // The launcher's entries come first, so one of them wins over a library form set of the same
    // name, as `exist` takes the first match. Each maker holds its own copy of the entry.
    for (const FormEntry& form : launcherTable())
        classes.push_back({form.key.toUpper(), [form](Workspace& workspace) -> std::unique_ptr<QObject> {
                               return form.create(workspace, form.byKey);
                           }});
    // The library's own form sets that are made by their name alone.
    for (const QString& name : QStringList{"fmafm1", "fmzakaz1"})
        classes.push_back({name.toUpper(), [name](Workspace& workspace) -> std::unique_ptr<QObject> {
                               return std::make_unique<FormSetStub>(workspace, name);
                           }});
    return classes;
}

TqSpare::TqSpare(Context& context) : locks(context), m_context(context) {}

int TqSpare::mb(const QString& text, int type, const QString& title, const QString& location)
{
    // The entry is written before the type is checked, so the text is logged even when the type is
    // then refused.
    if (!location.isEmpty())
        ProgramLog(m_context).write({0, text, location});
    Message message{text, title};
    // The standard types by their number, each with its buttons in the order in which the box shows them.
    const struct
    {
        Message::Buttons buttons;
        std::vector<Answer> answers;
    } kinds[] = {
        {Message::Buttons::Ok, {Answer::Ok}},
        {Message::Buttons::OkCancel, {Answer::Ok, Answer::Cancel}},
        {Message::Buttons::AbortRetryIgnore, {Answer::Abort, Answer::Retry, Answer::Ignore}},
        {Message::Buttons::YesNoCancel, {Answer::Yes, Answer::No, Answer::Cancel}},
        {Message::Buttons::YesNo, {Answer::Yes, Answer::No}},
        {Message::Buttons::RetryCancel, {Answer::Retry, Answer::Cancel}},
    };
    // The type is a sum of buttons, 16 times the icon and 256 times the default button. For 292
    // the remainder 4 gives Yes/No, 292 / 16 % 16 = 2 gives the question icon, and 292 / 256 = 1
    // presets the second button, No.
    const int kind = type % 16;
    if (kind < 0 || kind >= static_cast<int>(std::size(kinds)))
        throw Error(ErrorCode::Internal, "Hlášení typu " + QString::number(type) + " program nezná.");
    message.buttons = kinds[kind].buttons;
    const std::vector<Answer>& buttons = kinds[kind].answers;
    // The standard icons by their number; 0, and a number that names none, show no icon.
    constexpr Message::Icon icons[] = {Message::Icon::None, Message::Icon::Stop, Message::Icon::Question,
                                       Message::Icon::Warning, Message::Icon::Information};
    const int icon = type / 16 % 16;
    message.icon = icon >= 0 && icon < static_cast<int>(std::size(icons)) ? icons[icon] : Message::Icon::None;
    // A default beyond the last button falls back to the last one: 512 with Yes/No asks for index
    // 2 and gets 1, No.
    message.preset = buttons[std::min<size_t>(type / 256 % 4, buttons.size() - 1)];
    return answerNumber(m_context.prompts.ask(message));
}

QString TqSpare::clipboardFile() const
{
    return m_context.paths.scratch(clipboardName);
}

bool TqSpare::copy(DataSession& session, int mode, const QString& keep1, const QString& keep2)
{
    if (mode < 1 || mode > 3) {
        m_context.prompts.notice("Nebyl zadán mód pro metodu TQ.COPY(). ", {});
        return false;
    }
    Cursor* cursor = session.find();
    if (!cursor || !cursor->current())
        return false;
    // The position is noted once, as the cursor's values are set and its row is removed by
    // position.
    const int position = cursor->position();
    const Table* table = cursor->table();

    if (mode == 3) {
        if (!QFileInfo::exists(clipboardFile()))
            return false;
        const Rows copied = DbaseReader(clipboardFile(), clipboardPage).rows();
        if (copied.isEmpty())
            return false;
        const QStringList kept{keep1.trimmed().toLower(), keep2.trimmed().toLower()};
        for (const Field& field : cursor->fields()) {
            // The key stays as it is, since taking over the copied one would give this row the
            // identity of another. A cursor without a table has no declared key, so there the
            // field "id" is spared.
            const bool isKey = table ? field.name == table->key.name : field.name == u"id";
            if (isKey || kept.contains(field.name) || !copied.hasColumn(field.name))
                continue;
            cursor->set(position, field.name, field.fitted(copied[0].value(field.name)));
        }
        // Without a table there is nothing to store into, and the values stay in the cursor alone.
        if (table)
            cursor->commit(session.database());
        m_context.prompts.note("Data z klipboardu byla vložena do aktivního záznamu.");
        return true;
    }

    // The copy is whole before it takes the place of the last one, and before the record is deleted.
    Rows record(cursor->fields());
    record.append(cursor->current()->values());
    makeFolder(m_context.paths.scratch());
    // The temporary folder lies inside the scratch folder, so that the finished files can be
    // renamed into place without crossing file systems. It is deleted with whatever is left in it
    // when the method ends.
    const QTemporaryDir folder(m_context.paths.scratch("tmpKOPIE-XXXXXX"));
    if (!folder.isValid())
        throw Error(ErrorCode::File, "Ve složce " + m_context.paths.scratch() + " nelze zapisovat.");
    const QString written = folder.filePath(clipboardName);
    writeDbase(written, record, clipboardPage,
               m_context.uz_datum.isValid() ? m_context.uz_datum : QDate::currentDate());
    // When the new copy has no memo file, the one left by the previous copy is deleted; otherwise
    // it would lie beside a table that it does not belong to.
    if (QFileInfo::exists(memoFileOf(written)))
        replaceFile(memoFileOf(written), memoFileOf(clipboardFile()));
    else
        QFile::remove(memoFileOf(clipboardFile()));
    replaceFile(written, clipboardFile());

    if (mode == 2) {
        m_context.prompts.note("Záznam byl zkopírován do klipboardu.");
        return true;
    }
    // With a table and its key among the fields, the row is deleted in the database and the cursor
    // read again. Otherwise the row leaves only the cursor.
    if (table && record.hasColumn(table->key.name)) {
        session.database().remove(*table, Database::whereKey(*table, record[0].integer(table->key.name)));
        cursor->requery();
    } else {
        cursor->remove(position);
    }
    m_context.prompts.note("Záznam byl zkopírován do klipboardu a vymazán ze seznamu.");
    return true;
}

std::unique_ptr<QObject> TqSpare::exist(Workspace& workspace, const QString& className,
                                        const std::vector<MakableClass>& classes) const
{
    const QString name = className.trimmed().toUpper();
    for (const MakableClass& known : classes) {
        if (known.name != name)
            continue;
        // A class that throws while it is being made counts as one that cannot be made, and no
        // later entry of the same name is tried.
        try {
            return known.make(workspace);
        } catch (const std::exception&) {
            return {};
        }
    }
    return {};
}

std::vector<PickColumn> TqSpare::pickColumns(const std::vector<Field>& fields)
{
    const auto column = [](const Field& field, const QString& caption) -> std::optional<PickColumn> {
        // Ten pixels for each character and ten more: a text of width 30 gets 310. Memos, and
        // fields that are neither text nor number, get no column.
        if (field.isText() && field.type != FieldType::Memo)
            return PickColumn{field.name, caption, QString(field.width, u'X'), 10 * field.width + 10};
        if (!field.isNumeric())
            return std::nullopt;
        // Width 8 with 2 decimals gives the mask "99999999.99" and 10 * (8 + 2) + 10 = 110 pixels.
        QString mask(field.width, u'9');
        if (field.decimals > 0)
            mask += u'.' + QString(field.decimals, u'9');
        return PickColumn{field.name, caption, mask, 10 * (field.width + field.decimals) + 10};
    };
    std::vector<PickColumn> columns;
    if (fields.empty())
        return columns;
    if (auto first = column(fields[0], "Ozn."))
        columns.push_back(*first);
    // The search starts at the second field, so a text that already fills the first column is not
    // shown twice. The return above for an empty list keeps `begin() + 1` within range.
    const auto text = std::find_if(fields.begin() + 1, fields.end(),
                                   [](const Field& field) { return field.type == FieldType::Text; });
    if (text != fields.end())
        columns.push_back(*column(*text, "Popis"));
    return columns;
}

std::optional<Value> TqSpare::vyber(DataSession& session, const QString& alias, const PickList& pickList)
{
    const QString name = session.resolve(alias);
    Cursor* cursor = session.find(name);
    if (!cursor) {
        m_context.tq.oznam("TQ.VYBER - Alias: " + alias + " není otevřeno.");
        return std::nullopt;
    }
    // It is made before the alias is selected, so that it remembers the caller's selection.
    const KeepSelection keep(session);
    session.select(name);
    const bool chosen = pickList(*cursor, pickColumns(cursor->fields()));
    if (!chosen || !cursor->current() || cursor->fields().empty())
        return std::nullopt;
    return cursor->current()->value(cursor->fields()[0].name);
}

bool TqSpare::use(DataSession& session, const QString& alias, const QString& file)
{
    const QString name = alias.trimmed().toUpper();
    if (!name.isEmpty() && session.isOpen(name)) {
        session.select(name);
        return true;
    }
    // Backslashes are turned round because outside Windows QFileInfo does not take them as
    // separators. "DATA\DODV.DBF" gives "dodv".
    const QString tableName = QFileInfo(QString(file).replace(u'\\', u'/')).completeBaseName().toLower();
    const Table* table = findTable(tableName);
    QString failure;
    // The table must be described in the program and also exist in the database; either one alone
    // is not enough.
    if (name.isEmpty())
        failure = "Alias není zadán.";
    else if (!table || !session.database().connection().tableNames().contains(table->name))
        failure = "Tabulka " + tableName + " neexistuje.";
    if (failure.isEmpty()) {
        session.use(*table, name);
        return true;
    }
    // The log gets the exact reason, while the user sees only a general message with the file's
    // name.
    ProgramLog(m_context).write({1, failure});
    m_context.prompts.stop("TQ.USE: Nepodařilo se otevřít soubor  " + file.toUpper() + "\nZkuste to za chvíli.",
                           "Upozornění");
    return false;
}

bool TqSpare::usepridej(const QString& alias, const QString& file, bool withIndex)
{
    // The list starts with one blank row, which the first call fills, so adding two tables to a
    // new object gives two rows. A row added with an empty alias is overwritten by the next call.
    if (m_laUse.empty() || !m_laUse.back().alias.isEmpty())
        m_laUse.emplace_back();
    m_laUse.back() = {alias, file, withIndex};
    return true;
}

bool TqSpare::usevypis(DataSession& session)
{
    bool opened = true;
    {
        const auto progress = m_context.prompts.progress("Otevření datových souborů");
        const int count = static_cast<int>(m_laUse.size());
        for (int row = 1; row <= count; ++row) {
            const TableToOpen& table = m_laUse[row - 1];
            // The percentage is rounded up and ends at 100: three tables show 34, 67 and 100.
            progress->show((100 * row + count - 1) / count, "Otevření souboru: " + table.alias);
            // `use` refuses a row without an alias, so a list to which nothing was added gives
            // false.
            if (opened)
                opened = use(session, table.alias, table.file);
        }
    }
    m_context.prompts.status({});
    return opened;
}

} // namespace kovanta::dormant
