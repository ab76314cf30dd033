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

/// In the form in which they are stored, so that a second import finds them again. Rows without a code are left out.
std::vector<Place> readPlaces(const QString& path, PostCodeFile kind)
{
    std::vector<Place> places;
    const auto add = [&](const QString& code, const QString& town) {
        if (!code.trimmed().isEmpty())
            places.push_back({code.trimmed().left(importedCodeWidth).trimmed(), town.trimmed()});
    };
    if (kind == PostCodeFile::Workbook) {
        for (const QStringList& cells : readXlsSheet(path, 2))
            add(cells[0], cells[1]);
    } else {
        for (const Row row : DbaseReader(path, CodePage::Dos852).rows())
            add(formatValue(row.value("psc")), formatValue(row.value("nazpost")));
    }
    if (places.empty())
        throw Error(ErrorCode::Format, "Soubor neobsahuje žádné PSČ.");
    return places;
}

bool store(const PostCodeImportUses& uses, const std::vector<Place>& places, bool replacesTowns)
{
    const auto progress = uses.prompts.progress("Import PSČ a měst");
    auto transaction = uses.tq.flock({"psc"});
    if (!transaction)
        return false;
    std::map<QString, Id> known;
    for (const Row row : uses.db.fetch(Query("psc")))
        known.emplace(row.text("psc"), row.integer("id"));

    for (size_t done = 0; const Place& place : places) {
        progress->show(static_cast<int>(++done * 100 / places.size()));
        if (!known.contains(place.code))
            known[place.code] = uses.db.insert(PscRow::table(), {{"psc", place.code}, {"mesto", place.town}});
        else if (replacesTowns)
            uses.db.update<PscRow>(known[place.code], {{"mesto", place.town}});
    }
    transaction.commit();
    return true;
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

    std::vector<Place> places;
    try {
        places = readPlaces(path, kind);
    } catch (const Error& error) {
        uses.prompts.warn("Soubor " + path + " se nepodařilo otevřít. Import nebyl proveden.\n" + error.message(),
                          title);
        return false;
    }
    if (!store(uses, places, kind == PostCodeFile::PostOfficeTable))
        return false;
    uses.prompts.inform("Import seznamu PSČ a měst byl dokončen.", title);
    return true;
}

} // namespace kovanta
