#include "partners/rules/post_code_import.h"

#include "platform/dbase/dbase_reader.h"
#include "platform/error.h"
#include "platform/values/mask.h"
#include "platform/xls/xls_reader.h"

namespace kovanta {
namespace {

constexpr char title[] = "Upozornění ... ";
constexpr int importedCodeWidth = 6;

struct Place
{
    QString code;
    QString town;
};

/// The rows of a file, each read when it is asked for, so that a damaged one ends the import after those before it.
struct PlaceSource
{
    int count = 0;
    std::function<Place(int index)> place;
};

/// Throws when the file cannot be read, or is a table without the post office's columns.
PlaceSource openPlaces(const QString& path, PostCodeFile kind)
{
    if (kind == PostCodeFile::Workbook) {
        const auto sheet = std::make_shared<const std::vector<QStringList>>(readXlsSheet(path, 2));
        return {static_cast<int>(sheet->size()), [sheet](int index) {
                    return Place{(*sheet)[index][0], (*sheet)[index][1]};
                }};
    }
    const auto table = std::make_shared<DbaseReader>(path, CodePage::Dos852);
    const auto column = [&](const QString& name) {
        const auto& fields = table->fields();
        const auto found = std::ranges::find(fields, name, &Field::name);
        if (found == fields.end())
            throw Error(ErrorCode::Format, "Tabulka nemá sloupec " + name.toUpper() + u'.');
        return found - fields.begin();
    };
    const auto code = column("psc");
    const auto town = column("nazpost");
    const auto numbers = std::make_shared<const std::vector<int>>(table->recordNumbers());
    return {static_cast<int>(numbers->size()), [table, numbers, code, town](int index) {
                const NamedValues record = table->record((*numbers)[index]);
                return Place{formatValue(record[code].value), formatValue(record[town].value)};
            }};
}

enum class Stored { Nothing, Part, Whole };

/// Row by row, in the form in which they are stored, so that a second import finds them again; a row without a code
/// is the code "". When a row cannot be read, those before it stay and the error is told.
Stored store(const PostCodeImportUses& uses, const PlaceSource& places, bool replacesTowns)
{
    const auto progress = uses.prompts.progress("Import PSČ a měst");
    auto transaction = uses.tq.flock({"psc"});
    if (!transaction)
        return Stored::Nothing;
    std::map<QString, Id> known;
    for (const Row row : uses.db.fetch(Query("psc")))
        known.emplace(row.text("psc"), row.integer("id"));

    std::exception_ptr failure;
    for (int index = 0; index < places.count; ++index) {
        progress->show((index + 1) * 100 / places.count);
        Place place;
        try {
            place = places.place(index);
        } catch (const Error&) {
            failure = std::current_exception();
            break;
        }
        const QString code = place.code.trimmed().left(importedCodeWidth).trimmed();
        if (!known.contains(code))
            known[code] = uses.db.insert(PscRow::table(), {{"psc", code}, {"mesto", place.town.trimmed()}});
        else if (replacesTowns)
            uses.db.update<PscRow>(known[code], {{"mesto", place.town.trimmed()}});
    }
    transaction.commit();
    if (!failure)
        return Stored::Whole;
    try {
        std::rethrow_exception(failure);
    } catch (const Error& error) {
        uses.tq.chyba(error);
    }
    return Stored::Part;
}

} // namespace

bool importPostCodes(const PostCodeImportUses& uses, PostCodeFile kind)
{
    const QString kinds = kind == PostCodeFile::Workbook ? "Sešity (*.xls *.XLS)" : "Tabulky (*.dbf *.DBF)";
    const QString path = uses.prompts.chooseFile({FileRequest::Purpose::Open, "Zadejte soubor", {}, kinds});
    if (path.isEmpty()) {
        uses.prompts.warn("Importní soubor nebyl vybrán.", title);
        return false;
    }

    PlaceSource places;
    try {
        places = openPlaces(path, kind);
    } catch (const Error& error) {
        uses.prompts.warn("Soubor " + path + " se nepodařilo otevřít. Import nebyl proveden.\n" + error.message(),
                          title);
        return false;
    }
    const Stored stored = store(uses, places, kind == PostCodeFile::PostOfficeTable);
    if (stored == Stored::Whole)
        uses.prompts.inform("Import seznamu PSČ a měst byl dokončen.", title);
    return stored != Stored::Nothing;
}

} // namespace kovanta
